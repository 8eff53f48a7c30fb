#pragma once
// Arithmetic: mixed four-operation sums of numbers up to ten. The child types
// the result in the stage, which judges it; the window counts and paces.
#include "activities/maths/ParkActivity.h"
#include "activities/maths/QuestionPacing.h"
#include "activities/maths/U_Pub_Chuti.h"

#include <QPointer>

namespace ludora {

class Tfrmsdys final : public ParkActivity {
    Q_OBJECT
public:
    Tfrmsdys(Program& program, StageForm* park);

    NumberQuestions Chuti;
    QuestionPacing Pacing;
    QTimer Timer1; // the spoken title, 800 ms after the start
    QString ModeText;
    int LargestOperand = 10;

    void NextSum();
    void Timer1Timer();

protected:
    void Stopping() override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    QString shownAnswer_; // the result of the sum on the stage
};

} // namespace ludora
