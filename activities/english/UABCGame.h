#pragma once
// The letter listening game: a letter is spoken, four letters on balloons
// drift down, and the child clicks the one that was spoken. Made for each
// visit and freed on close, so a closed game never speaks on.
#include "activities/english/LetterQuestion.h"
#include "shell/StageForm.h"

#include <QPointer>
#include <QTimer>

#include <array>

class QLabel;
class QPushButton;
class QWidget;

namespace ludora {

class Stage;
class Tfrmkxxzm;

class Tfrmabcgame final : public StageForm {
    Q_OBJECT
public:
    Tfrmabcgame(Program& program, Tfrmkxxzm* menu);

    QPointer<Tfrmkxxzm> Menu;

    std::array<QLabel*, 4> img{};      // imga .. imgd
    std::array<QPushButton*, 4> lbl{}; // lbla .. lbld; the right one has Tag 1
    std::array<int, 4> Tag{};
    Stage* flashword = nullptr;
    QWidget* pnlbottom = nullptr;
    QLabel* lblstate = nullptr;
    QPushButton* btnreturn = nullptr;
    QTimer Timer1; // the drift
    QTimer Timer2; // the pause after a wrong click
    QTimer tmrok;  // the pause after a right click

    QString QuizLetter;
    int LettersDone = 0;
    int LettersWrong = 0;
    int LettersRight = 0;
    const LetterQuestion& Question() const { return question_; }
    // Between an answer and the next question clicks are not answers.
    bool Pausing() const { return pausing_; }
    bool BurstShown() const { return burstShown_; }

    void NewLetterQuestion();
    void ScatterPictures();
    void lblaClick(int slot);
    void Timer1Timer();
    void Timer2Timer();
    void tmrokTimer();
    void btnreturnClick();
    QString StatusLine() const;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    QRect StageRect() const override { return {}; }
    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout();
    void SetTop(int slot, int top);
    void ShowBurst(bool shown);

    LetterQuestion question_;
    bool pausing_ = false;
    bool burstShown_ = false;
    int pictureSize_ = 96;
};

} // namespace ludora
