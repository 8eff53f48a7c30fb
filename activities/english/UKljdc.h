#pragma once
// Word memorization: one word at a time on the stage with its meaning and an
// example sentence in both languages, the word's own movie on a small stage
// beside it, the words spoken, the sentence cut from the one recording of all
// sentences, an automatic walk through the book, and a full-window speed view
// in which the words drop in at a chosen pace. Made on demand by the English
// corner and freed on close.
#include "activities/english/SentencePlayer.h"
#include "activities/english/WordBook.h"
#include "shell/StageForm.h"

#include <QPointer>
#include <QTimer>

class QComboBox;
class QLabel;
class QPushButton;

namespace ludora {

class Stage;
class TIListBox;

class Tfrmkljdc final : public StageForm {
    Q_OBJECT
public:
    Tfrmkljdc(Program& program, StageForm* corner);
    ~Tfrmkljdc() override;

    QPointer<StageForm> Opener;
    TIListBox* lbList;
    QWidget* pnldcsj;
    QLabel* Image1; // backdrop, drawn only while the view is shown
    QLabel* lblword;
    QComboBox* cmbrate;
    QWidget* pnl_bottom;
    QLabel* lblstate;
    QPushButton* btnreturn;
    QTimer Timer1; // speed view: the next word; Timer1Tag is its index
    QTimer Timer2; // speed view: drops the word in
    QTimer Timer4; // the spoken meaning, then the automatic step; Timer4Tag the phase
    int Timer1Tag = 0;
    int Timer4Tag = 0;
    SentencePlayer Sentence;

    QList<WordEntry> Book;
    int WordIndex = 0;
    QString CurWord, CurChinese, CurEngSentence, CurChSentence;
    QString SentenceFrom, SentenceTo;
    QString CurWordMovieName;
    bool AutoPlay = false;
    QPointer<Stage> WordStage;

    // Reads the book into the list and shows its first word.
    void LoadWordList();
    void lbListClick();
    void Getrec(const QString& strkey);
    void lblsnd_click();
    void Timer1Timer();
    void Timer2Timer();
    void Timer4Timer();
    void lblwordClick();
    void cmbnumberChange();
    void btnreturnClick();
    void EnterSpeedView();
    bool SpeedView() const;
    // The pointer at x (client pixels) over the stage or the word stage.
    void PointerAt(int x);

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SpeakWord(const QString& text);
    void SendWord();
    void SendTitle();
    void DrawBackdrop();
    void StepBox(const QString& text);
    void RemoveWordStage();
    void PlaceControls();
    QString ItemText(int index) const;
};

} // namespace ludora
