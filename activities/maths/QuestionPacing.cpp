/*
 * Paces drill questions with one single-shot use of tim_chuti: each verdict counts and starts the
 * timer, and its handler asks the next question. A wrong verdict sets Tag to -1, so the handler
 * first shows the right answer in the info window.
 */
#include "activities/maths/QuestionPacing.h"

#include "content/U_Info.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"

namespace ludora {

QuestionPacing::QuestionPacing(Program& program, int intervalMs, std::function<QString()> answer,
                               std::function<void()> next)
    : program_(program), answer_(std::move(answer)), next_(std::move(next)) {
    tim_chuti.setInterval(intervalMs);
    connect(&tim_chuti, &QTimer::timeout, this, [this] { tim_chutiTimer(); });
}

void QuestionPacing::CountRight() {
    ++Total;
    ++Right;
    tim_chuti.start();
}

void QuestionPacing::CountWrong(int boxAfterMs) {
    ++Total;
    ++Wrong;
    // The new interval stays set; a caller that changes it resets it itself before the next wait.
    if (boxAfterMs >= 0)
        tim_chuti.setInterval(boxAfterMs);
    Tag = -1;
    tim_chuti.start();
}

void QuestionPacing::ShowCounters(Stage& stage) const {
    stage.SetVariable(QStringLiteral("txt_total"), QString::number(Total));
    stage.SetVariable(QStringLiteral("txt_right"), QString::number(Right));
    stage.SetVariable(QStringLiteral("txt_wrong"), QString::number(Wrong));
}

void QuestionPacing::tim_chutiTimer() {
    // Stopped first, so the timer fires once per verdict.
    tim_chuti.stop();
    if (Tag == -1) {
        Tag = 0;
        // A verdict before any question has no answer to show.
        const QString answer = answer_();
        if (!answer.isEmpty() && program_.frminfo)
            program_.frminfo->ShowAnswer(answer);
    }
    next_();
}

} // namespace ludora
