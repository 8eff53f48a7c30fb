// The creative lists on the real program, until their corner opens them: the
// story list window opened for each list, the second game reached with the
// window's arrow and played on its lesson stage to the reward, the way a
// child plays it (the colouring by keyboard alone), then home again.
#include "EndToEndFixture.h"

#include "activities/chinese/Udzg.h"
#include "controls/uIListControl.h"
#include "shell/UMain.h"

namespace ludora::testing {
namespace {

// Adds helpers that reach a Tfrmdzg window's lesson stage instead of its Flashbg, which is the
// stage the inherited Press uses.
class CreativeLists : public EndToEnd {
protected:
    // Returns the item named `name` under the lesson movie's root, or null when the lesson stage
    // is not a QmlStage or has no movie root yet, so a WaitFor can poll it.
    QQuickItem* LessonItem(Tfrmdzg* window, const QString& name) {
        auto* stage = dynamic_cast<QmlStage*>(window->LessonStage());
        return stage && stage->MovieRoot() ? FindItem(stage->MovieRoot(), name) : nullptr;
    }
    // Reads an integer property of the lesson movie's root; -1 stands for no QML movie, which
    // keeps a poll such as `count > 0` false until the movie is loaded.
    int LessonInt(Tfrmdzg* window, const char* name) {
        auto* stage = dynamic_cast<QmlStage*>(window->LessonStage());
        return stage && stage->MovieRoot() ? stage->MovieRoot()->property(name).toInt() : -1;
    }
    // Tab on the lesson stage until `name` has the focus, then Enter.
    bool PressByKeyboard(Tfrmdzg* window, const QString& name) {
        // static_cast assumes the lesson stage's widget is a QQuickWidget, as it is for a
        // QmlStage.
        auto* view = static_cast<QQuickWidget*>(window->LessonStage()->Widget());
        auto focused = [&] {
            QQuickItem* item = view->quickWindow()->activeFocusItem();
            return item ? item->objectName() : QString();
        };
        // At most 60 Tab presses, so an element that never takes the focus ends the loop and
        // returns false instead of hanging the test.
        for (int i = 0; i < 60 && focused() != name; ++i)
            QTest::keyClick(view, Qt::Key_Tab);
        if (focused() != name)
            return false;
        QTest::keyClick(view, Qt::Key_Return);
        return true;
    }
};

TEST_F(CreativeLists, EachListOpensAndItsSecondGameIsPlayedToTheReward) {
    // How each list's second game is finished: pressing numbered dots, colouring numbered regions
    // by keyboard only, pressing numbered things, or stepping the fold forward.
    enum class Play { Dots, Colour, Things, Fold };
    const struct {
        const char* list;
        const char* folder;
        const char* second;
        Play play;
    } cases[] = {
        {"快乐连线", "kllx", "爱心", Play::Dots},
        {"趣味填色", "qwts", "小房子", Play::Colour},
        {"布置与装扮", "bzyzb", "打扮小熊", Play::Things},
        {"跟我学折纸", "gwxzz", "小猫", Play::Fold},
    };
    TfrmMain* main = program->frmMain;
    Tfrmdzg* window = program->frmdzg;
    ASSERT_NE(window, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const QString list = QString::fromUtf8(c.list);
        // Prepare is given the main window, the name of the creative corner window and the list
        // title; the window is then opened straight from main, not through the corner.
        window->Prepare(*main, QStringLiteral("frmwsqqs"), list);
        main->OpenWindow(window);
        ASSERT_TRUE(WaitFor([&] { return OnScreen(window) && !OnScreen(main); }));
        EXPECT_EQ(window->windowTitle(), list);
        // str_type holds the list's folder, which also names the lesson movies, e.g. "kllx" gives
        // RES/kllx/2.dat for the second dot game.
        EXPECT_EQ(Variable(window, "str_type"), QLatin1String(c.folder));
        ASSERT_GE(window->lbList->GetCount(), 8);
        ASSERT_NE(window->LessonStage(), nullptr);
        EXPECT_FALSE(window->LessonMissing());

        Press(window, "btnnext");
        // btnnext moves CurrentIndex from 0 to 1, so the title and movie checked next are those of
        // the list's second entry.
        ASSERT_TRUE(WaitFor([&] { return window->CurrentIndex == 1; }));
        EXPECT_EQ(Variable(window, "str_biaoti"), QString::fromUtf8(c.second));
        EXPECT_TRUE(window->LessonStage()->Movie().endsWith(
            QStringLiteral("RES/%1/2.dat").arg(QLatin1String(c.folder))));
        // The game publishes how many steps it needs as `count`; the loops below press elements
        // numbered 1 to count, e.g. dot1 to dot5 for a count of 5.
        ASSERT_TRUE(WaitFor([&] { return LessonInt(window, "count") > 0; }));
        const int count = LessonInt(window, "count");
        Stage* lesson = window->LessonStage();
        switch (c.play) {
        case Play::Dots:
            for (int dot = 1; dot <= count; ++dot)
                PressOn(lesson, QStringLiteral("dot%1").arg(dot).toLatin1().constData());
            break;
        case Play::Colour:
            // Lets the lesson settle before Tab traversal so the focus chain starts on the shown
            // game.
            Settle();
            for (int region = 1; region <= count; ++region)
                EXPECT_TRUE(PressByKeyboard(window, QStringLiteral("region%1").arg(region)))
                    << region;
            break;
        case Play::Things:
            for (int thing = 1; thing <= count; ++thing)
                PressOn(lesson, QStringLiteral("thing%1").arg(thing).toLatin1().constData());
            break;
        case Play::Fold:
            for (int step = 1; step <= count; ++step)
                PressOn(lesson, "stepNext");
            break;
        }
        EXPECT_TRUE(WaitFor([&] {
            QQuickItem* again = LessonItem(window, QStringLiteral("playAgain"));
            return again && again->isVisible();
        })) << "no reward at the end";
        // The lesson stage must still be the same object as before play; a different one fails
        // with the message shown.
        EXPECT_EQ(window->LessonStage(), lesson) << "the game raised a command of the window";

        Press(window, "btnexit");
        // The same window object is prepared again for the next list, so it must be hidden and
        // main back on screen first.
        ASSERT_TRUE(WaitFor([&] { return OnScreen(main) && !window->Visible(); }));
    }
    EXPECT_EQ(fixture.quits, 0);
}

} // namespace
} // namespace ludora::testing
