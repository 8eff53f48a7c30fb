/*
 * Runs the arithmetic activity. The stage's start command sets the mode and the operand limit,
 * resets the counts, and starts both the title timer and the pacing timer. The pacing object calls
 * NextSum, which draws a sum and writes to the stage its text, its key, an empty input and the
 * running counts, then jumps to the frame chosen for the sum's length. Right and wrong commands
 * only update the pacing counts, and the next command restarts the pacing timer.
 */
#include "activities/maths/USdys.h"

#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/USound.h"

namespace ludora {

Tfrmsdys::Tfrmsdys(Program& program_, StageForm* park)
    : ParkActivity(program_, QStringLiteral("数的运算"), QSize(582, 437), park,
                   QStringLiteral("Data/DLL/BAS1.dll")),
      Chuti(program_.random(), program_.ProgramFolderURL),
      Pacing(
          program_, 20, [this] { return shownAnswer_; }, [this] { NextSum(); }) {
    Timer1.setInterval(800);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void Tfrmsdys::Stopping() {
    Pacing.tim_chuti.stop();
    Timer1.stop();
}

void Tfrmsdys::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    if (command == QLatin1String("btn_yunsuan")) {
        ModeText = QStringLiteral("加减乘除");
        Timer1.start();
        // A 20 ms first interval brings the first sum up almost at once.
        Pacing.tim_chuti.setInterval(20);
        LargestOperand = 10;
        Pacing.ResetCounters();
        Pacing.tim_chuti.start();
    } else if (command == QLatin1String("btnright")) {
        Pacing.CountRight();
    } else if (command == QLatin1String("btn_wrong")) {
        Pacing.CountWrong(1);
    } else if (command == QLatin1String("btn_next")) {
        Pacing.tim_chuti.start();
    } else if (command == QLatin1String("btnexit")) {
        Close();
    }
}

void Tfrmsdys::NextSum() {
    // After the first sum, every next one waits two seconds.
    Pacing.tim_chuti.setInterval(2000);
    Chuti.MakeArithmeticQuestion(LargestOperand);
    // Before the start command, the sum drawn above is dropped and the stage is left as it is.
    if (ModeText.isEmpty())
        return;
    // Read back by the answer callback handed to Pacing in the constructor.
    shownAnswer_ = Chuti.AnswerKey;
    Flashbg->SetVariable(QStringLiteral("txt_timu"), Chuti.QuestionText);
    Flashbg->SetVariable(QStringLiteral("strkey"), Chuti.AnswerKey);
    Flashbg->SetVariable(QStringLiteral("str_input"), QString());
    Flashbg->SetVariable(QStringLiteral("txt_total"), QString::number(Pacing.Total));
    Flashbg->SetVariable(QStringLiteral("txt_right"), QString::number(Pacing.Right));
    Flashbg->SetVariable(QStringLiteral("txt_wrong"), QString::number(Pacing.Wrong));
    Flashbg->GotoFrame(Chuti.DisplayFrame);
}

void Tfrmsdys::Timer1Timer() {
    Timer1.stop();
    program.sounds().PlayEffect(QStringLiteral("sdys"), QStringLiteral("biaoti"));
}

} // namespace ludora
