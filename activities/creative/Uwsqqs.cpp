/*
 * Runs the creative corner window. It loads its stage movie when created, applies the screen mode
 * and focuses the stage when shown, and acts on the stage's commands. "btnexit" closes it, two
 * commands open the doodle and handcraft windows with this window as owner, and any other command
 * is looked up as a story list this window opens.
 */
#include "activities/creative/Uwsqqs.h"

#include "activities/chinese/Udzg.h"
#include "activities/creative/UXsty.h"
#include "activities/creative/UYqzsg.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/UMain.h"

namespace ludora {

Tfrmwsqqs::Tfrmwsqqs(Program& program_)
    : StageForm(program_, QStringLiteral("我是巧巧手"), QSize(922, 452), CloseAction::Hide) {}

void Tfrmwsqqs::FormCreate() {
    LoadMovie(QStringLiteral("Data/DLL/WSQQS.dll"));
}

void Tfrmwsqqs::FormShow() {
    ApplyScreenMode();
    Flashbg->SetFocus();
}

void Tfrmwsqqs::FormClose(CloseAction& action) {
    // Closing only hides the window, so the same one serves every later visit; the main window is
    // flipped off screen only when it exists.
    action = CloseAction::Hide;
    if (program.frmMain)
        program.frmMain->FlipOffScreen();
}

void Tfrmwsqqs::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btnexit"))
        Close();
    else if (command == QLatin1String("xsty"))
        OpenWindow(CreateForm<Tfrmxsty>(program, this));
    else if (command == QLatin1String("yqzsg"))
        OpenWindow(CreateForm<Tfrmyqzsg>(program, this));
    else if (const StoryList* list = StoryListOpenedBy(QStringLiteral("frmwsqqs"), command))
        OpenStoryList(*this, list->hint, list->name);
}

} // namespace ludora
