#pragma once
// The keyboard letter game: a black full-screen window where eleven
// characters fall and the child knocks them out by typing them. The counting
// lives in KeyboardRound; this window draws it, paces it and catches every
// key before the strip's controls can take it.
#include "activities/english/KeyboardRound.h"
#include "platform/audio/AudioLibrary.h"
#include "shell/StageForm.h"

#include <QPointer>
#include <QTimer>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace ludora {

class Stage;
class Tfrmkxxzm;

class TfrmABCKeyboard final : public StageForm {
    Q_OBJECT
public:
    TfrmABCKeyboard(Program& program, Tfrmkxxzm* menu);
    ~TfrmABCKeyboard() override;

    QPointer<Tfrmkxxzm> Menu;

    QWidget* pnlabc = nullptr;
    std::array<QLabel*, KeyboardRound::kLetters> lbl{};
    std::array<Stage*, 3> flashword{};
    QWidget* pnl_bottom = nullptr;
    QLabel* lblstate = nullptr;
    QLabel* lbl16 = nullptr;
    std::array<QRadioButton*, 3> rb{};
    QComboBox* cmb_timer = nullptr;
    QPushButton* btnreturn = nullptr;
    QTimer Timer1;
    QTimer Timer2;
    HSTREAM SoundStream = 0;

    const KeyboardRound& Round() const { return round_; }
    KeyboardRound& Round() { return round_; }
    // Whether the reward movie is up, and which burst stages are showing.
    bool RewardShown() const { return rewardShown_; }
    bool BurstShown(int i) const { return burstShown_[i]; }

    // The handlers, public so the strip and tests reach them as events do.
    void cmb_timerChange();
    void Timer1Timer();
    void Timer2Timer();
    // A typed character (the window's key preview).
    void FormKeyPress(QChar key);
    void btnreturnClick();

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    QRect StageRect() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayoutStrip();
    void ShowLetters();
    void ShowReward(bool shown);
    void Burst(int left, int top);
    void HideSpentBursts();
    void EffectSound(const QString& name);
    // True when the key event was a character the game takes or swallows.
    bool TakeKey(QKeyEvent* event);

    KeyboardRound round_;
    std::array<bool, 3> burstShown_{};
    bool rewardShown_ = false;
};

} // namespace ludora
