// The word choice practice on the real program offscreen, opened over its
// opener as the word memorization window opens it (hint "EngLish_Word_1" or
// "zhlx") and closed by its movie's way back, again and again: each opening
// is freed when it closes, the opener comes back, and what the openings leave
// alive does not grow with their number.
#include "LiveObjects.h"
#include "ProgramFixture.h"
#include "WaitFor.h"

#include "activities/WindowRoutes.h"
#include "activities/english/UKllx.h"
#include "activities/english/UYygj.h"
#include "platform/stage/QmlStage.h"
#include "shell/Program.h"
#include "shell/UMain.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

class PracticeLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        program = fixture.StartWithBuiltData(stages);
        ASSERT_NE(program, nullptr) << "the data target has not run";
        program->frmMain->DeliverCommand(QStringLiteral("btnYYGJ"), QString());
        ASSERT_TRUE(WaitFor([&] { return LiveWindow<Tfrmyygj>(*program) != nullptr; }));
        corner = LiveWindow<Tfrmyygj>(*program);
        SettleDeletions();
    }

    void Cycle() {
        const int left = corner->Left();
        const QPointer<StageForm> window =
            CreateForm<Tfrmkllx>(*program, corner.data(), QStringLiteral("zhlx"));
        corner->OpenWindow(window);
        ASSERT_TRUE(window->Visible());
        auto* stage = dynamic_cast<QmlStage*>(window->Flashbg);
        ASSERT_NE(stage, nullptr);
        ASSERT_TRUE(WaitFor([&] { return stage->MovieRoot() != nullptr; }));
        ASSERT_TRUE(WaitFor([&] { return corner->Left() != left; })) << "the opener stays";
        QTest::qWait(60);
        window->DeliverCommand(QStringLiteral("btn"), QString());
        window->DeliverCommand(QStringLiteral("btnExit"), QString());
        SettleDeletions();
        EXPECT_TRUE(window.isNull()) << "closed but not freed";
        EXPECT_EQ(corner->Left(), left) << "the opener is not back";
    }

    ProgramFixture fixture{ProgramFixture::Screen(1280, 800)};
    QmlStageFactory stages;
    Program* program = nullptr;
    QPointer<StageForm> corner;
};

TEST_F(PracticeLifecycle, WhatOpeningsLeaveAliveDoesNotGrowWithTheirNumber) {
    Cycle();
    auto survivorsOf = [&](int openings) {
        LiveObjects live;
        for (int i = 0; i < openings && !HasFatalFailure(); ++i)
            Cycle();
        live.StopNoting();
        Cycle();
        return live.Survivors();
    };
    const QMap<QString, int> few = survivorsOf(3);
    const QMap<QString, int> many = survivorsOf(9);
    for (auto it = many.begin(); it != many.end(); ++it) {
        // Pictures and their textures are freed on the cache's own timers.
        const int slack = it.key().contains(QLatin1String("Texture")) ? 5 : 0;
        EXPECT_LE(it.value(), few.value(it.key()) + slack) << it.key().toStdString();
    }
}

} // namespace
} // namespace ludora::testing
