/*
 * Sets up the tongue-twister lesson list by filling a LessonListSpec and handing it to the base
 * lesson-list window. The base window then does the work: it plays the background movie and lesson
 * movies from the rkl folder, and it answers the prev, next, play and catalogue commands named
 * here.
 */
#include "activities/chinese/URkl.h"

namespace ludora {

LessonListSpec Tfrmrkl::Values() {
    LessonListSpec spec;
    spec.caption = QStringLiteral("绕口令");
    spec.designClient = QSize(936, 452);
    spec.backgroundMovie = QStringLiteral("Data/systxt/RKL.txt");
    spec.listName = QStringLiteral("绕口令");
    spec.lessonFolder = QStringLiteral("rkl");
    spec.lessonRect = QRect(73, 84, 456, 342);
    spec.listItemHeight = 64;
    spec.listColor = QColor(80, 80, 80);
    // Selects the StepBracketed way of showing the title.
    spec.title = LessonListSpec::Title::StepBracketed;
    spec.priorCommand = QStringLiteral("btnprev");
    spec.nextCommand = QStringLiteral("btnnext");
    spec.replayCommand = QStringLiteral("btnplay");
    spec.catalogueCommand = QStringLiteral("btnmulu");
    spec.stepCaption = QStringLiteral("[ 绕口令 ] 说明！");
    spec.firstLessonText = QStringLiteral("已经是第一个学习内容！");
    // Shown when the next command is given on the last lesson.
    spec.lastLessonText = QStringLiteral("已经是最后一个学习内容！\n\n"
                                         "您可以通过右上方的［目录］按钮进行浏览学习！");
    return spec;
}

// Values() runs before the base constructor, so the spec is complete when the base gets it.
Tfrmrkl::Tfrmrkl(Program& program_) : TLessonListWindow(program_, Values()) {}

} // namespace ludora
