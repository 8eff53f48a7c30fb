/*
 * Sets up the ancient-poem lesson list with its own spec, and adds one command the base window
 * does not handle: btnexcise opens the poem practice. Before the practice opens, the lesson stage
 * is parked. The practice keeps a pointer back to this window so that it can bring the poems back
 * when it closes.
 */
#include "activities/chinese/UXGS.h"

#include "activities/chinese/UXGS_Prac.h"

namespace ludora {

LessonListSpec Tfrmxgs::Values() {
    LessonListSpec spec;
    spec.caption = QStringLiteral("学古诗");
    spec.designClient = QSize(936, 452);
    spec.backgroundMovie = QStringLiteral("Data/DLL/SYS7.dll");
    spec.listName = QStringLiteral("学古诗");
    spec.lessonFolder = QStringLiteral("gushi");
    spec.lessonRect = QRect(49, 72, 518, 389);
    spec.listItemHeight = 56;
    spec.listColor = QColor(73, 73, 73);
    spec.title = LessonListSpec::Title::EveryLesson;
    // Passed to the base through the spec; the poem window turns it on and the twister and pinyin
    // windows leave it unset.
    spec.routeLessonCommands = true;
    spec.priorCommand = QStringLiteral("btnprev");
    spec.nextCommand = QStringLiteral("btnnext");
    spec.replayCommand = QStringLiteral("btnplay");
    spec.catalogueCommand = QStringLiteral("btnmulu");
    spec.stepCaption = QStringLiteral("[ 学古诗 ] 说明！");
    spec.firstLessonText = QStringLiteral("已经是第一个学习内容！");
    spec.lastLessonText = QStringLiteral("已经是最后一个学习内容！\n\n"
                                         "您可以通过右上方的［目录］按钮进行浏览学习！\n\n"
                                         "也可以点击［练习］按钮进入练习模式！");
    return spec;
}

Tfrmxgs::Tfrmxgs(Program& program_) : TLessonListWindow(program_, Values()) {}

// Only btnexcise is caught here; every other command goes to the base, including prev, next and
// exit.
void Tfrmxgs::FlashbgFSCommand(const QString& command, const QString& args) {
    if (command == QLatin1String("btnexcise"))
        OpenPractice();
    else
        TLessonListWindow::FlashbgFSCommand(command, args);
}

// The order matters: the lesson stage is parked before the practice is made, and Poems is set
// before the practice is shown, so a close at any time can find this window.
void Tfrmxgs::OpenPractice() {
    // The placeholder under the program folder silences the poem while the
    // practice is up.
    ParkLessonStage();
    // A new practice is made for each opening, and it frees itself on close.
    auto* practice = CreateForm<TfrmXGS_Prac>(program);
    practice->Poems = this;
    OpenWindow(practice);
}

} // namespace ludora
