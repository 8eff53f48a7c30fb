/*
 * Runs word learning around a side list of the word book. LoadWordList fills the list, and
 * lbListClick makes a selection current: it rebuilds the small word stage, sends the word, meaning
 * and sentences to the main movie, speaks the word and starts Timer4. Timer4 then speaks the
 * meaning and, under AutoPlay, steps to the next word. Commands from the movie arrive in
 * FlashbgFSCommand; they move through the list, open the practice windows, play the example
 * sentence or enter the speed view. In the speed view, Timer1 shows each word in turn at the
 * chosen pace and Timer2 drops it from above the panel; btnreturnClick leaves the view and
 * reselects the current word. Book, the list items and WordIndex share positions, so they must
 * change together.
 */
#include "activities/english/UKljdc.h"

#include "activities/english/SentenceMarks.h"
#include "activities/english/UBcgg.h"
#include "activities/english/UKllx.h"
#include "content/PlainFileName.h"
#include "controls/uIListControl.h"
#include "platform/Dialogs.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/RunTimeStage.h"
#include "shell/UMain.h"
#include "shell/USound.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

namespace ludora {
namespace {
const QString kRoot = QStringLiteral("_root");
const QString kCaption = QStringLiteral("快乐记单词");
const QString kSpeedCaption = QStringLiteral("单词速记");
const QString kBackdrop = QStringLiteral("Data/picture/ui/speed_night.svg");
// Height of the backdrop strip. PlaceControls gives Image1 this height and puts it directly above
// the bottom bar.
constexpr int kBackdropHeight = 400;
const QString kStepCaption = QStringLiteral("[ 快乐记单词 ] 说明！");
const QString kFirstWord = QStringLiteral("当前已经是第一个学习内容了！");
const QString kLastWord =
    QStringLiteral("已经是当前列表中最后一个学习内容，可以选择其它内容进行学习！");
const QString kBook = QStringLiteral("Data/XML/EngLish_Word_1.xml");
const QString kRecording = QStringLiteral("Data/systxt/sten.dat");
const QString kWordFolder = QStringLiteral("word");
// The hidden word list slides in only while the pointer is within this many pixels of the form's
// left edge.
constexpr int kRevealMargin = 10;
// Starting y of each speed-view word. It is the negative of the label's 151-pixel height, so the
// word begins just above the panel's top edge.
constexpr int kWordTop = -151;
// Pixels the word falls on each Timer2 tick.
constexpr int kDropStep = 30;
// Speed-view intervals in milliseconds, indexed by the combo entry: index 0 gives 2000, index 1
// gives 4000, and anything else gives 8000.
constexpr int kPaces[] = {2000, 4000, 8000};
} // namespace

Tfrmkljdc::Tfrmkljdc(Program& program_, StageForm* corner)
    : StageForm(program_, kCaption, QSize(787, 532), CloseAction::Free),
      lbList(new TIListBox(this)), pnldcsj(new QWidget(this)), Image1(new QLabel(pnldcsj)),
      lblword(new QLabel(pnldcsj)), cmbrate(new QComboBox(pnldcsj)),
      pnl_bottom(new QWidget(pnldcsj)), lblstate(new QLabel(pnl_bottom)),
      btnreturn(new QPushButton(QStringLiteral("返　回"), pnl_bottom)),
      Sentence(program_.audio(), this) {
    // Opener is a QPointer, so if the corner is destroyed first, FormClose sees null and skips the
    // flip.
    Opener = corner;
    lbList->setObjectName(QStringLiteral("lbList"));
    lbList->SetGUIStyle(lcgLowered);
    lbList->SetColor(QColor(80, 80, 80));
    lbList->setAccessibleName(QStringLiteral("单词列表"));
    QFont listFont(QStringLiteral("微软雅黑"));
    listFont.setPixelSize(16);
    lbList->setFont(listFont);
    // Rows taller than the text: big enough for a child's finger.
    lbList->SetAutoItemHeight(false);
    lbList->SetItemHeight(56);
    lbList->hide();
    connect(lbList, &TIListControl::Click, this, &Tfrmkljdc::lbListClick);

    pnldcsj->setObjectName(QStringLiteral("pnldcsj"));
    pnldcsj->setAutoFillBackground(true);
    pnldcsj->setStyleSheet(QStringLiteral("#pnldcsj { background: black; }"));
    pnldcsj->hide();
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblword->setObjectName(QStringLiteral("lblword"));
    lblword->setAlignment(Qt::AlignCenter);
    lblword->setWordWrap(true);
    lblword->setCursor(Qt::PointingHandCursor);
    lblword->setFocusPolicy(Qt::StrongFocus);
    lblword->setAccessibleName(QStringLiteral("再听一遍"));
    lblword->setStyleSheet(
        QStringLiteral("color: yellow; font-family: Arial; font-weight: bold; background: "
                       "transparent;"));
    // Clicks and keys on the word label reach eventFilter, which turns them into lblwordClick or a
    // return from the speed view.
    lblword->installEventFilter(this);
    cmbrate->setObjectName(QStringLiteral("cmbrate"));
    cmbrate->setAccessibleName(QStringLiteral("单词速度"));
    cmbrate->addItems({QStringLiteral("单词速度: 快"), QStringLiteral("单词速度: 中"),
                       QStringLiteral("单词速度: 慢")});
    cmbrate->setCurrentIndex(1);
    cmbrate->setStyleSheet(QStringLiteral(
        "QComboBox { color: #d7263d; background: white; border: 3px solid #ffb347;"
        " border-radius: 10px; padding: 4px 12px; font-size: 18px; font-weight: bold; }"
        "QComboBox::drop-down { border: none; background: transparent; width: 28px; }"));
    // Only user changes should reach cmbnumberChange. EnterSpeedView resets the index while the
    // combo's signals are blocked, and sets the interval itself.
    connect(cmbrate, &QComboBox::currentIndexChanged, this, [this] { cmbnumberChange(); });
    pnl_bottom->setObjectName(QStringLiteral("pnl_bottom"));
    pnl_bottom->setStyleSheet(QStringLiteral("#pnl_bottom { background: #808080; }"));
    pnl_bottom->setAutoFillBackground(true);
    lblstate->setObjectName(QStringLiteral("lblstate"));
    lblstate->setStyleSheet(QStringLiteral(
        "color: yellow; font-family: \"宋体\"; font-size: 16px; font-weight: bold;"));
    btnreturn->setObjectName(QStringLiteral("btnreturn"));
    btnreturn->setAccessibleName(QStringLiteral("返回"));
    btnreturn->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: #2f80ed; border-radius: 12px;"
                       " font-size: 20px; font-weight: bold; padding: 4px 18px; }"
                       "QPushButton:focus { border: 3px solid #ffd400; }"));
    connect(btnreturn, &QPushButton::clicked, this, &Tfrmkljdc::btnreturnClick);

    // Timer1's 4000 ms matches the middle pace selected by default. Timer2's 1 ms interval makes
    // the drop advance on nearly every turn of the event loop.
    Timer1.setInterval(4000);
    Timer2.setInterval(1);
    Timer4.setInterval(3500);
    connect(&Timer1, &QTimer::timeout, this, &Tfrmkljdc::Timer1Timer);
    connect(&Timer2, &QTimer::timeout, this, &Tfrmkljdc::Timer2Timer);
    connect(&Timer4, &QTimer::timeout, this, &Tfrmkljdc::Timer4Timer);

    // Mouse tracking sends moves over the main stage to eventFilter even when no button is held;
    // that is what lets PointerAt show the list.
    if (QWidget* stage = Flashbg->Widget()) {
        stage->setMouseTracking(true);
        stage->installEventFilter(this);
    }
}

Tfrmkljdc::~Tfrmkljdc() = default;

// List items carry four leading spaces of indent (see LoadWordList); trimming them gives back the
// bare word.
QString Tfrmkljdc::ItemText(int index) const {
    return lbList->Item(index).trimmed();
}

// Uses isHidden rather than isVisible, so the panel counts as shown even while the window itself
// is hidden.
bool Tfrmkljdc::SpeedView() const {
    return !pnldcsj->isHidden();
}

void Tfrmkljdc::FormShow() {
    // The movie is loaded first, so the first word that LoadWordList sends through lbListClick
    // reaches the new movie.
    LoadMovie(QStringLiteral("Data/DLL/SYS3.Dll"));
    ApplyScreenMode();
    LoadWordList();
    PlaceControls();
    PauseMusic();
    // AutoPlay starts off on every show; only the movie's btnauto command turns it on.
    AutoPlay = false;
    Flashbg->SetVariable(QStringLiteral("strsndpath"), QStringLiteral("file:///") +
                                                           program.ProgramFolderURL +
                                                           QStringLiteral("Data/sound/"));
    if (WordStage)
        WordStage->SetFocus();
    Flashbg->SetFocus();
}

void Tfrmkljdc::LoadWordList() {
    // A step pending from the list before must not move the new one on.
    Timer4.stop();
    Timer4Tag = 0;
    // An empty book leaves the list empty, and then no word is selected, sent or spoken.
    Book = ReadWordBook(program.DataFile(kBook));
    QStringList items;
    for (const WordEntry& e : Book)
        items.append(QStringLiteral("    ") + e.english);
    lbList->Items().Assign(items);
    WordIndex = 0;
    if (!Book.isEmpty()) {
        // lbListClick is called directly after selecting index 0, so the first word is sent and
        // spoken on load.
        lbList->SetItemIndex(0);
        lbListClick();
    }
}

void Tfrmkljdc::PlaceControls() {
    // The list is never taller than the main window's client area or this form's own client area.
    const int height = program.frmMain ? program.frmMain->ClientHeight() : ClientHeight();
    lbList->setGeometry(-1, 0, 137, qMin(height, ClientHeight()));
    pnldcsj->setGeometry(rect());
    // The bottom bar is the last 57 pixels of the panel. The backdrop position and the word's
    // landing point are measured from it.
    pnl_bottom->setGeometry(0, pnldcsj->height() - 57, pnldcsj->width(), 57);
    lblstate->setGeometry(16, 0, pnl_bottom->width() - 200, 57);
    btnreturn->setFixedSize(130, 44);
    btnreturn->move(pnl_bottom->width() - btnreturn->width() - 25, 6);
    cmbrate->setFixedSize(190, 40);
    cmbrate->move(pnldcsj->width() - cmbrate->width() - 25, 10);
    // Keeps the label's current y, so a resize does not move a word that is in mid-drop.
    lblword->setGeometry(0, lblword->y(), pnldcsj->width(), 151);
    Image1->setGeometry(0, pnl_bottom->y() - kBackdropHeight, pnldcsj->width(), kBackdropHeight);
    // The backdrop is drawn only while the speed view is showing; btnreturnClick clears it and
    // EnterSpeedView draws it again.
    if (SpeedView())
        DrawBackdrop();
    if (WordStage)
        if (QWidget* w = WordStage->Widget())
            w->setGeometry(ScaleControl(18, 155, 315, 227));
}

void Tfrmkljdc::resizeEvent(QResizeEvent* event) {
    StageForm::resizeEvent(event);
    PlaceControls();
}

void Tfrmkljdc::RemoveWordStage() {
    // The word stage may be the one whose command got us here.
    FreeRunTimeStage(WordStage, this);
    WordStage = nullptr;
}

void Tfrmkljdc::SpeakWord(const QString& text) {
    // The word and the meaning are file names: one that could leave its
    // folder, or none at all, is not spoken.
    if (PlainFileName(text))
        program.sounds().PlayEffect(text, kWordFolder);
}

void Tfrmkljdc::SendWord() {
    // All the word variables are set before frame 0 is called, so the movie reads the new values.
    // str_cur counts from 1: WordIndex 2 in a list of 10 gives 第3词，共10词.
    Flashbg->SetVariable(QStringLiteral("ichoise"), QStringLiteral("1"));
    Flashbg->SetVariable(QStringLiteral("txt_English"), CurWord);
    Flashbg->SetVariable(QStringLiteral("txt_Chinese"), CurChinese);
    Flashbg->SetVariable(QStringLiteral("txt_English_juzi"), CurEngSentence);
    Flashbg->SetVariable(QStringLiteral("txt_Chinese_juzi"), CurChSentence);
    Flashbg->SetVariable(
        QStringLiteral("str_cur"),
        QStringLiteral("第%1词，共%2词").arg(WordIndex + 1).arg(lbList->GetCount()));
    Flashbg->TCallFrame(kRoot, 0);
}

void Tfrmkljdc::SendTitle() {
    Flashbg->SetVariable(QStringLiteral("str_biaoti"), ItemText(WordIndex));
    Flashbg->TCallFrame(kRoot, 0);
}

void Tfrmkljdc::lbListClick() {
    Sentence.Stop();
    const int i = lbList->ItemIndex();
    // Entries are taken by their place: a word listed twice shows its own.
    if (i < 0 || i >= Book.size())
        return;
    WordIndex = i;
    const WordEntry& entry = Book[i];
    CurWord = ItemText(i);
    CurWordMovieName = WordMovieName(CurWord);

    // The old word stage is freed and a fresh one is made for every selection, so each word's
    // movie starts on a new stage.
    RemoveWordStage();
    Stage* stage = CreateRunTimeStage(*this, this);
    WordStage = stage;
    stage->SetBackgroundColor(QColor(0xff, 0xfd, 0xf6));
    if (QWidget* w = stage->Widget()) {
        w->raise();
        w->setCursor(Qt::PointingHandCursor);
        w->setGeometry(ScaleControl(18, 155, 315, 227));
    }
    // Stacking order: the word stage at the bottom, the list above it, and the speed panel above
    // both when it is showing.
    lbList->raise();
    if (SpeedView())
        pnldcsj->raise();
    stage->SetFocus();
    // The movie name comes from the word, so it is checked as a plain file name before it is
    // joined into a path.
    if (PlainFileName(CurWordMovieName))
        stage->LoadMovie(program.DataFile(QStringLiteral("Data/sound/EngLish/") + CurWordMovieName +
                                          QStringLiteral(".mp3")));

    CurChinese = entry.chinese;
    CurEngSentence = entry.engJuzi;
    CurChSentence = entry.chJuzi;
    SendWord();
    SpeakWord(CurWord);
    // Restarting Timer4 in phase 0 means the meaning is spoken one interval (3500 ms) after the
    // word.
    Timer4Tag = 0;
    Timer4.start();
    SentenceFrom = entry.sentenceFrom;
    SentenceTo = entry.sentenceTo;
}

void Tfrmkljdc::StepBox(const QString& text) {
    program.dialogs().ShowMessage(this, MessageKind::Warning, kStepCaption, text);
}

// prior and next move WordIndex one step and reselect. At either end, a notice is shown and
// nothing changes. Any other key reselects the current index.
void Tfrmkljdc::Getrec(const QString& strkey) {
    const int count = lbList->GetCount();
    if (count == 0)
        return;
    if (strkey == QLatin1String("prior")) {
        if (WordIndex <= 0) {
            StepBox(kFirstWord);
            return;
        }
        --WordIndex;
    } else if (strkey == QLatin1String("next")) {
        if (WordIndex + 1 >= count) {
            StepBox(kLastWord);
            return;
        }
        ++WordIndex;
    }
    // Keeps the index inside the list. For example, with 5 words and WordIndex 7, the index
    // becomes 4.
    WordIndex = qBound(0, WordIndex, count - 1);
    lbList->SetItemIndex(WordIndex);
    lbListClick();
    // SendTitle runs after lbListClick, so the title's frame call comes after the word's frame
    // call.
    SendTitle();
}

// Phase 0 speaks the meaning. Under AutoPlay it moves to phase 1 and leaves the timer running, so
// the next word comes one more interval later; without AutoPlay it stops the timer. Phase 1 stops
// the timer and advances, and the lbListClick it calls restarts Timer4 in phase 0.
void Tfrmkljdc::Timer4Timer() {
    if (Timer4Tag == 0) {
        SpeakWord(CurChinese);
        if (AutoPlay)
            Timer4Tag = 1;
        else
            Timer4.stop();
        return;
    }
    Timer4.stop();
    // Between the two ticks, AutoPlay may have been turned off, the window may be closing, or the
    // list may be empty.
    if (!AutoPlay || Closing() || lbList->GetCount() == 0)
        return;
    // At the last word the walk ends with a notice; the timer is already stopped at this point.
    if (WordIndex + 1 >= lbList->GetCount()) {
        StepBox(kLastWord);
        return;
    }
    ++WordIndex;
    lbList->SetItemIndex(WordIndex);
    lbListClick();
    SendTitle();
}

void Tfrmkljdc::lblsnd_click() {
    // A start mark with no colon, or with a colon at position 0, means the word has no sentence,
    // so any sentence still playing is stopped.
    if (SentenceFrom.indexOf(u':') < 1) {
        Sentence.Stop();
        return;
    }
    const std::optional<double> from = ParseSentenceMark(SentenceFrom);
    const std::optional<double> to = ParseSentenceMark(SentenceTo);
    // If either mark does not parse, or the span has zero length, nothing new is played.
    if (!from || !to || *from == *to)
        return;
    Sentence.SentenceOpen(program.DataFile(kRecording), *from, *to);
}

void Tfrmkljdc::DrawBackdrop() {
    const QSize size = Image1->size();
    const qreal ratio = devicePixelRatioF();
    // Skips the redraw when the strip is empty or the pixmap already matches its size in device
    // pixels. For example, a 787×400 strip at ratio 2 needs a 1574×800 pixmap.
    if (size.isEmpty() || Image1->pixmap().size() == size * ratio)
        return;
    // Covers the strip, cut from the sides and kept on the ground line; a
    // missing or broken file leaves the black panel.
    const QString file = program.DataFile(kBackdrop);
    QSvgRenderer art;
    if (!QFileInfo::exists(file) || !art.load(file)) {
        Image1->clear();
        return;
    }
    const QSizeF natural = art.defaultSize();
    // The larger of the two scale factors makes the art cover the whole strip, so it overflows on
    // the other axis. For example, 800×400 art in a 787×400 strip scales by 1.0, and 6.5 pixels
    // are cut from each side.
    const qreal scale = qMax(size.width() / natural.width(), size.height() / natural.height());
    const QSizeF drawn = natural * scale;
    // The pixmap is sized in device pixels and tagged with the ratio, so it is painted in logical
    // coordinates and stays sharp.
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::black);
    QPainter painter(&pixmap);
    art.render(
        &painter,
        QRectF(QPointF((size.width() - drawn.width()) / 2, size.height() - drawn.height()), drawn));
    // The cut top fades into the black panel above it.
    QLinearGradient fade(0, 0, 0, size.height() / 3.0);
    fade.setColorAt(0, Qt::black);
    fade.setColorAt(1, Qt::transparent);
    painter.fillRect(QRect(QPoint(0, 0), size), fade);
    painter.end();
    Image1->setPixmap(pixmap);
}

void Tfrmkljdc::EnterSpeedView() {
    if (Book.isEmpty()) {
        // Nothing to drop in: the view would only ask "again?" for ever.
        program.dialogs().ShowMessage(
            this, MessageKind::Information, kSpeedCaption,
            QStringLiteral("单词本里还没有单词，请爸爸妈妈帮忙看一看吧！"));
        return;
    }
    // AutoPlay, the meaning timer and the sentence are stopped, so nothing from the word view
    // speaks over the dropping words.
    AutoPlay = false;
    Timer4.stop();
    Sentence.Stop();
    pnldcsj->raise();
    pnldcsj->show();
    DrawBackdrop();
    // The interval is reset to the middle pace to match the combo, which is reset below under a
    // QSignalBlocker so that cmbnumberChange does not run.
    Timer1.setInterval(4000);
    Timer1Tag = 0;
    Timer1.start();
    // The word stage is freed while the panel covers it; the lbListClick in btnreturnClick makes a
    // new one.
    RemoveWordStage();
    setWindowTitle(kSpeedCaption);
    {
        const QSignalBlocker quiet(cmbrate);
        cmbrate->setCurrentIndex(1);
    }
    QFont font = lblword->font();
    // Pixel size 25 marks the intro text. Timer1Timer checks for it so that it switches to the
    // 80-pixel word font only once.
    font.setPixelSize(25);
    lblword->setFont(font);
    lblword->setText(QStringLiteral("即将开始单词快速学习！\n\n右上方列表项可调节单词速度！"));
    // Centres the intro text vertically, 10 pixels below the middle.
    lblword->move(0, pnldcsj->height() / 2 - lblword->height() / 2 + 10);
    lblstate->setText(
        QStringLiteral("单词类别为：《学前单词 1 》，单词总量：%1").arg(lbList->GetCount()));
    lblword->setFocus();
}

// Each tick shows the word at Timer1Tag and then increments it, so the tick after the last word
// finds Timer1Tag == n and asks whether to start again. The first word appears one full interval
// after the view opens.
void Tfrmkljdc::Timer1Timer() {
    const int n = lbList->GetCount();
    // With no words, the tick leaves the speed view at once.
    if (n == 0) {
        Timer1.stop();
        btnreturnClick();
        return;
    }
    if (Timer1Tag >= n) {
        Timer1.stop();
        if (AskOkCancel(
                program.dialogs(), this, QStringLiteral("单词速记学习完毕！"),
                QStringLiteral(
                    "本类中的单词已经全部学习完毕，您是否要重新进行单词速记学习呢？\n\n"
                    "点击确定，将重新开始单词速记的学习，点击取消，将返回单词学习界面。"))) {
            // Starting again resets the index and restarts Timer1, so the first word returns one
            // interval later.
            Timer1Tag = 0;
            Timer1.start();
        } else {
            btnreturnClick();
        }
        return;
    }
    if (lblword->font().pixelSize() == 25) {
        QFont font = lblword->font();
        font.setPixelSize(80);
        lblword->setFont(font);
    }
    // Each word restarts above the panel, and Timer2 drops it from there.
    lblword->move(0, kWordTop);
    Timer2.start();
    const QString word = ItemText(Timer1Tag);
    lblword->setText(word);
    lblword->setAccessibleDescription(word);
    lblstate->setText(QStringLiteral("当前词是第%1个，单词总量：%2").arg(Timer1Tag + 1).arg(n));
    SpeakWord(word);
    ++Timer1Tag;
}

void Tfrmkljdc::Timer2Timer() {
    // Landing y: the panel's middle, raised by the bottom bar's height and by half the label's
    // height. A 532-high panel with a 57 bar and a 151 label gives 266 − 57 − 75 = 134, reached
    // from −151 in ten steps, the last one clamped.
    const int target = pnldcsj->height() / 2 - pnl_bottom->height() - lblword->height() / 2;
    if (lblword->y() < target)
        lblword->move(0, qMin(target, lblword->y() + kDropStep));
    else
        Timer2.stop();
}

void Tfrmkljdc::cmbnumberChange() {
    const int i = cmbrate->currentIndex();
    // Entries 0 and 1 map to their own pace; entry 2, and the −1 of an empty combo, fall back to
    // the slowest pace.
    Timer1.setInterval(i >= 0 && i < 2 ? kPaces[i] : kPaces[2]);
}

void Tfrmkljdc::lblwordClick() {
    // Timer1Tag has already moved past the word on screen, so that word is at Timer1Tag − 1.
    // Before the first word appears, nothing is spoken.
    if (Timer1Tag > 0)
        SpeakWord(ItemText(Timer1Tag - 1));
}

// Leaves the speed view. It stops the speech and both speed timers, frees the backdrop pixmap, and
// reselects the current word, which rebuilds the word stage and speaks the word.
void Tfrmkljdc::btnreturnClick() {
    pnldcsj->hide();
    Image1->clear();
    program.sounds().StopEffect();
    Timer1.stop();
    Timer2.stop();
    lbListClick();
    setWindowTitle(kCaption);
    Flashbg->SetFocus();
}

// x is in this form's client coordinates. Once the pointer moves right of the margin, the list
// hides again.
void Tfrmkljdc::PointerAt(int x) {
    if (x < kRevealMargin) {
        lbList->show();
        lbList->raise();
        lbList->setFocus();
    } else if (!lbList->isHidden()) {
        lbList->hide();
    }
}

bool Tfrmkljdc::eventFilter(QObject* watched, QEvent* event) {
    // Either stage may be absent; a null widget then never equals watched.
    QWidget* word = WordStage ? WordStage->Widget() : nullptr;
    QWidget* stage = Flashbg ? Flashbg->Widget() : nullptr;
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseMove && watched && (watched == stage || watched == word)) {
        auto* widget = static_cast<QWidget*>(watched);
        // Adds the watched widget's own x, so a position inside the word stage becomes the client
        // x that PointerAt expects.
        PointerAt(widget->x() + static_cast<QMouseEvent*>(event)->position().toPoint().x());
    } else if (type == QEvent::MouseButtonPress && watched && watched == word &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !InputGuarded()) {
        SpeakWord(CurWord);
        WordStage->SetFocus();
    } else if (watched == lblword && !InputGuarded()) {
        if (type == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            lblwordClick();
        } else if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Space, Return and Enter are consumed, so the label acts like a button from the
            // keyboard; Escape leaves the speed view.
            if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
                lblwordClick();
                return true;
            }
            if (key == Qt::Key_Escape) {
                btnreturnClick();
                return true;
            }
        }
    }
    return StageForm::eventFilter(watched, event);
}

void Tfrmkljdc::closeEvent(QCloseEvent* event) {
    if (SpeedView()) {
        // Closing the speed view goes back to the words, not out.
        event->ignore();
        btnreturnClick();
        return;
    }
    StageForm::closeEvent(event);
}

// Always frees the window. It stops every timer and the sentence, resumes the music paused in
// FormShow, and flips the corner back if it still exists.
void Tfrmkljdc::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    AutoPlay = false;
    Timer1.stop();
    Timer2.stop();
    Timer4.stop();
    ResumeMusic();
    Sentence.Stop();
    if (WordStage)
        WordStage->LoadMovie(program.DataFile(QStringLiteral("Data/systxt/key.swf")));
    LoadPlaceholder();
    RemoveWordStage();
    if (Opener)
        Opener->FlipOffScreen();
}

void Tfrmkljdc::FlashbgFSCommand(const QString& command, const QString& args) {
    if (command == QLatin1String("btnexit")) {
        AutoPlay = false;
        Close();
    } else if (command == QLatin1String("btnprev")) {
        Getrec(QStringLiteral("prior"));
    } else if (command == QLatin1String("btnnext")) {
        Getrec(QStringLiteral("next"));
    } else if (command == QLatin1String("btnkllx")) {
        AutoPlay = false;
        // The practice window is made for this book, and the word stage is freed while it is open;
        // the Closed connection calls lbListClick, which makes the stage again.
        auto* practice = CreateForm<Tfrmkllx>(program, this, QStringLiteral("EngLish_Word_1"));
        // Coming back shows the current word again, which makes its stage anew.
        connect(practice, &StageForm::Closed, this, &Tfrmkljdc::lbListClick);
        OpenWindow(practice);
        RemoveWordStage();
    } else if (command == QLatin1String("btnbcgg")) {
        AutoPlay = false;
        // No Closed connection is made here, so the word stage returns only with the next
        // selection.
        OpenWindow(CreateForm<Tfrmbcgg>(program, this));
        RemoveWordStage();
    } else if (command == QLatin1String("btnmulu")) {
        if (QWidget* stage = Flashbg->Widget())
            stage->raise();
        lbList->raise();
    } else if (command == QLatin1String("btnauto")) {
        // Only the argument 1 turns the walk on. Turning it on reselects the current word, which
        // restarts Timer4 in phase 0.
        AutoPlay = args == QLatin1String("1");
        if (AutoPlay)
            lbListClick();
    } else if (command == QLatin1String("btnjuzi")) {
        lblsnd_click();
    } else if (command == QLatin1String("btndcsj")) {
        EnterSpeedView();
    } else if (command == QLatin1String("choicebook")) {
        lbListClick();
    }
}

} // namespace ludora
