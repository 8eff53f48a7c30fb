/*
 * Drives the mathematics park stage. Each activity command creates a new activity window and opens
 * it, passing this park so the activity can bring it back. Any other command is tried as a story
 * list belonging to this park. Closing never destroys the window; it is only hidden.
 */
#include "activities/maths/USxly.h"

#include "activities/chinese/Udzg.h"
#include "activities/english/UZHLX.h"
#include "activities/maths/UGuanCha.h"
#include "activities/maths/ULdgz.h"
#include "activities/maths/USdxx.h"
#include "activities/maths/USdys.h"
#include "activities/maths/UZgl.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/UMain.h"

namespace ludora {

Tfrmsxly::Tfrmsxly(Program& program_)
    : StageForm(program_, QStringLiteral("数学乐园"), QSize(794, 452), CloseAction::Hide) {}

void Tfrmsxly::FormCreate() {
    // The stage movie loads once here; FormShow only reapplies the screen mode and gives the stage
    // focus each time the park appears.
    LoadMovie(QStringLiteral("Data/systxt/sxly.dat"));
}

void Tfrmsxly::FormShow() {
    ApplyScreenMode();
    Flashbg->SetFocus();
}

void Tfrmsxly::FormClose(CloseAction& action) {
    action = CloseAction::Hide;
    // Skipped when the program has no main window.
    if (program.frmMain)
        program.frmMain->FlipOffScreen();
}

void Tfrmsxly::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btnexit"))
        Close();
    else if (command == QLatin1String("btnsdxx"))
        OpenWindow(CreateForm<Tfrmsdxx>(program, this));
    else if (command == QLatin1String("btnsdys"))
        OpenWindow(CreateForm<Tfrmsdys>(program, this));
    else if (command == QLatin1String("btnzzgl"))
        OpenWindow(CreateForm<Tfrmzgl>(program, this));
    else if (command == QLatin1String("btnldgz"))
        OpenWindow(CreateForm<Tfrmldgz>(program, this));
    else if (command == QLatin1String("btngcyxx"))
        OpenWindow(CreateForm<TfrmGuanCha>(program, this));
    else if (command == QLatin1String("btnzhlx"))
        OpenWindow(CreateForm<Tfrmzhlx>(program, this, QStringLiteral("数学")));
    else if (const StoryList* list = StoryListOpenedBy(QStringLiteral("frmsxly"), command))
        OpenStoryList(*this, list->hint, list->name);
}

} // namespace ludora
