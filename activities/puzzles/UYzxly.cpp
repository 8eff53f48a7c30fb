/*
 * Hub of the puzzle camp. Its stage buttons make a new game window for each opening, passing this
 * hub as the camp, and show it through OpenGame. The teasers and riddles share one long-lived
 * window, and other commands may open a story list. Closing hides the hub and brings the main
 * window back.
 */
#include "activities/puzzles/UYzxly.h"

#include "activities/chinese/Udzg.h"
#include "activities/puzzles/UCyc.h"
#include "activities/puzzles/UJyl.h"
#include "activities/puzzles/UJzw.h"
#include "activities/puzzles/UPtx.h"
#include "activities/puzzles/UQqb.h"
#include "activities/puzzles/UZbt.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/UMain.h"

namespace ludora {

Tfrmyzxly::Tfrmyzxly(Program& program_)
    : StageForm(program_, QStringLiteral("益智训练营"), QSize(922, 452), CloseAction::Hide) {}

void Tfrmyzxly::FormCreate() {
    LoadMovie(QStringLiteral("Data/DLL/YZXL.dll"));
}

void Tfrmyzxly::FormShow() {
    ApplyScreenMode();
    Flashbg->SetFocus();
}

void Tfrmyzxly::FormClose(CloseAction& action) {
    // Hidden rather than freed; the main window is brought back only if it exists.
    action = CloseAction::Hide;
    if (program.frmMain)
        program.frmMain->FlipOffScreen();
}

void Tfrmyzxly::OpenGame(StageForm* game) {
    OpenWindow(game);
    if (!game || !game->Visible())
        tim_form.stop();
}

void Tfrmyzxly::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btnexit")) {
        Close();
    } else if (command == QLatin1String("btnptx")) {
        // Each opening makes a fresh window through CreateForm, with this hub as the camp it
        // returns to.
        OpenGame(CreateForm<Tfrmptx>(program, this));
    } else if (command == QLatin1String("btnjyl")) {
        OpenGame(CreateForm<Tfrmjyl>(program, this));
    } else if (command == QLatin1String("btnzbt")) {
        OpenGame(CreateForm<Tfrmzbt>(program, this));
    } else if (command == QLatin1String("btncyc")) {
        OpenGame(CreateForm<Tfrmcyc>(program, this));
    } else if (command == QLatin1String("btnqqb")) {
        OpenGame(CreateForm<Tfrmqqb>(program, this));
    } else if (command == QLatin1String("btnjzw") || command == QLatin1String("btncmy")) {
        // Until frmjzw is set, both buttons do nothing.
        if (frmjzw) {
            // The open window keeps its content until it is closed: switching
            // under it would save one content's position under the other's key.
            if (!frmjzw->Visible())
                frmjzw->SetContent(command == QLatin1String("btnjzw") ? Tfrmjzw::Content::Teasers
                                                                      : Tfrmjzw::Content::Riddles);
            OpenGame(frmjzw);
        }
    } else if (const StoryList* list = StoryListOpenedBy(QStringLiteral("frmyzxly"), command)) {
        // Any other command is looked up among the story lists opened by this hub, using the hub's
        // name.
        OpenStoryList(*this, list->hint, list->name);
    }
}

} // namespace ludora
