/*
 * Runs the letter lessons window: it loads its movie once when created, and on every show rewinds
 * the movie to frame 0, stops it and pauses the menu music. It opens the letter choice exercise
 * when the movie asks. On close it frees itself, flips the corner back and resumes the music.
 */
#include "activities/english/UKxxzm.h"

#include "activities/english/UABCChoise.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"

namespace ludora {

Tfrmkxxzm::Tfrmkxxzm(Program& program_, StageForm* corner)
    : StageForm(program_, QStringLiteral("开心学字母"), QSize(922, 452), CloseAction::Free),
      Corner(corner) {}

void Tfrmkxxzm::FormCreate() {
    LoadMovie(QStringLiteral("Data/systxt/XZM.txt"));
    ApplyScreenMode();
}

void Tfrmkxxzm::FormShow() {
    Flashbg->GotoFrame(0);
    Flashbg->Stop();
    PauseMusic();
}

void Tfrmkxxzm::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    // Corner is a QPointer, so a corner destroyed meanwhile reads as null and is skipped.
    if (Corner)
        Corner->FlipOffScreen();
    ResumeMusic();
}

void Tfrmkxxzm::ExerciseClosed() {
    FlipOffScreen();
    Flashbg->GotoFrame(0);
    Flashbg->Stop();
    PauseMusic();
}

void Tfrmkxxzm::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btnexit")) {
        Close();
    } else if (command == QLatin1String("btnexcise")) {
        // Frame 30 silences the lesson, so its voice does not run on under the game.
        OpenWindow(CreateForm<TfrmABCChoise>(program, this));
        Flashbg->GotoFrame(30);
    }
}

} // namespace ludora
