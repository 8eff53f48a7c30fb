// The creative corner: the menu opens it, its list doors open the story list
// window on the right list, and closing each window brings back the one below.
#include "ProgramFixture.h"

#include "activities/chinese/Udzg.h"
#include "activities/creative/Uwsqqs.h"
#include "shell/UMain.h"

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

// SetUp builds the program with its main menu and the lasting windows for 55 and 86. It finds the
// corner by scanning the fake stages for one owned by a Tfrmwsqqs. It then asserts that both the
// corner and the story list window exist before any test runs.
class CornerTest : public ::testing::Test {
protected:
    void SetUp() override {
        program = &fixture.MakeProgram();
        program->frmMain = CreateForm<TfrmMain>(*program);
        program->areas.CreateLastingWindows(55, *program);
        program->areas.CreateLastingWindows(86, *program);
        for (FakeStage* s : fixture.stages.Stages()) {
            if (auto* w = qobject_cast<Tfrmwsqqs*>(s->Owner()))
                corner = w;
        }
        ASSERT_NE(corner, nullptr);
        ASSERT_NE(program->frmdzg, nullptr);
        program->frmMain->Show();
    }
    FakeStage& Stage(const QWidget* w) { return *fixture.StageOf(w); }
    // Raising btnWSQQS alone is not enough; the corner shows only after the menu's timer slot is
    // called directly.
    void OpenCorner() {
        Stage(program->frmMain).Raise(QStringLiteral("btnWSQQS"));
        program->frmMain->tim_formTimer();
    }

    ProgramFixture fixture;
    Program* program = nullptr;
    Tfrmwsqqs* corner = nullptr;
};

TEST_F(CornerTest, MenuOpensTheCornerAndItsWayBackReturns) {
    EXPECT_TRUE(Stage(corner).Movie().endsWith(QStringLiteral("Data/DLL/WSQQS.dll")));
    EXPECT_FALSE(corner->Visible());
    OpenCorner();
    EXPECT_TRUE(corner->Visible());
    // A negative Left means the menu has been moved off screen while the corner is shown.
    EXPECT_LT(program->frmMain->Left(), 0);

    // Commands are case-sensitive. BTNEXIT leaves the corner open, while btnexit closes it and
    // moves the menu back on screen.
    Stage(corner).Raise(QStringLiteral("BTNEXIT"));
    EXPECT_TRUE(corner->Visible());
    Stage(corner).Raise(QStringLiteral("btnexit"));
    EXPECT_FALSE(corner->Visible());
    EXPECT_GE(program->frmMain->Left(), 0);
}

TEST_F(CornerTest, ListDoorsOpenTheStoryListAndItBringsTheCornerBack) {
    const std::pair<const char*, QString> doors[] = {
        {"qwts", QStringLiteral("趣味填色")},
        {"bzyzb", QStringLiteral("布置与装扮")},
        {"gwxzz", QStringLiteral("跟我学折纸")},
        {"kllx", QStringLiteral("快乐连线")},
    };
    OpenCorner();
    // This is recorded before any door opens, so each pass can check that closing the story list
    // puts the corner back exactly where it was.
    const int cornerLeft = corner->Left();
    for (const auto& [command, list] : doors) {
        SCOPED_TRACE(command);
        // Each door shows the same story list window. It carries the door's list name, the hint
        // "frmwsqqs" and the corner as its return window.
        Stage(corner).Raise(QLatin1String(command));
        Tfrmdzg* stories = program->frmdzg;
        ASSERT_TRUE(stories->Visible());
        EXPECT_EQ(stories->ListName, list);
        EXPECT_EQ(stories->Hint, QStringLiteral("frmwsqqs"));
        EXPECT_EQ(stories->ReturnWindow(), corner);
        // The corner moves itself off screen only on its own timer tick, after the story list has
        // appeared.
        corner->tim_formTimer();
        EXPECT_LT(corner->Left(), 0);

        Stage(stories).Raise(QStringLiteral("btnexit"));
        EXPECT_FALSE(stories->Visible());
        EXPECT_EQ(corner->Left(), cornerLeft);
    }
}

} // namespace
} // namespace ludora::testing
