/*
 * Sets up the lesson list window for the thirteen symbol groups and adds a second movie on the
 * same stage, with readingView_ telling which one is loaded. From the reading view, the exit
 * command, the close button and btnxyb all lead back to the symbol view, which reloads its movie
 * and sends the title, topic and lesson again. Commands not handled here fall through to the
 * lesson list window.
 */
#include "activities/english/UXyb.h"

#include "activities/english/UPyDDP.h"
#include "controls/uIListControl.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"

#include <QCloseEvent>
#include <QEvent>

namespace ludora {

LessonListSpec Tfrmxyb::Values() {
    LessonListSpec spec;
    spec.caption = QStringLiteral("跟我读音标");
    spec.designClient = QSize(922, 452);
    spec.backgroundMovie = QStringLiteral("Data/systxt/XYB.txt");
    spec.listName = QStringLiteral("学音标");
    spec.lessonFolder = QStringLiteral("yb");
    spec.lessonRect = QRect(58, 98, 466, 340);
    // The titles stay hidden: the board has its own group buttons.
    spec.revealMargin = -1;
    spec.listItemHeight = 64;
    spec.listColor = QColor(0x50, 0x50, 0x50);
    spec.title = LessonListSpec::Title::OnShowBracketed;
    spec.priorCommand = QStringLiteral("btnprior");
    spec.nextCommand = QStringLiteral("btnnext");
    spec.stepCaption = QStringLiteral("[ 跟我读音标 ] 说明！");
    spec.firstLessonText = QStringLiteral("当前已经是第一个学习内容了！");
    spec.lastLessonText =
        QStringLiteral("已经是最后一个学习内容！\n\n你可以通过右侧的导航区，进行其它音标的学习！");
    return spec;
}

const QStringList& Tfrmxyb::Topics() {
    static const QStringList topics = {
        QStringLiteral("元音第１组"), QStringLiteral("元音第２组"), QStringLiteral("元音第３组"),
        QStringLiteral("元音第４组"), QStringLiteral("元音第５组"), QStringLiteral("元音第６组"),
        QStringLiteral("辅音第１组"), QStringLiteral("辅音第２组"), QStringLiteral("辅音第３组"),
        QStringLiteral("辅音第４组"), QStringLiteral("辅音第５组"), QStringLiteral("辅音第６组"),
        QStringLiteral("辅音第７组")};
    return topics;
}

Tfrmxyb::Tfrmxyb(Program& program_, StageForm* corner) : TLessonListWindow(program_, Values()) {
    Opener = corner;
}

// Each show starts in the symbol view, whatever view the window was left in, and the flags are set
// before the base show runs.
void Tfrmxyb::FormShow() {
    readingView_ = false;
    FirstLesson = true;
    TLessonListWindow::FormShow();
}

void Tfrmxyb::LessonShown(int index) {
    // value() gives an empty string for an index outside the 13 topics, so an out-of-range lesson
    // sends an empty topic rather than failing.
    Flashbg->SetVariable(QStringLiteral("strtopic"), Topics().value(index));
}

void Tfrmxyb::ShowReadingView() {
    // The same stage takes the other movie: the old one goes after this
    // command, which it raised, has been answered.
    RemoveLessonStage();
    readingView_ = true;
    LoadMovie(QStringLiteral("Data/systxt/DYB.txt"));
    Flashbg->SetFocus();
}

void Tfrmxyb::ShowSymbolView() {
    readingView_ = false;
    LoadMovie(QStringLiteral("Data/systxt/XYB.txt"));
    // After the reload, the title, topic and list selection are sent again for CurrentIndex; the
    // click runs only when the list has items.
    SendTitle(CurrentIndex);
    Flashbg->SetVariable(QStringLiteral("strtopic"), Topics().value(CurrentIndex));
    if (lbList->GetCount() > 0) {
        lbList->SetItemIndex(CurrentIndex);
        lbListClick();
    }
    // Focus goes to the lesson stage first and then to the background, which ends up holding it.
    if (Stage* lesson = LessonStage())
        lesson->SetFocus();
    Flashbg->SetFocus();
}

void Tfrmxyb::FlashbgFSCommand(const QString& command, const QString& args) {
    // In the symbol view btnexit falls to the last branch, where the lesson list window handles
    // it.
    if (command == QLatin1String("btnexit") && readingView_) {
        // Leaving the reading view goes back to the symbols, not out.
        ShowSymbolView();
    } else if (command == QLatin1String("Listindex")) {
        bool ok = false;
        // The movie leaves the chosen group in iListIndex; a value that is not a whole number
        // after trimming is ignored.
        const int index = Flashbg->GetVariable(QStringLiteral("iListIndex")).trimmed().toInt(&ok);
        if (ok)
            GoToLesson(index);
    } else if (command == QLatin1String("btndyb")) {
        // A second btndyb while the chart is already up would reload it, so it is ignored.
        if (!readingView_)
            ShowReadingView();
    } else if (command == QLatin1String("btnxyb")) {
        ShowSymbolView();
    } else if (command == QLatin1String("btnddp")) {
        auto* game = CreateForm<Tfrmpyddp>(program, QStringLiteral("音标对对碰"), this);
        // The lesson stage is parked before the game opens; when the game closes, it calls
        // lbListClick on this window to show the lesson again.
        ParkLessonStage();
        OpenWindow(game);
    } else {
        TLessonListWindow::FlashbgFSCommand(command, args);
    }
}

bool Tfrmxyb::eventFilter(QObject* watched, QEvent* event) {
    // No pointer rule here: the title list never opens.
    if (event->type() == QEvent::MouseMove)
        return StageForm::eventFilter(watched, event);
    return TLessonListWindow::eventFilter(watched, event);
}

void Tfrmxyb::closeEvent(QCloseEvent* event) {
    if (readingView_) {
        // Ignoring the event keeps the window open, so a close from the reading view only returns
        // to the symbols.
        event->ignore();
        ShowSymbolView();
        return;
    }
    TLessonListWindow::closeEvent(event);
}

} // namespace ludora
