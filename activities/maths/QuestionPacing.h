#pragma once
// How the drill windows pace their questions: count the verdict, wait on the
// question timer, and after a wrong answer first show the right one in the
// wrong-answer box, then ask the next question.
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace ludora {

class Program;
class Stage;

class QuestionPacing final : public QObject {
    Q_OBJECT
public:
    // `answer` gives the right answer of the question just answered (empty:
    // none yet, no box); `next` asks the next question.
    QuestionPacing(Program& program, int intervalMs, std::function<QString()> answer,
                   std::function<void()> next);

    int Total = 0, Right = 0, Wrong = 0;
    QTimer tim_chuti;
    int Tag = 0; // -1: show the right answer before the next question

    void ResetCounters() { Total = Right = Wrong = 0; }
    void CountRight();
    // A wrong answer; `boxAfterMs` >= 0 changes the timer interval first.
    void CountWrong(int boxAfterMs = -1);
    // The counters to the stage as "txt_total", "txt_right", "txt_wrong".
    void ShowCounters(Stage& stage) const;
    // The timer's handler.
    void tim_chutiTimer();

private:
    Program& program_;
    std::function<QString()> answer_;
    std::function<void()> next_;
};

} // namespace ludora
