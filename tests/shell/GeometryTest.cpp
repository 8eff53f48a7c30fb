// Screen layout arithmetic: the worked examples of the layout rules.
#include "shell/Position_Scale.h"

#include <gtest/gtest.h>

namespace ludora {
namespace {

// A screen whose work area is the whole screen from (0, 0); frame gives the window border used by
// the windowed-mode tests.
ScreenInfo MakeScreen(int w, int h, QMargins frame = {}) {
    ScreenInfo s;
    s.width = w;
    s.height = h;
    s.workArea = QRect(0, 0, w, h);
    s.frame = frame;
    return s;
}

// One placement: the screen mode, the screen size, LayoutHeight (used only when windowed), a
// rectangle in design units, and the expected pixels.
struct ScaleCase {
    const char* name;
    QString mode;
    int screenW, screenH, layoutHeight;
    QRect design;
    QRect expected;
};

class ScaleControlTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleControlTest, PlacesDesignUnits) {
    const ScaleCase& c = GetParam();
    ScreenModeState mode;
    mode.ScreenMode = c.mode;
    mode.LayoutHeight = c.layoutHeight;
    // Windowed with LayoutHeight 590, each value is scaled alone and truncated: 49 * 590 / 480 =
    // 60.2 gives 60, and 518 * 590 / 480 = 636.7 gives 636.
    const QRect r = ScaleControl(mode, MakeScreen(c.screenW, c.screenH), c.design.x(), c.design.y(),
                                 c.design.width(), c.design.height());
    EXPECT_EQ(r, c.expected);
}

// Results are truncated, not rounded. Wide: 1080 / 480 = 2.25 per unit, so the 768-unit width
// becomes 1728 with offset (1920 - 1728) / 2 = 96, x = 96 + 49 * 2.25 = 206.25 gives 206, and
// width 518 * 2.25 = 1165.5 gives 1165. Narrow: 1280 / 768 makes the picture 800 high with offset
// (1024 - 800) / 2 = 112, so y = 112 + 72 * 1280 / 768 = 232.
INSTANTIATE_TEST_SUITE_P(
    Examples, ScaleControlTest,
    ::testing::Values(
        // Wider than 16:10: the picture spans the height, centred.
        ScaleCase{"Wide", kFullScreen, 1920, 1080, 0, QRect(49, 72, 518, 389),
                  QRect(206, 162, 1165, 875)},
        // Narrower: spans the width, centred vertically.
        ScaleCase{"Narrow", kFullScreen, 1280, 1024, 0, QRect(49, 72, 518, 389),
                  QRect(81, 232, 863, 648)},
        // Exactly 16:10 takes the spans-the-height rule (no offset either way).
        ScaleCase{"Tie", kFullScreen, 1680, 1050, 0, QRect(49, 72, 518, 389),
                  QRect(107, 157, 1133, 850)},
        // Any mode but windowed uses the screen ("before the main window set it").
        ScaleCase{"Unset", QString(), 1920, 1080, 0, QRect(0, 0, 768, 480),
                  QRect(96, 0, 1728, 1080)},
        // Windowed: one unit is LayoutHeight / 480, each value on its own.
        ScaleCase{"Windowed", kNotFullScreen, 1024, 768, 590, QRect(49, 72, 518, 389),
                  QRect(60, 88, 636, 478)}),
    [](const auto& info) { return std::string(info.param.name); });

// A flip sets left to -(outer width) - left, with an outer width of 800 + 4 + 4 = 808: 17 becomes
// -825, and a second flip gives -808 - (-825) = 17.
TEST(FlipOffScreen, TwiceRestoresAnyPlace) {
    for (int left : {0, 17, -300, 1900}) {
        FormGeometry g;
        g.left = left;
        g.clientWidth = 800;
        g.bordered = true;
        g.frame = QMargins(4, 30, 4, 4);
        FlipOffScreen(g);
        EXPECT_EQ(g.left, -808 - left);
        FlipOffScreen(g);
        EXPECT_EQ(g.left, left);
    }
}

// From left 100 the flip moves the window off the screen, which IsOffScreen then reports.
TEST(FlipOffScreen, MovesAnOnScreenWindowOffTheScreen) {
    const ScreenInfo screen = MakeScreen(1280, 800);
    FormGeometry g;
    g.left = 100;
    g.clientWidth = 1024;
    g.clientHeight = 640;
    ASSERT_FALSE(g.IsOffScreen(screen));
    FlipOffScreen(g);
    EXPECT_TRUE(g.IsOffScreen(screen));
}

TEST(ApplyScreenMode, FullScreenCoversTheScreenWithoutBorder) {
    FormGeometry g;
    g.left = 50;
    g.top = 60;
    g.clientWidth = 768;
    g.clientHeight = 480;
    ScreenModeState mode;
    mode.ScreenMode = kFullScreen;
    // Full screen drops the border, so the screen's frame margins play no part: outer and client
    // size both become 1920 x 1080 at (0, 0).
    ASSERT_TRUE(ApplyScreenMode(g, mode, MakeScreen(1920, 1080, QMargins(3, 26, 3, 3))));
    EXPECT_FALSE(g.bordered);
    EXPECT_EQ(QRect(g.left, g.top, g.Width(), g.Height()), QRect(0, 0, 1920, 1080));
    EXPECT_EQ(g.clientHeight, 1080);
}

TEST(ApplyScreenMode, WindowedUsesSavedClientSizeCentredEightAboveMiddle) {
    const ScreenInfo screen = MakeScreen(1024, 768, QMargins(3, 26, 3, 3));
    FormGeometry g;
    g.bordered = false;
    ScreenModeState mode;
    mode.ScreenMode = kNotFullScreen;
    mode.SavedClientHeight = 585;
    mode.SavedClientWidth = 936;
    // The saved 936 x 585 client gains the 3 + 3 and 26 + 3 frame, giving 942 x 614 outside; left
    // is (1024 - 942) / 2 = 41 and top is (768 - 614) / 2 - 8 = 69.
    ASSERT_TRUE(ApplyScreenMode(g, mode, screen));
    EXPECT_TRUE(g.bordered);
    EXPECT_EQ(g.clientWidth, 936);
    EXPECT_EQ(g.clientHeight, 585);
    EXPECT_EQ(g.Width(), 942);
    EXPECT_EQ(g.Height(), 614);
    EXPECT_EQ(g.left, (1024 - 942) / 2);
    EXPECT_EQ(g.top, (768 - 614) / 2 - 8);
}

TEST(ApplyScreenMode, UnknownModeChangesNothing) {
    FormGeometry g;
    g.left = 5;
    g.top = 6;
    g.clientWidth = 7;
    g.clientHeight = 8;
    ScreenModeState mode;
    // With ScreenModeState left at its defaults the mode is neither full screen nor windowed, so
    // ApplyScreenMode returns false and every field keeps its value.
    EXPECT_FALSE(ApplyScreenMode(g, mode, MakeScreen(1920, 1080)));
    EXPECT_EQ(QRect(g.left, g.top, g.clientWidth, g.clientHeight), QRect(5, 6, 7, 8));
}

TEST(SizeForWindowedMode, FourFifthsOfTheScreenInDesignProportion) {
    // Windowed on 1024 x 768 with the window made at start-up: outer height 614,
    // client height 614 less the frame, width in proportion 768 : 480.
    const ScreenInfo screen = MakeScreen(1024, 768, QMargins(3, 26, 3, 3));
    FormGeometry g;
    g.frame = screen.frame;
    g.clientWidth = 768;
    g.clientHeight = 480;
    // 614 is four fifths of 768 (614.4) cut down, and the resulting 936 x 585 client is the saved
    // size the windowed ApplyScreenMode test starts from.
    SizeForWindowedMode(g, screen, 480);
    EXPECT_EQ(g.Height(), 614);
    EXPECT_EQ(g.clientHeight, 614 - 29);
    EXPECT_EQ(g.clientWidth, 768 * 585 / 480);
}

} // namespace
} // namespace ludora
