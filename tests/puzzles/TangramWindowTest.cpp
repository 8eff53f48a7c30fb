// The tangram window only hosts its movie: made on demand by the camp, it
// ignores every command but the way back, which frees it and brings the camp
// back.
#include "PuzzleFixture.h"

#include "activities/chinese/Udzg.h"
#include "activities/puzzles/UQqb.h"
#include "activities/puzzles/UYzxly.h"

namespace ludora::testing {
namespace {

using TangramWindowTest = PuzzleTest;

TEST_F(TangramWindowTest, HostsItsMovieIgnoresOtherCommandsAndBringsTheCampBack) {
    OpenCamp();
    OpenFromCamp("btnqqb");
    Tfrmqqb* game = Showing<Tfrmqqb>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->windowTitle(), QStringLiteral("七巧板"));
    EXPECT_TRUE(StageOf(game).Movie().endsWith(QStringLiteral("Data/systxt/QQB.dat")));
    EXPECT_FALSE(OnScreen(camp));

    for (const char* command : {"btnnext", "", "btnExit", "btnexit "})
        StageOf(game).Raise(QLatin1String(command));
    Settle();
    EXPECT_EQ(Showing<Tfrmqqb>(), game);

    StageOf(game).Raise(QStringLiteral("btnexit"));
    Settle();
    EXPECT_EQ(Showing<Tfrmqqb>(), nullptr);
    EXPECT_TRUE(OnScreen(camp));

    // Made anew at every opening.
    OpenFromCamp("btnqqb");
    EXPECT_NE(Showing<Tfrmqqb>(), nullptr);
}

// The tangram lessons are the story list 七巧板, opened from the camp and
// going back to it.
TEST_F(TangramWindowTest, TheCampOpensTheTangramLessonsAndGetsThemBack) {
    program->frmdzg = CreateForm<Tfrmdzg>(*program);
    OpenCamp();
    OpenFromCamp("btnqqbxx");
    Tfrmdzg* lessons = program->frmdzg;
    EXPECT_TRUE(OnScreen(lessons));
    EXPECT_FALSE(OnScreen(camp));
    EXPECT_EQ(lessons->windowTitle(), QStringLiteral("七巧板"));
    EXPECT_EQ(lessons->FolderCode, QStringLiteral("qqb"));
    EXPECT_EQ(lessons->ReturnWindow(), camp);

    StageOf(lessons).Raise(QStringLiteral("btnexit"));
    Settle();
    EXPECT_FALSE(lessons->Visible());
    EXPECT_TRUE(OnScreen(camp));
}

} // namespace
} // namespace ludora::testing
