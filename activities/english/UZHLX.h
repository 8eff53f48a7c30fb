#pragma once
// The comprehensive exercise: one question window for four subjects. The
// opener names the subject (its hint) and is brought back on close. The
// stage judges each answer; the window shuffles, counts, paces, shows the
// right answer after a wrong one, and keeps the answers got wrong for the
// wrong-word book.
#include "activities/english/ExerciseQuestions.h"
#include "activities/english/WrongWordTally.h"
#include "activities/maths/QuestionPacing.h"
#include "shell/HubActivity.h"

class QComboBox;

namespace ludora {

class Tfrmzhlx final : public HubActivity {
    Q_OBJECT
public:
    // `subject`: "百科", "数学", "语文" or "英语" (any other word: "百科").
    Tfrmzhlx(Program& program, StageForm* opener, const QString& subject);

    QComboBox* cmblist;
    QString Subject;
    QList<ExerciseQuestion> LVList;
    QList<int> QuestionOrder;
    int QuestionPos = 0;
    QuestionPacing Pacing;
    WrongWordTally WrongAnswers;

    void cmblistChange();
    void NextQuestion();
    // The question on the stage, or null when none is.
    const ExerciseQuestion* Current() const;

protected:
    void FormShow() override;
    void Stopping() override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Verdict(bool right);
    void PlaceCategories();

    int shown_ = -1;        // row of the question on the stage
    bool awaiting_ = false; // the question on the stage has no verdict yet
    bool asking_ = false;   // the end box is up
};

} // namespace ludora
