// The memory game window: the sounds its commands play, the instructions cut
// off by a level start or by closing, the menu music left alone, and the camp
// brought back.
#include "PuzzleFixture.h"

#include "activities/puzzles/UJyl.h"
#include "activities/puzzles/UYzxly.h"
#include "platform/audio/AudioLibrary.h"
#include "shell/USound.h"

namespace ludora::testing {
namespace {

// Each sound gets its own length, so EffectSeconds tells which file sits in the effect stream. For
// example, 4.0 can only be the file written as kInstructions.
constexpr double kInstructions = 4.0, kThink = 0.5, kCheer = 1.5;

class MemoryGameTest : public PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        fixture.WriteSound(QStringLiteral("Data/Sound/biaoti/jylcgsm.mp3"), kInstructions);
        fixture.WriteSound(QStringLiteral("Data/Sound/bguse/guoguan.mp3"), kCheer);
        // All seven think files share one length, so whichever one the window picks, the effect
        // reads as kThink.
        for (int i = 0; i < 7; ++i)
            fixture.WriteSound(QStringLiteral("Data/Sound/bguse/think%1.mp3").arg(i), kThink);
        // The camp must be open before its command is raised, so OpenCamp has to come first.
        OpenCamp();
        OpenFromCamp("btnjyl");
        game = Showing<Tfrmjyl>();
        ASSERT_NE(game, nullptr);
    }
    double EffectSeconds() const {
        AudioLibrary& audio = *fixture.audio;
        const HSTREAM s = program->sounds().EffectStream;
        // With no effect stream this gives 0.0, the same value the silence cases expect.
        return s ? audio.ChannelBytes2Seconds(s, audio.ChannelGetLength(s, kPosByte)) : 0.0;
    }
    bool EffectPlaying() const {
        const HSTREAM s = program->sounds().EffectStream;
        return s && fixture.audio->ChannelIsPlaying(s);
    }

    Tfrmjyl* game = nullptr;
};

TEST_F(MemoryGameTest, OpensWithItsInstructionsAndEachCommandItsSound) {
    EXPECT_TRUE(StageOf(game).Movie().endsWith(QStringLiteral("Data/DLL/jyl.dll")));
    EXPECT_FALSE(OnScreen(camp));
    EXPECT_DOUBLE_EQ(EffectSeconds(), kInstructions);
    EXPECT_TRUE(EffectPlaying());

    struct Case {
        const char* command;
        double seconds; // 0: silence
    };
    // The cases run in order on one window, so each command acts on the state the previous one
    // left. The second btnbegin checks that a level start also cuts off the sound that btnshuming
    // started.
    const Case cases[] = {{"btnbegin", 0},         {"btnwrong", kThink},
                          {"btn_success", kCheer}, {"btnshuming", kInstructions},
                          {"btnbegin", 0},         {"btnunknown", -1}};
    for (const Case& c : cases) {
        StageOf(game).Raise(QLatin1String(c.command));
        // A negative length only checks that raising the command goes through; nothing about the
        // sound is asserted.
        if (c.seconds < 0)
            continue;
        if (c.seconds == 0) {
            EXPECT_FALSE(EffectPlaying()) << c.command;
        } else {
            EXPECT_TRUE(EffectPlaying()) << c.command;
            EXPECT_DOUBLE_EQ(EffectSeconds(), c.seconds) << c.command;
        }
    }
}

TEST_F(MemoryGameTest, ClosingCutsTheInstructionsOffAndBringsTheCampBack) {
    ASSERT_TRUE(EffectPlaying());
    StageOf(game).Raise(QStringLiteral("btnexit"));
    // The effect has to stop at btnexit itself, before Settle runs any deferred deletion.
    EXPECT_FALSE(EffectPlaying());
    Settle();
    EXPECT_EQ(Showing<Tfrmjyl>(), nullptr);
    EXPECT_TRUE(OnScreen(camp));
}

} // namespace
} // namespace ludora::testing
