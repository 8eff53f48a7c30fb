// The catalogue's backdrop dims the window it covers by drawing the dim
// itself, so the window shows through even where no compositing manager
// blends windows.
#include "ProgramFixture.h"

#include "content/Ubg.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

// A window that shows one colour, standing for a stage.
class Painted final : public QWidget {
public:
    explicit Painted(QColor color) : color_(color) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), color_); }

private:
    QColor color_;
};

struct ModeCase {
    const char* name;
    bool fullScreen;
    QRect expected; // where the backdrop lies
};

class BackdropTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(BackdropTest, DimsTheCoveredWindowInsteadOfHidingIt) {
    const ModeCase& c = GetParam();
    ProgramFixture fixture(ProgramFixture::Screen(1280, 800));
    Program& program = fixture.MakeProgram();
    program.mode.FullScreenOn = c.fullScreen;
    program.mode.SavedClientWidth = 1024;
    program.mode.SavedClientHeight = 640;

    const QColor shown(200, 120, 40);
    Painted under(shown);
    under.setGeometry(c.expected);
    auto* backdrop = new Tfrmbg(program);
    backdrop->ShowOver(under, c.expected.left(), c.expected.top());

    // Placed by its outer corner, sized by its inside.
    EXPECT_EQ(backdrop->pos(), c.expected.topLeft());
    EXPECT_EQ(backdrop->size(), c.expected.size());
    EXPECT_EQ(backdrop->windowFlags().testFlag(Qt::FramelessWindowHint), c.fullScreen);
    // Blending is the backdrop's own work, not the window system's.
    EXPECT_DOUBLE_EQ(backdrop->windowOpacity(), 1.0);
    EXPECT_FALSE(backdrop->isEnabled());

    const QImage drawn = backdrop->grab().toImage();
    const auto dimmed = [](int channel) { return channel * (255 - Tfrmbg::kDimAlpha) / 255; };
    for (const QPoint at :
         {QPoint(5, 5), drawn.rect().center(), drawn.rect().bottomRight() - QPoint(5, 5)}) {
        const QColor pixel = drawn.pixelColor(at);
        EXPECT_NEAR(pixel.red(), dimmed(shown.red()), 2) << at.x() << "," << at.y();
        EXPECT_NEAR(pixel.green(), dimmed(shown.green()), 2);
        EXPECT_NEAR(pixel.blue(), dimmed(shown.blue()), 2);
    }
    backdrop->Close();
}

INSTANTIATE_TEST_SUITE_P(Modes, BackdropTest,
                         ::testing::Values(ModeCase{"FullScreen", true, QRect(0, 0, 1280, 800)},
                                           ModeCase{"Windowed", false, QRect(128, 64, 1024, 640)}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ludora::testing
