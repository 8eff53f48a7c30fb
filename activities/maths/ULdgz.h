#pragma once
// Sense of quantity: picture questions (more or less, longer or shorter, ...)
// read from a content list, asked once each in a random order per pass. The
// stage judges the click; the window counts, praises and paces.
#include "activities/maths/ParkActivity.h"
#include "activities/maths/QuestionPacing.h"

#include <QList>

namespace ludora {

struct QuantityQuestion {
    QString topic; // also the name of its recorded reading
    QString key;   // "A".."D", either case
    QString picture;
    QString answers[4];

    // The answer text the key letter names; empty when the key names none.
    QString KeyedAnswer() const;
};

class Tfrmldgz final : public ParkActivity {
    Q_OBJECT
public:
    Tfrmldgz(Program& program, StageForm* park);

    // The questions of a content file in file order; empty when it is missing
    // or unreadable.
    static QList<QuantityQuestion> ReadQuestions(const QString& file);

    QList<QuantityQuestion> LVList;
    QList<int> Order;
    int Position = 0;
    QString QuizType;
    QString ReadAloud = QStringLiteral("1");
    QuestionPacing Pacing;

    void LoadQuestions();
    void ShowNextQuestion();
    // The question on the stage, or null before the first and after the last.
    const QuantityQuestion* Current() const;

protected:
    void FormShow() override;
    void Stopping() override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    bool Askable(const QuantityQuestion& q) const;
    void Verdict(bool right);

    int shown_ = -1;        // row of the question on the stage
    bool awaiting_ = false; // the question on the stage has no verdict yet
    bool asking_ = false;   // the "once more?" box is up
};

} // namespace ludora
