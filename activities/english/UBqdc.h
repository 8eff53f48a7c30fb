#pragma once
// Complete the word: an English word with one letter blanked out, its
// meaning, and four letters to choose from. The window shuffles the book,
// draws the blank and the letters and paces the words; the stage judges the
// click and says "btnright" on a right one. The book picker is drawn by the
// movie, which names the chosen book with the command "cmblist".
#include "activities/english/MissingLetterQuestion.h"
#include "activities/english/WordLists.h"
#include "shell/HubActivity.h"

#include <QTimer>

namespace ludora {

class Tfrmbqdc final : public HubActivity {
    Q_OBJECT
public:
    Tfrmbqdc(Program& program, StageForm* opener);

    QList<BookWord> LVList;
    int BookIndex = 0;
    QList<int> WordOrder;
    int OrderPos = 0;
    QString Distractor1, Distractor2, Distractor3;
    QTimer Timer1; // the pause before the next word

    void SelectBook(int index);
    void cmblistChange();
    void NextWord();
    void Timer1Timer();

protected:
    void FormCreate() override;
    void FormShow() override;
    void Stopping() override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    void AskRow(const BookWord& word);
    bool EndOfBook();

    bool asking_ = false;  // the end box is up
    bool onStage_ = false; // a word waits for its right letter
};

} // namespace ludora
