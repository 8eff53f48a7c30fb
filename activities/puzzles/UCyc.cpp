/*
 * Plays picture riddles from Data/XML/cyc.xml; each show reloads the riddles, draws a new order
 * and shows the first. ShowRiddle puts the sentence, key and pictures of Order[Position] on the
 * stage and speaks the sentence. A right answer cheers, advances Position and, after the
 * single-shot delay, shows the next riddle. A wrong answer only plays a comforting sound. Past the
 * last riddle the child is asked whether to play again, and an empty list shows a notice instead
 * of a riddle.
 */
#include "activities/puzzles/UCyc.h"

#include "activities/puzzles/AskBox.h"
#include "content/PlainFileName.h"
#include "content/UReadXML.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/USound.h"

namespace ludora {
namespace {

const char* const kPictureAttributes[4] = {"PicA", "PicB", "PicC", "PicD"};

} // namespace

Tfrmcyc::Tfrmcyc(Program& program_, StageForm* camp)
    : HubActivity(program_, QStringLiteral("猜一猜"), QSize(970, 481), camp,
                  QStringLiteral("Data/DLL/cyc.dll"), Music::Pause) {
    // Waits 2.2 seconds between a right answer and the next riddle, which lets the cheer play.
    tim_chuti.setInterval(2200);
    tim_chuti.setSingleShot(true);
    connect(&tim_chuti, &QTimer::timeout, this, &Tfrmcyc::tim_chutiTimer);
}

const QString& Tfrmcyc::NothingToPlay() {
    static const QString text = QStringLiteral("谜语还没有准备好，请稍后再来玩吧。");
    return text;
}

void Tfrmcyc::FormShow() {
    HubActivity::FormShow();
    Load();
    Position = 0;
    ShowRiddle();
    Flashbg->SetFocus();
}

void Tfrmcyc::Load() {
    LVList.clear();
    ContentDocument document;
    // A missing or broken file is an empty document: no riddles, and the
    // stage says so instead of playing nothing.
    document.Load(program.DataFile(QStringLiteral("Data/XML/cyc.xml")));
    const auto column = [&document](const char* attribute) {
        return ListAttributeOf(document, QStringLiteral("list"), QLatin1String(attribute), true);
    };
    const QStringList sentences = column("CYCTopic");
    const QStringList keys = column("SKey");
    const QStringList bigs = column("BigPic");
    QStringList pictures[4];
    for (int i = 0; i < 4; ++i)
        pictures[i] = column(kPictureAttributes[i]);
    // Rows are counted by the sentence column. A row whose other attributes run short gets empty
    // strings for them.
    for (qsizetype row = 0; row < sentences.size(); ++row) {
        Riddle r{sentences[row], keys.value(row).trimmed(), bigs.value(row).trimmed(), {}};
        for (int i = 0; i < 4; ++i)
            r.pictures[i] = pictures[i].value(row).trimmed();
        LVList.append(r);
    }
    Random& random = program.random();
    random.Randomize();
    // Order holds indices into LVList drawn by the random source. Position walks through it and
    // Shown keeps the index on display.
    Order = random.Order(static_cast<int>(LVList.size()));
}

QString Tfrmcyc::PictureUrl(const QString& name) const {
    // A name that is no plain file name would leave the folder: no picture.
    if (!PlainFileName(name))
        return QString();
    return program.ProgramFolderURL + QStringLiteral("DATA/picture/Cyc/") + name +
           QStringLiteral(".png");
}

void Tfrmcyc::ShowRiddle() {
    tim_chuti.stop();
    // Shown stays -1 until a riddle is displayed, so Speak has nothing to read on the empty or
    // closing path.
    Shown = -1;
    if (Order.isEmpty()) {
        Flashbg->SetVariable(QStringLiteral("Topic"), NothingToPlay());
        Flashbg->SetVariable(QStringLiteral("strkey"), QString());
        for (const char* name : {"strbig", "stra", "strb", "strc", "strd"})
            Flashbg->SetVariable(QLatin1String(name), QString());
        // Frame 4 is the one shown both for an empty list and for a riddle without a big picture.
        Flashbg->GotoFrame(4);
        return;
    }
    if (Position >= Order.size()) {
        // Cancel closes the window, and OK starts the same order again from the first riddle.
        if (!AskOkCancel(program.dialogs(), this, QStringLiteral("[ 猜一猜 ] 说明！"),
                         QStringLiteral("小朋友，你已经完成了本类型的练习了。\r\r是否继续游戏呢？"
                                        "\r\r点击[确定]，可重新游戏，点击[取消]，将退出游戏！"))) {
            Close();
            return;
        }
        Position = 0;
    }
    Shown = Order[Position];
    const Riddle& r = LVList[Shown];
    Flashbg->SetVariable(QStringLiteral("Topic"), r.sentence);
    Flashbg->SetVariable(QStringLiteral("strkey"), r.key);
    Flashbg->SetVariable(QStringLiteral("strbig"), PictureUrl(r.big));
    const char* const places[4] = {"stra", "strb", "strc", "strd"};
    for (int i = 0; i < 4; ++i)
        Flashbg->SetVariable(QLatin1String(places[i]), PictureUrl(r.pictures[i]));
    Flashbg->GotoFrame(r.big.isEmpty() ? 4 : 0);
    Flashbg->Play();
    Speak();
}

void Tfrmcyc::Speak() {
    if (Shown < 0 || Shown >= LVList.size())
        return;
    const QString& sentence = LVList[Shown].sentence;
    // The sentence names its recording; one that could leave the folder, or
    // could not be a file name at all, is not looked up.
    if (PlainFileName(sentence))
        program.sounds().PlayEffect(sentence, QStringLiteral("biaoti"));
}

void Tfrmcyc::tim_chutiTimer() {
    tim_chuti.stop();
    ShowRiddle();
}

void Tfrmcyc::Stopping() {
    tim_chuti.stop();
    program.sounds().StopEffect();
}

void Tfrmcyc::FlashbgFSCommand(const QString& command, const QString& args) {
    Q_UNUSED(args);
    Sounds& sounds = program.sounds();
    if (command == QLatin1String("btnexit")) {
        Close();
    } else if (command == QLatin1String("btntype")) {
        // Choosing a type restarts from the first riddle of the current order without reloading.
        Position = 0;
        ShowRiddle();
    } else if (command == QLatin1String("btnright")) {
        // One riddle, one step: a second right answer while the cheer plays
        // would pass over the next riddle unseen.
        if (tim_chuti.isActive() || Order.isEmpty())
            return;
        sounds.PlayEffect(QStringLiteral("right_%1").arg(program.random().draw(6)),
                          QStringLiteral("bguse"));
        // Position advances now, but the next riddle is shown only when tim_chuti fires.
        ++Position;
        tim_chuti.start();
    } else if (command == QLatin1String("btn_wrong")) {
        // A wrong answer leaves the riddle in place and is ignored while a step is pending.
        if (tim_chuti.isActive() || Order.isEmpty())
            return;
        sounds.PlayEffect(QStringLiteral("think%1").arg(program.random().draw(7)),
                          QStringLiteral("bguse"));
    } else if (command == QLatin1String("btnspeek")) {
        Speak();
    }
}

} // namespace ludora
