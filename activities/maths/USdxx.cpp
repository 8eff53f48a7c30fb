/*
 * Runs the number learning window, a stage movie whose commands lead to drills and to four lesson
 * movies. Chuti makes each drill, and ShowQuestion or ShowNumberQuestion copies it to stage
 * variables. A right answer in the counting or number drill starts a 1.5 s single-shot timer whose
 * handler asks again. The comprehensive practice asks its next question at once. PlayLesson opens
 * a second stage beside a side panel of lesson buttons, which is laid out again on each resize
 * while it is shown.
 */
#include "activities/maths/USdxx.h"

#include "activities/maths/Cheer.h"
#include "platform/Random.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/USound.h"

#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace ludora {
namespace {
const QString kRoot = QStringLiteral("_root");
const QString kTitles = QStringLiteral("biaoti");

// The comprehensive practice's draw: six in sixteen compare, three sequence,
// six counting; the sixteenth value is drawn again so a right answer always
// brings a question.
int ComprehensiveFrame(Random& random) {
    // The loop repeats only on 15. For example, draw 9 gives frame 27, 13 gives 29 and 5 gives 31,
    // so compare, sequence and counting get 6, 3 and 6 of every 15 accepted draws.
    for (;;) {
        switch (random.draw(16)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 7:
        case 9:
            return 27;
        case 4:
        case 10:
        case 13:
            return 29;
        case 15:
            continue;
        default:
            return 31;
        }
    }
}

bool IsSpokenNumber(const QString& text) {
    // Accepts 0 to 100 written without leading zeros: "7", "42" and "100" pass, while "007", "101"
    // and "-1" fail.
    static const QRegularExpression number(QStringLiteral("^(0|[1-9][0-9]?|100)$"));
    return number.match(text).hasMatch();
}
} // namespace

Tfrmsdxx::Tfrmsdxx(Program& program_, StageForm* park)
    : ParkActivity(program_, QStringLiteral("数的学习"), QSize(794, 471), park,
                   QStringLiteral("Data/DLL/BAS10.dll")),
      Chuti(program_.random(), program_.ProgramFolderURL) {
    tim_xueshuzi.setInterval(1500);
    tim_100rz.setInterval(1500);
    connect(&tim_xueshuzi, &QTimer::timeout, this, [this] { tim_xueshuziTimer(); });
    connect(&tim_100rz, &QTimer::timeout, this, [this] { tim_100rzTimer(); });

    pnl_dh = new QWidget(this);
    pnl_dh->setObjectName(QStringLiteral("pnl_dh"));
    // Lets the style sheet's background paint on this plain QWidget.
    pnl_dh->setAttribute(Qt::WA_StyledBackground);
    pnl_dh->setStyleSheet(
        QStringLiteral("#pnl_dh { background: #1d3557; }"
                       "QPushButton { background: #ffb703; color: #1d3557; border-radius: 14px;"
                       " font-size: 22px; font-weight: bold; padding: 10px; min-height: 48px; }"
                       "QPushButton:focus { border: 4px solid #ffffff; }"
                       "QPushButton#btnclose { background: #e63946; color: white; }"));
    auto* layout = new QVBoxLayout(pnl_dh);
    layout->setContentsMargins(10, 14, 10, 14);
    layout->setSpacing(12);
    // The object names of the four lesson buttons, in the order of Lessons(). The loop indexes
    // both lists, so they must stay the same length.
    const QStringList names{QStringLiteral("btn_shushu1"), QStringLiteral("btn_shushu2"),
                            QStringLiteral("btn_shushu3"), QStringLiteral("btn_shushu4")};
    for (int i = 0; i < Lessons().size(); ++i) {
        auto* button = new QPushButton(Lessons().at(i), pnl_dh);
        button->setObjectName(names.at(i));
        button->setAccessibleName(Lessons().at(i));
        // Each button captures its index and plays that lesson by name, through the same checks as
        // the movie's lesson doors.
        connect(button, &QPushButton::clicked, this, [this, i] { PlayLesson(Lessons().at(i)); });
        layout->addWidget(button);
    }
    layout->addStretch();
    auto* again = new QPushButton(QStringLiteral("再学一次"), pnl_dh);
    again->setObjectName(QStringLiteral("bPlay"));
    again->setAccessibleName(again->text());
    // Replays LessonName through PlayLesson, so a name outside the four lessons plays nothing.
    connect(again, &QPushButton::clicked, this, [this] { PlayLesson(LessonName); });
    layout->addWidget(again);
    auto* close = new QPushButton(QStringLiteral("退    出"), pnl_dh);
    close->setObjectName(QStringLiteral("btnclose"));
    close->setAccessibleName(QStringLiteral("退出"));
    connect(close, &QPushButton::clicked, this, [this] { Close(); });
    layout->addWidget(close);
    pnl_dh->hide();
}

Tfrmsdxx::~Tfrmsdxx() = default;

const QStringList& Tfrmsdxx::Lessons() {
    static const QStringList lessons{QStringLiteral("比多少"), QStringLiteral("认识大小"),
                                     QStringLiteral("比较大小"), QStringLiteral("大小排队")};
    return lessons;
}

void Tfrmsdxx::FormCreate() {
    ParkActivity::FormCreate();
    // Set after the base has loaded the movie, so the variable reaches the loaded stage.
    Flashbg->SetVariable(QStringLiteral("bmyself"), QStringLiteral("0"));
}

void Tfrmsdxx::Stopping() {
    tim_xueshuzi.stop();
    tim_100rz.stop();
}

void Tfrmsdxx::FlashbgFSCommand(const QString& command, const QString& args) {
    if (command == QLatin1String("btnexit")) {
        Close();
    } else if (command == QLatin1String("btn_wrong")) {
        // A wrong click only plays think-again; no new question is drawn, so the child tries the
        // same one again.
        PlayThinkAgain(program);
    } else if (command == QLatin1String("btn_biaoti")) {
        PlayTitle();
    } else if (command == QLatin1String("btnright")) {
        PlayPraise(program);
        tim_xueshuzi.start();
    } else if (command == QLatin1String("btnright_100")) {
        PlayPraise(program);
        tim_100rz.start();
    } else if (command == QLatin1String("btn_lian_100")) {
        ShowNumberQuestion();
    } else if (command == QLatin1String("btn_lian_xueshuzi")) {
        ShowQuestion(23);
    } else if (command == QLatin1String("speak")) {
        // The argument names a sound file: only the spoken numbers are played.
        if (IsSpokenNumber(args))
            program.sounds().PlayEffect(args, QStringLiteral("Number"));
    } else if (command == QLatin1String("btn_zonghe_right")) {
        PlayPraise(program);
        // The comprehensive practice moves on at once, without a timer.
        ShowQuestion(ComprehensiveFrame(program.random()));
    } else if (command == QLatin1String("btn_zonghe")) {
        // The comprehensive practice starts with a question of its own mix.
        ShowQuestion(ComprehensiveFrame(program.random()));
    } else if (command == QLatin1String("btn_shushu")) {
        // The movie's lesson doors name the lesson they open.
        PlayLesson(args);
    }
}

void Tfrmsdxx::ShowQuestion(int frame) {
    Random& random = program.random();
    switch (frame) {
    case 27: {
        // Y is a multiple of ten from 20 to 60 (draw 0 gives 20, draw 4 gives 60), and X runs from
        // 0 to 10.
        const int Y = 10 * (random.draw(5) + 2);
        const int X = random.draw(11);
        Chuti.MakeCompareQuestion(0, 100, X, Y);
        break;
    }
    case 31:
        Chuti.MakeCountingQuestion(19, 21);
        break;
    case 23:
        Chuti.MakeCountingQuestion(10, 10);
        break;
    case 29:
        Chuti.MakeSequenceQuestion(0, 71, random.draw(2));
        break;
    default:
        // An unknown frame changes nothing on the stage.
        return;
    }
    for (int i = 1; i <= 6; ++i)
        Flashbg->SetVariable(QStringLiteral("txt%1").arg(i), Chuti.ChoiceSlot(i));
    // The sequence frame takes its four answer slots from choices 7 to 10 and the other frames
    // from 1 to 4. For example, frame 29 sets stra to ChoiceSlot(7).
    const int first = frame == 29 ? 7 : 1;
    for (int i = 0; i < 4; ++i)
        Flashbg->SetVariable(QStringLiteral("str") + QChar(u'a' + i), Chuti.ChoiceSlot(first + i));
    Flashbg->SetVariable(QStringLiteral("txt_timu"), Chuti.QuestionText);
    Flashbg->SetVariable(QStringLiteral("strkey"), Chuti.AnswerKey);
    Flashbg->SetVariable(QStringLiteral("str_pic_shuzi"), Chuti.PicturePath);
    Flashbg->GotoFrame(frame);
    Flashbg->TCallFrame(kRoot, frame);
    PlayTitle();
}

void Tfrmsdxx::ShowNumberQuestion() {
    const QString answer = Chuti.MakeNumberQuestion();
    Flashbg->SetVariable(QStringLiteral("str_number"), answer);
    Flashbg->SetVariable(QStringLiteral("strkey"), Chuti.AnswerKey);
    for (int i = 1; i <= 4; ++i)
        Flashbg->SetVariable(QStringLiteral("txt%1").arg(i), Chuti.ChoiceSlot(i));
    // The number is spoken from the Number sound folder as soon as it is set.
    program.sounds().PlayEffect(answer, QStringLiteral("Number"));
}

void Tfrmsdxx::PlayTitle() {
    const QString title = Chuti.QuestionText;
    // A title without a recording under Data/sound/biaoti falls back to the TY1 reading.
    const bool recorded = !title.isEmpty() &&
                          QFileInfo::exists(program.DataFile(QStringLiteral("Data/sound/biaoti/") +
                                                             title + QStringLiteral(".mp3")));
    program.sounds().PlayEffect(recorded ? title : QStringLiteral("TY1"), kTitles);
}

bool Tfrmsdxx::PlayLesson(const QString& name) {
    // The name becomes a file path: only the four lessons are played, and a
    // lesson whose movie is missing leaves the practice screen as it is.
    if (!Lessons().contains(name))
        return false;
    const QString movie =
        program.DataFile(QStringLiteral("Data/flash/") + name + QStringLiteral(".swf"));
    if (!QFileInfo::exists(movie))
        return false;
    // Any earlier lesson stage is deleted before a new one is made, so only one lesson stage
    // exists at a time.
    delete FlashPlay_Main;
    FlashPlay_Main = program.stages().CreateStage(this);
    // The lesson movie's commands reach the form through DeliverCommand.
    connect(FlashPlay_Main, &Stage::FSCommand, this, &StageForm::DeliverCommand);
    if (QWidget* player = FlashPlay_Main->Widget())
        player->show();
    // Laid out before showing, so the panel and the player start at their final sizes.
    LayoutLessonPanel();
    pnl_dh->show();
    pnl_dh->raise();
    LessonName = name;
    FlashPlay_Main->LoadMovie(movie);
    FlashPlay_Main->Play();
    FlashPlay_Main->SetFocus();
    return true;
}

void Tfrmsdxx::LayoutLessonPanel() {
    // The panel takes the right sixth of the window; the lesson plays beside it.
    const int panelWidth = qMax(150, width() / 6);
    pnl_dh->setGeometry(width() - panelWidth, 0, panelWidth, height());
    if (QWidget* player = FlashPlay_Main ? FlashPlay_Main->Widget() : nullptr)
        player->setGeometry(0, 0, width() - panelWidth, height());
}

void Tfrmsdxx::resizeEvent(QResizeEvent* event) {
    StageForm::resizeEvent(event);
    // Only while the panel is shown, which happens once a lesson has opened.
    if (pnl_dh->isVisible())
        LayoutLessonPanel();
}

void Tfrmsdxx::tim_xueshuziTimer() {
    // Single-shot because it stops first; the next right answer starts it again.
    tim_xueshuzi.stop();
    ShowQuestion(23);
}

void Tfrmsdxx::tim_100rzTimer() {
    tim_100rz.stop();
    ShowNumberQuestion();
}

} // namespace ludora
