/*
 * Shows the classic on a run-time stage made for each showing and laid over the whole form. The
 * stage's board commands are routed into the form's own command delivery. Closing frees that
 * stage, resumes the music and brings back the Chinese corner.
 */
#include "activities/chinese/Uszj.h"

#include "activities/chinese/UYwtd.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/RunTimeStage.h"

namespace ludora {

Tfrmszj::Tfrmszj(Program& program_)
    : StageForm(program_, QStringLiteral("三字经"), QSize(936, 452), CloseAction::Hide) {}

void Tfrmszj::FormShow() {
    // A stage left from an interrupted showing would play under the new one.
    FreeRunTimeStage(stage_, this);
    Stage* stage = CreateRunTimeStage(*this, this);
    stage_ = stage;
    // Connecting the new stage's FSCommand to DeliverCommand is what lets "btnexit" from the movie
    // reach FlashbgFSCommand.
    connect(stage, &Stage::FSCommand, this, &StageForm::DeliverCommand);
    if (QWidget* widget = stage->Widget()) {
        widget->setGeometry(rect());
        // Raised so that the stage covers the form's own board.
        widget->raise();
    }
    ApplyScreenMode();
    stage->LoadMovie(program.DataFile(QStringLiteral("Data/systxt/SZJ.dat")));
    // Background music is paused while the classic plays and resumed in FormClose.
    PauseMusic();
    stage->SetFocus();
}

void Tfrmszj::FormClose(CloseAction& action) {
    action = CloseAction::Hide;
    // The stage may be the one whose "btnexit" got us here.
    FreeRunTimeStage(stage_, this);
    stage_ = nullptr;
    ResumeMusic();
    if (program.frmywtd)
        program.frmywtd->FlipOffScreen();
}

void Tfrmszj::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btnexit"))
        Close();
}

// Keeps the stage filling the form after every resize, as long as a stage exists for this showing.
void Tfrmszj::resizeEvent(QResizeEvent* event) {
    StageForm::resizeEvent(event);
    if (stage_) {
        if (QWidget* widget = stage_->Widget())
            widget->setGeometry(rect());
    }
}

} // namespace ludora
