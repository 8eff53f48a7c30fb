#pragma once
// Find the pattern: a row of six numbers up to 20 with a gap and four lettered
// choices, from the easy or the harder pattern table. The stage judges the
// click; the window counts, praises and paces.
#include "activities/maths/ParkActivity.h"
#include "activities/maths/QuestionPacing.h"
#include "activities/maths/U_Pub_ZhaoGuiLu.h"

#include <QPointer>

namespace ludora {

class Tfrmzgl final : public ParkActivity {
    Q_OBJECT
public:
    Tfrmzgl(Program& program, StageForm* park);

    PatternQuestions Pattern;
    QuestionPacing Pacing;
    QTimer Timer1; // the spoken title, 800 ms after the start
    QString ModeText;
    int Range = 20;
    int Difficulty = 1;

    void NextQuestion();
    void Timer1Timer();

protected:
    void Stopping() override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    bool asked_ = false;
};

} // namespace ludora
