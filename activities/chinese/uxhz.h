#pragma once
// Learn characters: a book of characters in groups of five, each with its
// stroke movie, a word and its picture, the pinyin spoken, a sentence; it
// remembers where the child stopped and opens the practice of a group.
#include "activities/chinese/CharacterBook.h"
#include "content/ListItems.h"
#include "platform/stage/Stage.h"
#include "shell/StageForm.h"

#include <QPointer>

namespace ludora {

class Tfrmxhz final : public StageForm {
    Q_OBJECT
public:
    explicit Tfrmxhz(Program& program);

    static constexpr int kGroupSize = 5;
    static constexpr int kBook = 1;
    static inline const QString kSection = QStringLiteral("XHZSet");

    QPointer<StageForm> Opener; // brought back on close
    bool FirstLesson = true;    // the first character has no earlier stage to remove
    int CurrentIndex = 0;
    int Group = 1;
    int Remembered = 0; // -1: remembering is off
    BookEntry Current;
    CharacterBook Book;
    HiddenListBox lbList;

    // Shows the character at CurrentIndex in a fresh character stage.
    void ShowCharacter();
    Stage* CharacterStage() const { return characterStage_; }
    QString CharacterMovie(int index) const;
    // The character stage was pressed: play its movie on and say the pinyin again.
    void CharacterPressed();

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GoTo(int index);
    void GroupBox(const QString& text, const QString& caption);
    void OpenPractice();
    void RemoveCharacterStage();
    void SayPinyin();

    QPointer<Stage> characterStage_;
};

} // namespace ludora
