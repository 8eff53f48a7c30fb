/*
 * Runs the keyboard letter game window. The constructor builds one label per falling letter, the
 * dark control strip and two timers; FormCreate adds three burst stages and stretches the window
 * over the screen; FormShow lays everything out and starts a round. Timer1 ticks the KeyboardRound
 * and redraws the letters. Timer2 counts the chosen time down and ends with the reward movie and a
 * summary box. Typed characters reach FormKeyPress through keyPressEvent, or through the event
 * filter on the strip's controls, and both paths go through TakeKey. Positions and score live in
 * round_, so every redraw copies them from there.
 */
#include "activities/english/UABCKeyboard.h"

#include "activities/english/UKxxzm.h"
#include "platform/Dialogs.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/RunTimeStage.h"
#include "shell/USound.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace ludora {
namespace {

// Height of the bottom control strip. The playing area is the window height minus this, so at the
// design size it is 480 - 55 = 425.
constexpr int kStripHeight = 55;
constexpr QSize kBurstSize(178, 152);

// Indexed by letter slot, so slot i always draws in the same colour whatever character it is
// showing.
const QColor kLetterColors[KeyboardRound::kLetters] = {
    Qt::green,           Qt::red,  Qt::yellow, Qt::blue,
    Qt::magenta,         Qt::cyan, Qt::white,  QColor(128, 128, 255),
    QColor(128, 255, 0), Qt::red,  Qt::yellow};

// Sizes in pixels rather than points, which matches the pixel geometry LayoutStrip gives the
// fixed-height strip.
QFont StripFont(int pixels, const QString& family = QStringLiteral("宋体")) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

} // namespace

// The round starts at the design size with the strip taken off the height; LayoutStrip later gives
// it the real width and ground.
TfrmABCKeyboard::TfrmABCKeyboard(Program& program_, Tfrmkxxzm* menu)
    : StageForm(program_, QStringLiteral("键盘练习"), QSize(768, 480), CloseAction::Free),
      Menu(menu), round_(program_.random(), 768, 480 - kStripHeight) {
    pnlabc = new QWidget(this);
    pnlabc->setAutoFillBackground(false);
    QFont letterFont(QStringLiteral("微软雅黑"));
    letterFont.setPixelSize(64);
    letterFont.setBold(true);
    for (int i = 0; i < KeyboardRound::kLetters; ++i) {
        // Letters are children of the form and ignore the mouse. They never take a click meant for
        // the strip, and only ShowLetters moves them.
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lbl%1").arg(i + 1));
        label->setFont(letterFont);
        label->setAlignment(Qt::AlignCenter);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, kLetterColors[i]);
        label->setPalette(pal);
        label->resize(KeyboardRound::kLetterSize, KeyboardRound::kLetterSize);
        lbl[i] = label;
    }

    pnl_bottom = new QWidget(this);
    pnl_bottom->setAutoFillBackground(true);
    QPalette strip = pnl_bottom->palette();
    strip.setColor(QPalette::Window, QColor(82, 82, 82));
    strip.setColor(QPalette::WindowText, Qt::white);
    strip.setColor(QPalette::ButtonText, Qt::white);
    pnl_bottom->setPalette(strip);
    // On the dark strip the style's own indicators read the wrong way round (a
    // white disc looks chosen) and the time list shows white on white.
    pnl_bottom->setStyleSheet(QStringLiteral(
        "QRadioButton { color: white; spacing: 8px; }"
        "QRadioButton::indicator { width: 18px; height: 18px; border-radius: 11px;"
        " border: 3px solid white; background: transparent; }"
        "QRadioButton::indicator:checked { background: #ffd166; }"
        "QRadioButton:focus { text-decoration: underline; }"
        "QComboBox { color: #333333; background: white; border-radius: 6px; padding: 2px 8px; }"
        "QComboBox QAbstractItemView { color: #333333; background: white;"
        " selection-background-color: #ffd166; selection-color: #333333; }"));

    lblstate = new QLabel(pnl_bottom);
    lblstate->setObjectName(QStringLiteral("lblstate"));
    lblstate->setAlignment(Qt::AlignCenter);
    lblstate->setFont(StripFont(18));
    QPalette yellow = lblstate->palette();
    yellow.setColor(QPalette::WindowText, Qt::yellow);
    lblstate->setPalette(yellow);

    lbl16 = new QLabel(QStringLiteral("速度选择："), pnl_bottom);
    lbl16->setFont(StripFont(18, QStringLiteral("微软雅黑")));
    // Every speed button restarts the round through cmb_timerChange, which reads whichever button
    // is checked.
    for (int i = 0; i < 3; ++i) {
        rb[i] = new QRadioButton(KeyboardRound::Speeds()[i].caption, pnl_bottom);
        rb[i]->setObjectName(QStringLiteral("rb%1").arg(i + 1));
        rb[i]->setFont(StripFont(20, QStringLiteral("微软雅黑")));
        rb[i]->setAccessibleName(QStringLiteral("速度") + KeyboardRound::Speeds()[i].caption);
        connect(rb[i], &QRadioButton::clicked, this, [this] { cmb_timerChange(); });
    }
    rb[1]->setChecked(true);
    cmb_timer = new QComboBox(pnl_bottom);
    cmb_timer->setObjectName(QStringLiteral("cmb_timer"));
    cmb_timer->setAccessibleName(QStringLiteral("练习时间"));
    cmb_timer->setFont(StripFont(18, QStringLiteral("微软雅黑")));
    for (const KeyboardRound::Limit& limit : KeyboardRound::Limits())
        cmb_timer->addItem(limit.text);
    // The index is passed to the round unchanged as its limit, so the list order must follow
    // KeyboardRound::Limits().
    cmb_timer->setCurrentIndex(2);
    // activated fires on each user choice, even a re-pick of the same item, so choosing any limit
    // restarts the round.
    connect(cmb_timer, &QComboBox::activated, this, [this] { cmb_timerChange(); });
    btnreturn = new QPushButton(QStringLiteral("返回"), pnl_bottom);
    btnreturn->setObjectName(QStringLiteral("btnreturn"));
    btnreturn->setFont(StripFont(20, QStringLiteral("微软雅黑")));
    btnreturn->setStyleSheet(QStringLiteral(
        "QPushButton { background: #ef476f; color: white; border-radius: 10px; padding: 4px 18px; }"
        "QPushButton:focus { border: 3px solid white; }"));
    connect(btnreturn, &QPushButton::clicked, this, [this] { btnreturnClick(); });

    // Every key reaches the game before a control of the strip can take it.
    for (QWidget* control :
         std::initializer_list<QWidget*>{rb[0], rb[1], rb[2], cmb_timer, btnreturn})
        control->installEventFilter(this);

    // This interval is only a start value: FormShow and cmb_timerChange replace it with the chosen
    // speed's interval. Timer2 ticks once a second to feed CountDown.
    Timer1.setInterval(20);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer2.setInterval(1000);
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
}

// FormClose frees the stream and zeroes the handle; this frees it again on destruction.
TfrmABCKeyboard::~TfrmABCKeyboard() {
    program.audio().StreamFree(SoundStream);
}

void TfrmABCKeyboard::FormCreate() {
    // Three stages load the same movie and are stopped at once, because Burst looks for a free
    // stage by asking IsPlaying.
    for (Stage*& stage : flashword) {
        stage = CreateRunTimeStage(*this, this);
        stage->LoadMovie(program.ProgramFolder() + QStringLiteral("Data/systxt/lose.txt"));
        // Ready, not playing: a stage that plays is taken to be busy with a burst.
        stage->Stop();
        if (QWidget* widget = stage->Widget()) {
            // A burst must never cover a letter's click or linger on screen.
            widget->setAttribute(Qt::WA_TransparentForMouseEvents);
            widget->resize(kBurstSize);
            widget->hide();
        }
    }
    // A borderless window covering the whole screen, with the reward movie hidden until a timed
    // round ends.
    SetBordered(false);
    const ScreenInfo screen = program.Screen();
    SetBounds(0, 0, screen.width, screen.height);
    ShowReward(false);
}

// The stage area leaves out the strip and is clamped at zero so a very short window gives no
// negative height.
QRect TfrmABCKeyboard::StageRect() const {
    return QRect(0, 0, width(), std::max(0, height() - kStripHeight));
}

// The return button is right-aligned and the time list sits to its left. At width 768 the button's
// x is 768 - 110 - 25 = 633 and the list's x is 633 - 170 - 25 = 438.
void TfrmABCKeyboard::LayoutStrip() {
    const int w = ClientWidth();
    const int h = ClientHeight();
    pnlabc->setGeometry(0, 0, w, std::max(0, h - kStripHeight));
    pnl_bottom->setGeometry(0, h - kStripHeight, w, kStripHeight);
    lblstate->setGeometry(0, 0, w, kStripHeight);
    const int controlHeight = 40;
    const int y = (kStripHeight - controlHeight) / 2;
    lbl16->setGeometry(20, y, 110, controlHeight);
    for (int i = 0; i < 3; ++i)
        rb[i]->setGeometry(130 + i * 72, y, 68, controlHeight);
    btnreturn->resize(110, controlHeight);
    cmb_timer->resize(170, controlHeight);
    btnreturn->move(w - btnreturn->width() - 25, y);
    cmb_timer->move(btnreturn->x() - cmb_timer->width() - 25, y);
    // The status line sits between the controls, so a long summary stays readable.
    const int left = rb[2]->geometry().right() + 12;
    lblstate->setGeometry(left, 0, std::max(0, cmb_timer->x() - 12 - left), kStripHeight);
    lblstate->setWordWrap(true);
    // Letters fall until they reach the top of the strip, so the round's ground must follow every
    // resize.
    round_.SetWidth(w);
    round_.SetGround(pnl_bottom->y());
    LayoutStage();
}

void TfrmABCKeyboard::resizeEvent(QResizeEvent* event) {
    StageForm::resizeEvent(event);
    // Resize events can arrive before the constructor has built the strip; layout waits until
    // pnl_bottom exists.
    if (pnl_bottom)
        LayoutStrip();
}

void TfrmABCKeyboard::FormShow() {
    lblstate->setText(QStringLiteral("敲击键盘上对应字母，打掉下落的字母！"));
    LayoutStrip();
    rb[1]->setChecked(true);
    Timer1.setInterval(KeyboardRound::Speeds()[1].interval);
    Timer1.start();
    // cmb_timerChange starts the round proper, reading the middle speed just checked and the
    // current time limit.
    cmb_timerChange();
    rb[1]->setFocus();
}

// If no button is checked, speed falls back to 1. Timer2 runs only when the chosen limit is timed,
// so an untimed round never reaches the summary.
void TfrmABCKeyboard::cmb_timerChange() {
    const int limit = cmb_timer->currentIndex();
    int speed = 1;
    for (int i = 0; i < 3; ++i) {
        if (rb[i]->isChecked()) {
            speed = i;
            break;
        }
    }
    round_.Start(speed, limit);
    if (round_.Timed())
        Timer2.start();
    else
        Timer2.stop();
    Timer1.setInterval(KeyboardRound::Speeds()[speed].interval);
    Timer1.start();
    ShowReward(false);
    lblstate->setText(round_.State());
    rb[speed]->setFocus();
    ShowLetters();
}

// raise lifts each letter above the stage and any burst shown earlier, so a hit's burst never
// hides the letters.
void TfrmABCKeyboard::ShowLetters() {
    for (int i = 0; i < KeyboardRound::kLetters; ++i) {
        const FallingLetter& letter = round_.Letters()[i];
        lbl[i]->setText(letter.caption);
        lbl[i]->move(letter.left, letter.top);
        lbl[i]->raise();
    }
}

// The reward is the form's main stage. Hiding it also keeps it from covering the letters during
// play.
void TfrmABCKeyboard::ShowReward(bool shown) {
    rewardShown_ = shown;
    if (QWidget* widget = Flashbg->Widget()) {
        widget->setVisible(shown);
        if (shown)
            widget->raise();
    }
}

void TfrmABCKeyboard::Timer1Timer() {
    // The status line is redrawn only when Tick reports true, not on every 20-odd millisecond
    // frame.
    if (round_.Tick())
        lblstate->setText(round_.State());
    HideSpentBursts();
    ShowLetters();
}

// Polled on each Timer1 tick: a burst whose movie has stopped is hidden and its slot marked free.
void TfrmABCKeyboard::HideSpentBursts() {
    for (size_t i = 0; i < flashword.size(); ++i) {
        if (burstShown_[i] && !flashword[i]->IsPlaying()) {
            burstShown_[i] = false;
            if (QWidget* widget = flashword[i]->Widget())
                widget->hide();
        }
    }
}

// Only the first two stages are searched for an idle one. If both are playing, the last stage is
// reused even mid-play and restarted from frame 0.
void TfrmABCKeyboard::Burst(int left, int top) {
    size_t which = flashword.size() - 1;
    for (size_t i = 0; i + 1 < flashword.size(); ++i) {
        if (!flashword[i]->IsPlaying()) {
            which = i;
            break;
        }
    }
    Stage* stage = flashword[which];
    burstShown_[which] = true;
    if (QWidget* widget = stage->Widget()) {
        widget->move(left, top);
        widget->show();
        widget->raise();
    }
    stage->GotoFrame(0);
    stage->Play();
}

// Every effect uses the single SoundStream handle, which FormClose and the destructor free.
void TfrmABCKeyboard::EffectSound(const QString& name) {
    Sounds::Replace(program.audio(), SoundStream,
                    program.DataFile(QStringLiteral("Data/sndsoft/") + name));
}

// Ignored keys leave status and sound unchanged. A hit bursts at the position the round reports,
// then redraws with the knocked-out letter moved.
void TfrmABCKeyboard::FormKeyPress(QChar key) {
    const KeyboardRound::KeyOutcome outcome = round_.Key(key);
    if (outcome.result == KeyboardRound::KeyResult::Ignored)
        return;
    lblstate->setText(round_.State());
    if (outcome.result == KeyboardRound::KeyResult::Hit) {
        Burst(outcome.left, outcome.top);
        ShowLetters();
        EffectSound(QStringLiteral("ding.wav"));
    } else {
        EffectSound(QStringLiteral("wrong.WAV"));
    }
}

void TfrmABCKeyboard::Timer2Timer() {
    // The round ends only when CountDown reports true. Both timers stop, so the letters freeze
    // under the reward and the summary box.
    if (!round_.CountDown())
        return;
    Timer2.stop();
    Timer1.stop();
    ShowLetters();
    Flashbg->LoadMovie(program.ProgramFolder() + QStringLiteral("Data/systxt/good.swf"));
    ShowReward(true);
    program.dialogs().ShowMessage(this, MessageKind::Information, QStringLiteral("键盘练习提示！"),
                                  QStringLiteral("【 ") + cmb_timer->currentText() +
                                      QStringLiteral(" 】键盘字母的水平：\n\n") + round_.State());
}

void TfrmABCKeyboard::btnreturnClick() {
    Timer1.stop();
    Close();
}

// The form is always freed on close. Menu is a guarded pointer, so a menu already gone is simply
// not told.
void TfrmABCKeyboard::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    Timer1.stop();
    Timer2.stop();
    program.audio().StreamFree(SoundStream);
    SoundStream = 0;
    if (Menu)
        Menu->ExerciseClosed();
}

bool TfrmABCKeyboard::TakeKey(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        btnreturnClick();
        return true;
    }
    // Escape always closes, even on a control of the strip.
    const QString text = event->text();
    // Keys without a character (arrows, function keys, Tab) keep their usual
    // meaning for the strip; every character is the game's, so a space or
    // Enter never toggles a speed or presses "返回" by accident.
    if (text.isEmpty() || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return false;
    // A key that yields several characters is still swallowed but reaches no game logic.
    if (text.size() == 1)
        FormKeyPress(text.at(0));
    return true;
}

void TfrmABCKeyboard::keyPressEvent(QKeyEvent* event) {
    // While input is guarded, keys go to the base form untouched.
    if (InputGuarded() || !TakeKey(event))
        StageForm::keyPressEvent(event);
}

bool TfrmABCKeyboard::eventFilter(QObject* watched, QEvent* event) {
    // Catches key presses aimed at the strip's controls. Keys meant for the reward stage's widget
    // are left to the base filter.
    if (event->type() == QEvent::KeyPress && watched != Flashbg->Widget()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!InputGuarded() && TakeKey(key))
            return true;
    }
    return StageForm::eventFilter(watched, event);
}

} // namespace ludora
