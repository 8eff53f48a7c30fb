#pragma once
// The character practice: an endless four-choice drill over a group of the
// book (pinyin to character or character to pinyin) with a running score.
#include "activities/chinese/CharacterBook.h"
#include "activities/chinese/CharacterQuestion.h"
#include "shell/StageForm.h"

#include <QPointer>
#include <QTimer>

namespace ludora {

class Tfrmhanzilianxi final : public StageForm {
    Q_OBJECT
public:
    explicit Tfrmhanzilianxi(Program& program);

    QPointer<StageForm> Opener;
    int PracticeGroup = 1;
    QuestionScope Scope = QuestionScope::Book;
    QuestionType Type = QuestionType::ChooseCharacter;
    int Answers = 0;
    int Rights = 0;
    bool WrongMark = false;
    std::optional<CharacterQuestion> Question;
    CharacterBook Book;
    QTimer Timer1; // 1.5 s pause after an answer

    void NewQuestion();
    void Timer1Timer();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
};

} // namespace ludora
