/*
 * Defines the idiom list and adds continuous reading on top of the lesson list window. Each
 * showing reloads the idiom XML named after the list. Each shown idiom writes its explanation and
 * example to the board and reads its own reading time. A one-second timer counts ticks and moves
 * to the next idiom, wrapping to the first, once the idiom's time is nearly up. Board commands
 * other than the two reading switches pause the timer while the base window handles them.
 */
#include "activities/chinese/Uxcy.h"

#include "controls/uIListControl.h"
#include "shell/Program.h"

namespace ludora {

LessonListSpec Tfrmxcy::Values() {
    LessonListSpec spec;
    spec.caption = QStringLiteral("学成语");
    spec.designClient = QSize(936, 452);
    spec.backgroundMovie = QStringLiteral("Data/DLL/SYS6.dll");
    spec.listName = QStringLiteral("学成语");
    spec.lessonFolder = QStringLiteral("cy");
    spec.lessonRect = QRect(11, 78, 520, 390);
    spec.listItemHeight = 56;
    spec.listColor = QColor(80, 80, 80);
    spec.title = LessonListSpec::Title::EveryLessonBracketed;
    spec.titleOpen = QStringLiteral("【");
    spec.titleClose = QStringLiteral("】");
    spec.routeLessonCommands = true;
    spec.priorCommand = QStringLiteral("btnprev");
    spec.nextCommand = QStringLiteral("btnnext");
    spec.replayCommand = QStringLiteral("btnplay");
    spec.catalogueCommand = QStringLiteral("btnmulu");
    spec.stepCaption = QStringLiteral("Ludora___提示！");
    spec.firstLessonText = QStringLiteral("当前已经是第一个学习内容了！");
    spec.lastLessonText = QStringLiteral(
        "已经是最后一个学习内容，你可以通过［目录］按钮进行内容之间的快速浏览与学习！");
    return spec;
}

Tfrmxcy::Tfrmxcy(Program& program_) : TLessonListWindow(program_, Values()) {
    timliandu.setInterval(1000);
    connect(&timliandu, &QTimer::timeout, this, &Tfrmxcy::timliandutimer);
}

void Tfrmxcy::FormShow() {
    // Continuous reading is off at the start of every showing, whatever state the last showing
    // left it in.
    timliandu.stop();
    ticks_ = 0;
    // The data file is Data/XML/<listName>.xml, using the list name from the current
    // specification.
    XMLRead.Load(
        program.DataFile(QStringLiteral("Data/XML/") + Spec().listName + QStringLiteral(".xml")));
    TLessonListWindow::FormShow();
}

void Tfrmxcy::FormClose(CloseAction& action) {
    timliandu.stop();
    TLessonListWindow::FormClose(action);
}

void Tfrmxcy::LessonShown(int index) {
    ticks_ = 0;
    // Each idiom is looked up by its ChineseName attribute, using the list item's text as the key.
    const ListKey key{QStringLiteral("ChineseName"), lbList->Item(index)};
    Flashbg->SetVariable(QStringLiteral("str_jieshi"),
                         ReadListAttribute(XMLRead, key, QStringLiteral("jieshi")));
    Flashbg->SetVariable(QStringLiteral("str_liju"),
                         ReadListAttribute(XMLRead, key, QStringLiteral("liju")));
    bool ok = false;
    // The reading time comes from the kjframe attribute. A missing value, or one that does not
    // parse as an integer, is stored as 0 and falls back later.
    const int time =
        ReadListAttribute(XMLRead, key, QStringLiteral("kjframe")).trimmed().toInt(&ok);
    readingTime_ = ok ? time : 0;
}

int Tfrmxcy::ReadingTimeInForce() const {
    // Two seconds or less would step on every tick.
    return readingTime_ > 2 ? readingTime_ : kFallbackReadingTime;
}

void Tfrmxcy::timliandutimer() {
    // An empty list never steps and its ticks are not counted.
    const int count = lbList->GetCount();
    if (count == 0)
        return;
    // Steps two ticks early. With a reading time of 10, the step comes on the tick where ticks_
    // has reached 8. After the last item the list wraps to index 0.
    if (ticks_ >= ReadingTimeInForce() - 2) {
        const int next = CurrentIndex + 1 < count ? CurrentIndex + 1 : 0;
        lbList->SetItemIndex(next);
        lbListClick();
    }
    ++ticks_;
}

void Tfrmxcy::FlashbgFSCommand(const QString& command, const QString& args) {
    // "chkAuto" starts the timer without resetting the count. "chkNotAuto" stops it and clears the
    // count.
    if (command == QLatin1String("chkAuto")) {
        timliandu.start();
    } else if (command == QLatin1String("chkNotAuto")) {
        timliandu.stop();
        ticks_ = 0;
    } else {
        // A stepping box may stay open for a while: no idiom changes under it.
        const bool reading = timliandu.isActive();
        timliandu.stop();
        TLessonListWindow::FlashbgFSCommand(command, args);
        // The timer restarts only if it was running before, and never on a window that is closing.
        if (reading && !Closing())
            timliandu.start();
    }
}

} // namespace ludora
