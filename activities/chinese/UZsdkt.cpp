/*
 * Builds the fixed layout of the knowledge classroom's lesson list: its caption, background movie,
 * lesson folder, lesson area, list look, board command words and stepping messages. The
 * constructor hands that specification to TLessonListWindow, and each showing raises FirstLesson
 * before the base showing runs.
 */
#include "activities/chinese/UZsdkt.h"

namespace ludora {

LessonListSpec Tfrmzsdkt::Values() {
    LessonListSpec spec;
    spec.caption = QStringLiteral("知识大课堂");
    spec.designClient = QSize(794, 452);
    spec.backgroundMovie = QStringLiteral("Data/systxt/KNOW.dat");
    spec.listName = QStringLiteral("知识大课堂");
    spec.lessonFolder = QStringLiteral("baike");
    spec.lessonRect = QRect(73, 84, 456, 342);
    spec.listItemHeight = 64;
    spec.listColor = QColor(75, 75, 75);
    spec.title = LessonListSpec::Title::EveryLessonBracketed;
    spec.routeLessonCommands = true;
    spec.priorCommand = QStringLiteral("btnprev");
    spec.nextCommand = QStringLiteral("btnnext");
    spec.replayCommand = QStringLiteral("btnplay");
    spec.catalogueCommand = QStringLiteral("btnmulu");
    spec.stepBoxKind = MessageKind::Information;
    spec.stepCaption = QStringLiteral("[ 知识大课堂 ] 学习说明！");
    spec.firstLessonText = QStringLiteral("当前已经是第一个学习内容了！");
    spec.lastLessonText = QStringLiteral("已经是最后一个学习内容！\n\n"
                                         "你可以通过［目录］按钮进行内容之间的快速浏览与学习！");
    return spec;
}

Tfrmzsdkt::Tfrmzsdkt(Program& program_) : TLessonListWindow(program_, Values()) {}

// FirstLesson is set before the base showing so that this showing counts as a first lesson,
// whatever the previous one left.
void Tfrmzsdkt::FormShow() {
    FirstLesson = true;
    TLessonListWindow::FormShow();
}

} // namespace ludora
