/*
 * Runs the poem practice. On each showing it rereads the question file, draws a new random order
 * and starts at the first question. ShowQuestion writes the current question into stage variables
 * and replays the stage from frame 0. Stage commands move Position: prev and next move at once,
 * while a right answer plays a sound and waits for the one-second timer. When Position passes the
 * end, one box asks whether to start again, and askingToContinue_ stops it from being asked twice.
 */
#include "activities/chinese/UXGS_Prac.h"

#include "content/LessonListWindow.h"
#include "content/UReadXML.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/USound.h"

namespace ludora {
namespace {
const QString kCaption = QStringLiteral("[ 古诗练习 ] 说明！");
}

// Freed on close, so each opening makes a new practice.
TfrmXGS_Prac::TfrmXGS_Prac(Program& program_)
    : StageForm(program_, QStringLiteral("古诗练习"), QSize(801, 615), CloseAction::Free) {
    // The timer repeats, but its handler stops it on each tick, so it acts as one delay per right
    // answer.
    tim_chuti.setInterval(1000);
    tim_chuti.setSingleShot(false);
    connect(&tim_chuti, &QTimer::timeout, this, &TfrmXGS_Prac::tim_chutiTimer);
    LoadMovie(QStringLiteral("Data/DLL/SYS8.dll"));
}

// The Topic column sets the row count; a shorter column gives empty strings through value(i).
QList<TfrmXGS_Prac::Question> TfrmXGS_Prac::ReadQuestions(const QString& file) {
    ContentDocument document;
    if (!document.Load(file))
        return {};
    auto column = [&](const char* attribute) {
        return ListAttributeOf(document, QStringLiteral("list"), QLatin1String(attribute), true);
    };
    const QStringList topics = column("Topic"), keys = column("strkey"), as = column("stra"),
                      bs = column("strb"), cs = column("strc"), ds = column("strd");
    QList<Question> questions;
    for (qsizetype i = 0; i < topics.size(); ++i)
        questions.append(
            {topics[i], keys.value(i), as.value(i), bs.value(i), cs.value(i), ds.value(i)});
    return questions;
}

void TfrmXGS_Prac::FormShow() {
    ApplyScreenMode();
    // Read on every showing, so a changed file takes effect at the next opening.
    LVList = ReadQuestions(program.DataFile(QStringLiteral("Data/XML/学古诗练习.xml")));
    Random& random = program.random();
    random.Randomize();
    // Randomize comes first, so each opening gets a different order.
    Order = random.Order(static_cast<int>(LVList.size()));
    Position = 0;
    ShowQuestion();
    Flashbg->SetFocus();
}

void TfrmXGS_Prac::ShowQuestion() {
    // One "continue?" box at a time: a timer or a command arriving while it is
    // up must not ask again over it.
    if (askingToContinue_ || Closing())
        return;
    const int count = static_cast<int>(Order.size());
    // With ten questions, Position 10 is past the end. With no questions at all, Position 0 is
    // already past the end, and the window closes whichever button is pressed.
    if (Position > count - 1) {
        tim_chuti.stop();
        askingToContinue_ = true;
        const bool again =
            AskOkCancel(program.dialogs(), this, kCaption,
                        QStringLiteral("小朋友，当前已经是最后一题啦~\n\n是否继续练习呢？\n\n"
                                       "点击[确定]，可重新练习，点击[取消]，将退出本练习！"));
        // Cleared once the box is answered, so the next time the end is reached it asks again.
        askingToContinue_ = false;
        if (!again || count == 0) {
            Close();
            return;
        }
        Position = 0;
    }
    // Reached by btnprev on the first question. It warns, resets to 0 and returns without drawing,
    // so the stage keeps the question it shows.
    if (Position < 0) {
        program.dialogs().ShowMessage(this, MessageKind::Warning, kCaption,
                                      QStringLiteral("当前已经是第一题！"));
        Position = 0;
        return;
    }
    const Question& q = LVList[Order[Position]];
    Flashbg->SetVariable(QStringLiteral("Topic"), q.topic);
    Flashbg->SetVariable(QStringLiteral("strkey"), q.key);
    Flashbg->SetVariable(QStringLiteral("txt_total"), QString::number(count));
    Flashbg->SetVariable(QStringLiteral("txt_cur"), QString::number(Position + 1));
    Flashbg->SetVariable(QStringLiteral("stra"), q.a);
    Flashbg->SetVariable(QStringLiteral("strb"), q.b);
    Flashbg->SetVariable(QStringLiteral("strc"), q.c);
    Flashbg->SetVariable(QStringLiteral("strd"), q.d);
    // Sets every variable first, then rewinds to frame 0 and plays, so the stage starts with the
    // new question.
    Flashbg->TCallFrame(QStringLiteral("_root"), 0);
    Flashbg->Play();
}

// Stops before showing, so each right answer moves on exactly once.
void TfrmXGS_Prac::tim_chutiTimer() {
    tim_chuti.stop();
    ShowQuestion();
}

void TfrmXGS_Prac::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    Random& random = program.random();
    if (command == QLatin1String("btn_wrong")) {
        // A wrong answer plays one of the think sounds and leaves Position alone.
        program.sounds().PlayEffect(QStringLiteral("think") + QString::number(random.draw(7)),
                                    QStringLiteral("bguse"));
    } else if (command == QLatin1String("btnright")) {
        // The same answer reported twice must not skip the next question.
        if (tim_chuti.isActive())
            return;
        program.sounds().PlayEffect(QStringLiteral("right_") + QString::number(random.draw(6)),
                                    QStringLiteral("bguse"));
        // Position moves on at once, but the next question waits for the timer tick.
        ++Position;
        tim_chuti.start();
    } else if (command == QLatin1String("btnnext")) {
        ++Position;
        ShowQuestion();
    } else if (command == QLatin1String("btnprev")) {
        --Position;
        ShowQuestion();
    } else if (command == QLatin1String("btnexit")) {
        Close();
    }
}

// Stopping the timer keeps a tick from showing a question after the close. Poems is a QPointer, so
// a poems window that is already gone is skipped.
void TfrmXGS_Prac::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    tim_chuti.stop();
    if (Poems) {
        Poems->FlipOffScreen();
        Poems->lbListClick();
    }
}

} // namespace ludora
