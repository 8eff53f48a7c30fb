// The real program, offscreen: real stages, the generated Data/ with its real
// movies, lists and pictures. Only the boxes (scripted) and the sound output
// (silent) are doubles. Buttons are pressed with the mouse, as a child would.
#include "MovieItems.h"
#include "ProgramFixture.h"
#include "WaitFor.h"

#include "activities/pictures/UKTRW.h"
#include "activities/pictures/UKtrwAll.h"
#include "activities/pictures/Uktrw_lianxi.h"
#include "content/UReadXML.h"
#include "platform/stage/MovieEngine.h"
#include "platform/stage/QmlStage.h"
#include "shell/Program.h"
#include "shell/Startup.h"
#include "shell/UMain.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

// Starts the real program on a 1280×800 screen with the built data before each test; the tests
// drive it only through mouse presses on movie elements.
class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        program = fixture.StartWithBuiltData(stages);
        // A fatal failure in SetUp skips the test body, so no test runs with a null program.
        ASSERT_NE(program, nullptr) << "the data target has not run";
    }

    // Presses the movie element named `name` on a window's stage with the mouse.
    static void Press(StageForm* window, const char* name) {
        // ASSERT_* in a void helper returns only from Press; the calling test goes on but is
        // already marked failed.
        ASSERT_NE(window, nullptr);
        auto* stage = dynamic_cast<QmlStage*>(window->Flashbg);
        ASSERT_NE(stage, nullptr);
        ASSERT_NE(stage->MovieRoot(), nullptr) << window->windowTitle().toStdString();
        QQuickItem* item = nullptr;
        // Entrance animations may still be running: press once it stands still.
        ASSERT_TRUE(WaitFor([&] {
            // The lookup is repeated on every poll because the element may exist only once the
            // movie has loaded.
            item = FindItem(stage->MovieRoot(), QLatin1String(name));
            // Full opacity means fade-in entrance animations have ended, so the click reaches an
            // element that takes it.
            return item && item->isVisible() && item->isEnabled() && item->opacity() > 0.99;
        })) << name
            << " is not there to press";
        QTest::qWait(400);
        ClickItem(stage->Widget(), item);
    }
    static QString Variable(StageForm* window, const char* name) {
        return window->Flashbg->GetVariable(QLatin1String(name));
    }
    // A window can be shown yet moved off the screen; that counts as not on screen here.
    bool OnScreen(StageForm* window) const {
        return window->Visible() && !window->Geometry().IsOffScreen(program->Screen());
    }

    ProgramFixture fixture{ProgramFixture::Screen(1280, 800)};
    QmlStageFactory stages;
    Program* program = nullptr;
};

TEST_F(EndToEnd, TheMenuOpensPictureRecognitionAndComesBackWhereItWas) {
    TfrmMain* main = program->frmMain;
    ASSERT_TRUE(OnScreen(main));
    // Moves main to a known spot so the final check can compare its position with (40, 30).
    main->SetPosition(40, 30);
    Press(main, "btnKTRW");
    ASSERT_TRUE(WaitFor([&] { return !OnScreen(main); }));
    EXPECT_TRUE(OnScreen(program->frmKtrw));
    // OnScreen(main) is checked right after this press without WaitFor, so the return to main must
    // be complete when the click has been handled.
    Press(program->frmKtrw, "btnExit");
    EXPECT_TRUE(OnScreen(main));
    EXPECT_EQ(QPoint(main->Left(), main->Top()), QPoint(40, 30));
    EXPECT_FALSE(program->frmKtrw->Visible());
}

TEST_F(EndToEnd, FromTheMenuThroughAnimalsAndPracticeAndBack) {
    TfrmMain* main = program->frmMain;
    const QPoint home(main->Left(), main->Top());
    Press(main, "btnKTRW");
    ASSERT_TRUE(WaitFor([&] { return !OnScreen(main); }));

    Press(program->frmKtrw, "btnDW");
    Tfrmktrwall* learning = program->frmktrwall;
    ASSERT_TRUE(WaitFor([&] { return OnScreen(learning) && !OnScreen(program->frmKtrw); }));
    // Expected names come from the data XML's ChineseName attributes, so the test follows the
    // generated data rather than fixed words.
    const QStringList animals =
        ListAttributeRaw(fixture.folder + "Data/XML/认识动物.xml", QStringLiteral("list"),
                         QStringLiteral("ChineseName"));
    ASSERT_GE(animals.size(), 4);
    EXPECT_EQ(Variable(learning, "txthanyu"), animals[0]);

    Press(learning, "btnnext");
    // One btnnext press moves PictureIndex from 0 to 1 and the shown name to the list's second
    // animal.
    EXPECT_EQ(learning->PictureIndex, 1);
    EXPECT_EQ(Variable(learning, "txthanyu"), animals[1]);
    EXPECT_FALSE(Variable(learning, "txtyingyu").trimmed().isEmpty());

    Press(learning, "btnpractice");
    Tfrmktrw_lianxi* practice = program->frmktrw_lianxi;
    ASSERT_TRUE(WaitFor([&] { return OnScreen(practice) && !OnScreen(learning); }));
    // The right card's element name is "choice" followed by the practice movie's strkey, e.g.
    // strkey "b" gives "choiceb".
    const QByteArray rightCard = "choice" + Variable(practice, "strkey").toLatin1();
    Press(practice, rightCard.constData());
    ASSERT_TRUE(WaitFor([&] { return practice->PracticeTotal == 1; }));
    EXPECT_EQ(practice->PracticeRight, 1);
    EXPECT_EQ(Variable(practice, "txtright"), QStringLiteral("1"));

    Press(practice, "btnexit");
    EXPECT_TRUE(OnScreen(learning));
    Press(learning, "btnexit");
    EXPECT_TRUE(OnScreen(program->frmKtrw));
    Press(program->frmKtrw, "btnExit");
    EXPECT_TRUE(OnScreen(main));
    EXPECT_EQ(QPoint(main->Left(), main->Top()), home);
    // The casts give the braced list a single element type, StageForm*.
    for (StageForm* window : {static_cast<StageForm*>(learning), static_cast<StageForm*>(practice)})
        EXPECT_FALSE(window->Visible());
    EXPECT_EQ(fixture.quits, 0);
    EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
}

TEST_F(EndToEnd, TheExitButtonEndsTheProgram) {
    Press(program->frmMain, "btnExit");
    // The fixture counts the quit request instead of letting it end the test process.
    EXPECT_EQ(fixture.quits, 1);
}

} // namespace
} // namespace ludora::testing
