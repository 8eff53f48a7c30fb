// Every stage window, opened and closed again and again through the commands a
// child's clicks raise, on the real program offscreen: once the first opening
// has warmed what the run shares, what openings leave alive does not grow with
// their number (one opening may leave what the next reuses, such as a cached
// picture), and a window made on demand is gone once it is closed.
#include "LiveObjects.h"
#include "ProgramFixture.h"
#include "WaitFor.h"

#include "activities/WindowRoutes.h"
#include "platform/stage/QmlStage.h"
#include "shell/Program.h"
#include "shell/StageForm.h"
#include "shell/Startup.h"

#include <QInputDevice>
#include <QPointer>
#include <QPointingDevice>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace ludora::testing {
namespace {

// The views parked for reuse keep what their context made of pictures that
// are still shown elsewhere, so a few openings fill what the run keeps; after
// that nothing may pile up.
constexpr int kWarmCycles = 3;
constexpr int kCycles = 9;

// How many more of a class the many openings may leave than the few. The
// scene's picture cache and each view's renderer free pictures and their
// textures on their own timers and frames, so a loaded machine sees a few
// more or fewer of them at any moment; a leak leaves at least one more per
// opening, six over the extra openings. Everything else must not grow at all.
int Slack(const QString& className) {
    const bool picture = className.contains(QLatin1String("Texture"));
    return picture ? kCycles - kWarmCycles - 1 : 0;
}

std::string Describe(const QMap<QString, int>& survivors) {
    std::string text;
    for (auto it = survivors.begin(); it != survivors.end(); ++it)
        text += "  " + it.key().toStdString() + " x" + std::to_string(it.value()) + "\n";
    return text;
}

class WindowLifecycle : public ::testing::TestWithParam<size_t> {
protected:
    void SetUp() override {
        program = fixture.StartWithBuiltData(stages);
        ASSERT_NE(program, nullptr) << "the data target has not run";
        // Qt makes the default input devices on the first event that needs
        // them, which may come in any opening: made now, they are not counted.
        QPointingDevice::primaryPointingDevice();
        QInputDevice::primaryKeyboard();
        SettleDeletions();
    }

    const WindowRoute& Route() const { return WindowRoutes()[GetParam()]; }

    // One opening and closing, with the movie given time to run its first
    // frames (pictures, lists, sounds) as it does on screen.
    void Cycle() {
        const QPointer<StageForm> window = OpenRouteWindow(*program, Route());
        ASSERT_TRUE(window) << Route().name << " was not opened";
        ASSERT_TRUE(window->Visible());
        auto* stage = dynamic_cast<QmlStage*>(ShownStage(window));
        ASSERT_NE(stage, nullptr);
        ASSERT_TRUE(WaitFor([&] { return stage->MovieRoot() != nullptr; }));
        QTest::qWait(60);
        CloseRouteWindow(*program, Route());
        EXPECT_FALSE(window && window->Visible()) << Route().name << " stayed open";
        SettleDeletions();
        if (Route().onDemand) {
            EXPECT_TRUE(window.isNull()) << Route().name << " was closed but not freed";
        }
    }

    ProgramFixture fixture{ProgramFixture::Screen(1280, 800)};
    QmlStageFactory stages;
    Program* program = nullptr;
};

TEST_P(WindowLifecycle, WhatOpeningsLeaveAliveDoesNotGrowWithTheirNumber) {
    ReachOpener(*program, Route());
    Cycle();
    // What `openings` openings made and still holds after one more opening
    // (a window may keep its latest contents until it is next opened).
    auto survivorsOf = [&](int openings) {
        LiveObjects live;
        for (int i = 0; i < openings && !HasFatalFailure(); ++i)
            Cycle();
        live.StopNoting();
        Cycle();
        return live.Survivors();
    };
    const QMap<QString, int> few = survivorsOf(kWarmCycles);
    const QMap<QString, int> many = survivorsOf(kCycles);
    for (auto it = many.begin(); it != many.end(); ++it)
        EXPECT_LE(it.value(), few.value(it.key()) + Slack(it.key()))
            << Route().name << ": " << it.key().toStdString() << " piles up over " << kCycles
            << " openings; left alive:\n"
            << Describe(many);
    LeaveOpener(*program, Route());
}

std::string RouteName(const ::testing::TestParamInfo<size_t>& info) {
    std::string name = WindowRoutes()[info.param].name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowLifecycle,
                         ::testing::Range<size_t>(0, WindowRoutes().size()), RouteName);

} // namespace
} // namespace ludora::testing
