/*
 * Sets up the pinyin lesson list. It builds a fixed topic list, one topic per lesson, in lesson
 * order. Each time a lesson is shown, that lesson's pinyin is sent to the stage as strtopic. Two
 * commands are handled here: a catalogue pick inside the movie, and the matching game. Every other
 * command goes to the base lesson-list window.
 */
#include "activities/chinese/UXpy.h"

#include "activities/english/UPyDDP.h"
#include "platform/stage/Stage.h"

namespace ludora {
namespace {

QList<Tfrmxpy::Topic> MakeTopics() {
    // The groups hold 6, 14, 4, 23 and 16 sounds, which makes 63 topics.
    const QList<QPair<QString, QStringList>> groups = {
        {QStringLiteral("单韵母"), {"a", "o", "e", "i", "u", "ü"}},
        {QStringLiteral("复韵母"),
         {"ai", "ei", "ui", "ao", "ou", "iu", "ie", "üe", "er", "an", "en", "in", "un", "ün"}},
        {QStringLiteral("后鼻韵母"), {"ang", "eng", "ing", "ong"}},
        {QStringLiteral("声母"), {"b", "p", "m",  "f",  "d",  "t", "n", "l", "g", "k", "h", "j",
                                  "q", "x", "zh", "ch", "sh", "r", "z", "c", "s", "y", "w"}},
        {QStringLiteral("整体认读音节"),
         {"zhi", "chi", "shi", "ri", "zi", "ci", "si", "yi", "wu", "yu", "ye", "yue", "yuan", "yin",
          "yun", "ying"}},
    };
    QList<Tfrmxpy::Topic> topics;
    // Flattened in group order. Index 0 is "a", and index 20 is "ang", the first of the third
    // group (6 + 14 = 20).
    for (const auto& [category, hints] : groups) {
        for (const QString& hint : hints)
            topics.append({category, hint});
    }
    return topics;
}

} // namespace

const QList<Tfrmxpy::Topic>& Tfrmxpy::Topics() {
    // Built once, on the first call.
    static const QList<Topic> topics = MakeTopics();
    return topics;
}

LessonListSpec Tfrmxpy::Values() {
    LessonListSpec spec;
    spec.caption = QStringLiteral("学拼音");
    spec.designClient = QSize(922, 452);
    spec.backgroundMovie = QStringLiteral("Data/DLL/WSPY.dll");
    spec.listName = QStringLiteral("学拼音");
    spec.lessonFolder = QStringLiteral("xpy");
    spec.lessonRect = QRect(58, 98, 466, 340);
    spec.revealMargin = 3;
    spec.listItemHeight = 64;
    spec.listColor = QColor(80, 80, 80);
    spec.title = LessonListSpec::Title::OnShowBracketed;
    spec.priorCommand = QStringLiteral("btnprior");
    spec.nextCommand = QStringLiteral("btnnext");
    spec.stepCaption = QStringLiteral("[ 学拼音 ] 学习说明！");
    spec.firstLessonText = QStringLiteral("已经是第一个学习内容了！");
    spec.lastLessonText = QStringLiteral("已经是最后一个学习内容！\n\n"
                                         "你可以点击右侧的学习项目，进行其它内容的学习！\n\n"
                                         "也可以点击左侧的《对对碰》进行拼音小游戏噢^_^");
    return spec;
}

Tfrmxpy::Tfrmxpy(Program& program_) : TLessonListWindow(program_, Values()) {}

void Tfrmxpy::LessonShown(int index) {
    // value() gives an empty Topic for an index out of range, so the stage then gets an empty
    // hint.
    Flashbg->SetVariable(QStringLiteral("strtopic"), Topics().value(index).hint);
}

void Tfrmxpy::FlashbgFSCommand(const QString& command, const QString& args) {
    // The movie's own catalogue reports its pick through iListIndex. A value that is not a number
    // is ignored, and no lesson changes.
    if (command == QLatin1String("Listindex")) {
        bool ok = false;
        const int index = Flashbg->GetVariable(QStringLiteral("iListIndex")).trimmed().toInt(&ok);
        if (ok)
            GoToLesson(index);
        return;
    }
    if (command == QLatin1String("btnddp")) {
        // The lesson's voice must not run on under the game.
        ParkLessonStage();
        // The game is made with this window as its last argument.
        OpenWindow(CreateForm<Tfrmpyddp>(program, QStringLiteral("拼音对对碰"), this));
        return;
    }
    TLessonListWindow::FlashbgFSCommand(command, args);
}

} // namespace ludora
