// Spot the difference: a new order of the five picture pairs at each opening,
// each once before the first comes back, and its sounds.
#include "PuzzleFixture.h"

#include "activities/puzzles/UYzxly.h"
#include "activities/puzzles/UZbt.h"
#include "platform/audio/AudioLibrary.h"
#include "shell/USound.h"

#include <QSet>

#include <algorithm>

namespace ludora::testing {
namespace {

// Fixture for the spot-the-difference window (Tfrmzbt), opened from the camp; each test must open
// the camp first.
class SpotTheDifferenceTest : public PuzzleTest {
protected:
    Tfrmzbt* Open() {
        OpenFromCamp("btnzbt");
        return Showing<Tfrmzbt>();
    }
    // The frames the window called on its stage, in order.
    static QList<int> Played(Tfrmzbt* window) {
        QList<int> frames;
        // Only gotos aimed at _root are kept; frames sent to other targets are left out.
        for (const auto& [target, frame] : StageOf(window).Frames())
            if (target == QStringLiteral("_root"))
                frames.append(frame);
        return frames;
    }
};

TEST_F(SpotTheDifferenceTest, EachPictureOnceInARandomOrderThenTheFirstAgain) {
    fixture.WriteSound(QStringLiteral("Data/Sound/biaoti/zbt.mp3"), 2.0);
    OpenCamp();
    Tfrmzbt* game = Open();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(StageOf(game).Movie().endsWith(QStringLiteral("Data/DLL/BAS3.dll")));
    // Opening loads BAS3.dll with bmyself set to 0.
    EXPECT_EQ(StageOf(game).GetVariable(QStringLiteral("bmyself")), QStringLiteral("0"));
    EXPECT_NE(program->sounds().EffectStream, 0u); // the spoken title
    // lblistyuan starts empty, while lblistnew holds the five frames 1, 3, 5, 7 and 9 in some
    // order.
    EXPECT_TRUE(game->lblistyuan.isEmpty());

    QStringList sorted = game->lblistnew;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (QStringList{"1", "3", "5", "7", "9"}));

    // The first frame plays on opening, and each of the five btngood moves to the next; the sixth
    // played frame is lblistnew[5 % 5], the first one again.
    for (int i = 0; i < 5; ++i)
        StageOf(game).Raise(QStringLiteral("btngood"));
    QList<int> expected;
    for (int i = 0; i < 6; ++i)
        expected.append(game->lblistnew[i % 5].toInt());
    EXPECT_EQ(Played(game), expected);
}

TEST_F(SpotTheDifferenceTest, EveryOpeningDrawsItsOwnOrder) {
    OpenCamp();
    QSet<QString> orders;
    // Six seeds, each on a fresh opening, must give at least two different orders; each return to
    // the camp is checked along the way.
    for (quint32 seed = 1; seed <= 6; ++seed) {
        fixture.random.Seed(seed);
        Tfrmzbt* game = Open();
        ASSERT_NE(game, nullptr);
        orders.insert(game->lblistnew.join(QLatin1Char(',')));
        StageOf(game).Raise(QStringLiteral("btnexit"));
        Settle();
        EXPECT_TRUE(OnScreen(camp));
    }
    EXPECT_GT(orders.size(), 1);
}

TEST_F(SpotTheDifferenceTest, AWrongTapAsksToThinkAgain) {
    for (int i = 0; i < 6; ++i)
        fixture.WriteSound(QStringLiteral("Data/Sound/bguse/think%1.mp3").arg(i), 0.5);
    OpenCamp();
    Tfrmzbt* game = Open();
    StageOf(game).Raise(QStringLiteral("btnwrong"));
    // The effect must be one of think0 to think5, all written at 0.5 seconds, so its length
    // identifies it.
    const HSTREAM think = program->sounds().EffectStream;
    ASSERT_NE(think, 0u);
    EXPECT_DOUBLE_EQ(fixture.audio->ChannelBytes2Seconds(
                         think, fixture.audio->ChannelGetLength(think, kPosByte)),
                     0.5);
}

} // namespace
} // namespace ludora::testing
