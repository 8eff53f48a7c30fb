/*
 * Runs the letter listening game. Each question draws a LetterQuestion, speaks the letter and
 * scatters four balloon buttons near the top. Timer1 drifts them down one pixel every 10 ms, and a
 * question that reaches the bottom strip counts as wrong. A right click shows the burst, parks the
 * balloons above view and asks the next question after 400 ms. A wrong click leaves only the right
 * balloon, stops the drift and asks the next question after one second. pausing_ blocks further
 * clicks until the next question.
 */
#include "activities/english/UABCGame.h"

#include "activities/english/UKxxzm.h"
#include "platform/Random.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/RunTimeStage.h"
#include "shell/USound.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>

#include <algorithm>

namespace ludora {
namespace {

// The height the 96-pixel balloon size is scaled from, so taller windows get bigger balloons.
constexpr int kDesignHeight = 447;
constexpr int kStripHeight = 57;
constexpr QSize kBurstSize(178, 152);

// The balloon every letter rides on, drawn by code.
QPixmap Balloon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(size * 0.06, size * 0.04, size * 0.88, size * 0.88);
    QRadialGradient fill(body.center() - QPointF(size * 0.15, size * 0.18), size * 0.6);
    fill.setColorAt(0, QColor("#fff6c2"));
    fill.setColorAt(1, QColor("#ffd23f"));
    p.setBrush(fill);
    p.setPen(QPen(QColor("#ff9f1c"), std::max(2.0, size * 0.04)));
    p.drawEllipse(body);
    return pixmap;
}

} // namespace

Tfrmabcgame::Tfrmabcgame(Program& program_, Tfrmkxxzm* menu)
    : StageForm(program_, QStringLiteral("开心学字母——听读音选字母"), QSize(760, 447),
                CloseAction::Free),
      Menu(menu) {
    QPalette sky = palette();
    sky.setColor(QPalette::Window, QColor("#8fd3ff"));
    setPalette(sky);
    // Creates the pictures "imga".."imgd" and buttons "lbla".."lbld"; each button passes its slot
    // index to lblaClick.
    static const char* const names[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i) {
        img[i] = new QLabel(this);
        img[i]->setObjectName(QStringLiteral("img") + QLatin1String(names[i]));
        // The balloon ignores the mouse, so clicks reach the button drawn over it.
        img[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        img[i]->hide();
        lbl[i] = new QPushButton(this);
        lbl[i]->setObjectName(QStringLiteral("lbl") + QLatin1String(names[i]));
        lbl[i]->setCursor(Qt::PointingHandCursor);
        lbl[i]->setFlat(true);
        lbl[i]->hide();
        connect(lbl[i], &QPushButton::clicked, this, [this, i] { lblaClick(i); });
    }
    pnlbottom = new QWidget(this);
    pnlbottom->setAutoFillBackground(true);
    QPalette grey = pnlbottom->palette();
    grey.setColor(QPalette::Window, QColor(82, 82, 82));
    grey.setColor(QPalette::WindowText, Qt::yellow);
    pnlbottom->setPalette(grey);
    lblstate = new QLabel(pnlbottom);
    lblstate->setObjectName(QStringLiteral("lblstate"));
    QFont stateFont(QStringLiteral("宋体"));
    stateFont.setPixelSize(18);
    lblstate->setFont(stateFont);
    btnreturn = new QPushButton(QStringLiteral("返　回"), pnlbottom);
    btnreturn->setObjectName(QStringLiteral("btnreturn"));
    btnreturn->setStyleSheet(
        QStringLiteral("QPushButton { background: #ef476f; color: white; border-radius: 10px;"
                       " font-size: 20px; padding: 4px 18px; }"
                       "QPushButton:focus { border: 3px solid white; }"));
    connect(btnreturn, &QPushButton::clicked, this, [this] { btnreturnClick(); });

    Timer1.setInterval(10);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer2.setInterval(1000);
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    tmrok.setInterval(400);
    connect(&tmrok, &QTimer::timeout, this, [this] { tmrokTimer(); });
}

void Tfrmabcgame::FormCreate() {
    flashword = CreateRunTimeStage(*this, this);
    flashword->LoadMovie(program.ProgramFolder() + QStringLiteral("Data/systxt/lose.txt"));
    if (QWidget* widget = flashword->Widget()) {
        // The burst never blocks a click on the letters beneath it.
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget->resize(kBurstSize);
    }
    ShowBurst(false);
    ApplyScreenMode();
}

void Tfrmabcgame::resizeEvent(QResizeEvent* event) {
    StageForm::resizeEvent(event);
    // The guard skips resizes that arrive before the strip exists.
    if (pnlbottom)
        Layout();
}

void Tfrmabcgame::Layout() {
    const int w = ClientWidth();
    const int h = ClientHeight();
    // Height 894 gives 96 * 894 / 447 = 192; never below 96.
    pictureSize_ = std::max(96, 96 * h / kDesignHeight);
    const QPixmap balloon = Balloon(pictureSize_);
    QFont letterFont(QStringLiteral("Arial"));
    // The letter scales with the balloon: 56 px at size 96, 112 at 192.
    letterFont.setPixelSize(56 * pictureSize_ / 96);
    letterFont.setBold(true);
    const int first = w / 4 - pictureSize_ / 2;
    // Width 760 with size 96 gives lefts 142, 268, 394 and 522: the first at w/4 minus half a
    // balloon, two steps of w/6, the last at 3w/4 minus half.
    const int lefts[4] = {first, w / 6 + first, w / 6 + w / 6 + first,
                          (w / 4) * 3 - pictureSize_ / 2};
    for (int i = 0; i < 4; ++i) {
        img[i]->setPixmap(balloon);
        // Keeps each balloon's current top, so a resize mid-drift changes only its left and size.
        img[i]->setGeometry(lefts[i], img[i]->y(), pictureSize_, pictureSize_);
        lbl[i]->setFont(letterFont);
        lbl[i]->setStyleSheet(QStringLiteral(
            "QPushButton { color: black; background: transparent; border: none; }"
            "QPushButton:focus { border: 4px solid #3b2a1a; border-radius: 14px; }"));
        lbl[i]->setGeometry(lefts[i], img[i]->y(), pictureSize_, pictureSize_);
    }
    pnlbottom->setGeometry(0, h - kStripHeight, w, kStripHeight);
    btnreturn->resize(120, 42);
    btnreturn->move(w - btnreturn->width() - 25, (kStripHeight - 42) / 2);
    // The status label ends 10 pixels before the return button.
    lblstate->setGeometry(20, 0, std::max(0, btnreturn->x() - 30), kStripHeight);
}

void Tfrmabcgame::SetTop(int slot, int top) {
    img[slot]->move(img[slot]->x(), top);
    lbl[slot]->move(lbl[slot]->x(), top);
}

void Tfrmabcgame::FormShow() {
    Layout();
    // Counters start over each time the window is shown.
    LettersDone = LettersWrong = LettersRight = 0;
    QuizLetter.clear();
    lblstate->setText(QStringLiteral("根据对应的发音，用鼠标选择相应的字母！"));
    program.random().Randomize();
    NewLetterQuestion();
    Timer1.start();
}

void Tfrmabcgame::ScatterPictures() {
    // Tops fall in -30..49, so the four balloons start at uneven heights.
    for (int i = 0; i < 4; ++i)
        SetTop(i, program.random().draw(-30, 50));
}

void Tfrmabcgame::ShowBurst(bool shown) {
    burstShown_ = shown;
    if (QWidget* widget = flashword ? flashword->Widget() : nullptr) {
        widget->setVisible(shown);
        if (shown)
            widget->raise();
    }
}

void Tfrmabcgame::NewLetterQuestion() {
    // The burst of the last answer goes, so it covers no letter of this one.
    ShowBurst(false);
    ScatterPictures();
    question_ = LetterQuestion::Draw(program.random());
    QuizLetter = question_.Spoken();
    // The letter's sound is looked up by its small letter in the "word" folder.
    program.sounds().PlayEffect(QuizLetter.toLower(), QStringLiteral("word"));
    for (int i = 0; i < 4; ++i) {
        lbl[i]->setText(question_.Letter(i));
        lbl[i]->setAccessibleName(question_.Letter(i));
        // Tag marks the right slot with 1, the others with 0.
        Tag[i] = i == question_.answerSlot ? 1 : 0;
        img[i]->show();
        lbl[i]->show();
        lbl[i]->raise();
    }
    pausing_ = false;
    Timer1.start();
}

QString Tfrmabcgame::StatusLine() const {
    return QStringLiteral("已经做了[%1]个字母的练习，做对[%2]题，做错[%3]")
        .arg(LettersDone)
        .arg(LettersRight)
        .arg(LettersWrong);
}

void Tfrmabcgame::Timer1Timer() {
    // ">=": a window made smaller mid-drift must still end the question.
    if (img[3]->y() >= pnlbottom->y()) {
        ++LettersDone;
        ++LettersWrong;
        lblstate->setText(StatusLine());
        NewLetterQuestion();
        return;
    }
    for (int i = 0; i < 4; ++i)
        SetTop(i, img[i]->y() + 1);
}

void Tfrmabcgame::lblaClick(int slot) {
    // Ignores clicks while paused, out of range or on hidden buttons, so each question counts
    // once.
    if (pausing_ || slot < 0 || slot > 3 || lbl[slot]->isHidden())
        return;
    pausing_ = true;
    ++LettersDone;
    if (Tag[slot] == 1) {
        ++LettersRight;
        lblstate->setText(StatusLine());
        if (QWidget* widget = flashword->Widget())
            widget->move(lbl[slot]->pos());
        ShowBurst(true);
        flashword->GotoFrame(0);
        flashword->Play();
        program.sounds().PlayEffect(QStringLiteral("ding"), QStringLiteral("bguse"));
        for (int i = 0; i < 4; ++i)
            SetTop(i, -200);
        tmrok.start();
    } else {
        ++LettersWrong;
        lblstate->setText(StatusLine());
        program.sounds().PlayEffect(QStringLiteral("wrong"), QStringLiteral("bguse"));
        for (int i = 0; i < 4; ++i) {
            const bool keep = Tag[i] == 1;
            img[i]->setVisible(keep);
            lbl[i]->setVisible(keep);
        }
        // The drift stops so the right balloon stays still for its one second.
        Timer1.stop();
        Timer2.start();
    }
}

void Tfrmabcgame::tmrokTimer() {
    tmrok.stop();
    NewLetterQuestion();
}

void Tfrmabcgame::Timer2Timer() {
    Timer2.stop();
    NewLetterQuestion();
    Timer1.start();
}

void Tfrmabcgame::btnreturnClick() {
    Close();
}

void Tfrmabcgame::FormClose(CloseAction& action) {
    // Freed on close. All three timers and the effect sound stop so nothing fires or plays
    // afterwards, and happy letters is told the exercise ended.
    action = CloseAction::Free;
    Timer1.stop();
    Timer2.stop();
    tmrok.stop();
    program.sounds().StopEffect();
    if (Menu)
        Menu->ExerciseClosed();
}

} // namespace ludora
