#pragma once
// Find the pattern: a row of six numbers up to 20 with a gap and four lettered
// choices, from the easy or the harder pattern table. The stage judges the
// click; the window counts, praises and paces.
#include "activities/maths/QuestionPacing.h"
#include "activities/maths/U_Pub_ZhaoGuiLu.h"
#include "shell/StageForm.h"

#include <QPointer>

namespace ludora {

class Tfrmzgl final : public StageForm {
    Q_OBJECT
public:
    Tfrmzgl(Program& program, StageForm* park);

    PatternQuestions Pattern;
    QuestionPacing Pacing;
    QTimer Timer1; // the spoken title, 800 ms after the start
    QString ModeText;
    int Range = 20;
    int Difficulty = 1;
    QPointer<StageForm> Park;

    void NextQuestion();
    void Timer1Timer();

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    bool asked_ = false;
};

} // namespace ludora
