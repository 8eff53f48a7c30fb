#pragma once
// The word choice practice: one word at a time with four choices, the
// English word given and its meaning to pick, or the other way round. The
// window draws the question and speaks it; the stage judges the click. The
// opener names the word list (its hint) and is brought back on close; it
// learns of the close from Closed().
#include "activities/english/WordChoiceQuestion.h"
#include "shell/HubActivity.h"

#include <QStringList>

namespace ludora {

class Tfrmkllx final : public HubActivity {
    Q_OBJECT
public:
    // `hint`: "zhlx" for the practice's own list, else the name of a list in
    // Data/XML (the word memorization window gives "EngLish_Word_1").
    Tfrmkllx(Program& program, StageForm* opener, const QString& hint);

    static QString ListFileOf(const Program& program, const QString& hint);

    QStringList lbListChinese;
    QStringList lbListEnglish;
    QStringList Pictures; // as the list names them, beside lbListEnglish
    bool HintOn = true;
    bool AskChinese = false;
    int QuestionIndex = 0;
    int AnswerSlot = 0;
    QString Prompt;

    // A new question in the current direction; false when the list has too few
    // entries to offer one.
    bool NewQuestion();
    void MakeQuestion();

protected:
    void FormCreate() override;
    void FormShow() override;
    void Stopping() override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    void SpeakPrompt();
    std::optional<WordChoiceQuestion> current_;
};

} // namespace ludora
