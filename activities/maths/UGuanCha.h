#pragma once
// Observation and imagination: picture puzzles with four choices drawn in the
// picture, drawn at random from the built-in table. The stage judges the
// click; the window counts, praises, shows the right letter after a wrong
// answer and reads the question aloud.
#include "activities/maths/ParkActivity.h"
#include "activities/maths/QuestionPacing.h"
#include "activities/maths/U_Pub_ZhaoGuiLu.h"

namespace ludora {

class TfrmGuanCha final : public ParkActivity {
    Q_OBJECT
public:
    TfrmGuanCha(Program& program, StageForm* park);

    PatternQuestions Puzzle;
    QuestionPacing Pacing;
    QString ReadAloud = QStringLiteral("1");

    void PutQuestion();

protected:
    void FormShow() override;
    void Stopping() override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    void SetQuestionVariables();
    void Verdict(bool right);

    QString answered_;      // the key of the question just judged
    bool awaiting_ = false; // the question on the stage has no verdict yet
};

} // namespace ludora
