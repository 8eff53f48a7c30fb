// The keyboard game's counting rules, on the model alone: which letter a key
// knocks out, what reaches the ground, the rate and the summary line, the
// countdown and the keys that come after it.
#include "activities/english/KeyboardRound.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <QSet>

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

// Screen width and ground line given to the round; the ground is the top at which a falling letter
// counts as landed.
constexpr int kWidth = 1024;
constexpr int kGround = 700;

class KeyboardRoundTest : public ::testing::Test {
protected:
    // A fixed seed keeps the drawn captions, tops and speeds the same from run to run.
    KeyboardRoundTest() { random.Seed(7); }

    // Puts every letter where a case wants it: captions "", well above the
    // screen, so only the letters a case names take part.
    void Clear() {
        for (int i = 0; i < KeyboardRound::kLetters; ++i) {
            FallingLetter& l = round.LetterAt(i);
            l.caption = QStringLiteral("#");
            l.top = -400;
            l.speed = 1;
        }
    }
    // Sets one letter's caption, top and speed by hand, overriding what Start drew.
    void Place(int i, const char* caption, int top, int speed = 1) {
        FallingLetter& l = round.LetterAt(i);
        l.caption = QLatin1String(caption);
        l.top = top;
        l.speed = speed;
    }

    // Declaration order matters: the clock is built before the random source that reads it, and
    // that before the round that draws from it.
    ManualClock clock;
    Random random{clock};
    KeyboardRound round{random, kWidth, kGround};
};

TEST_F(KeyboardRoundTest, AKeyKnocksOutTheFirstVisibleLetterWithItsCharacter) {
    const struct {
        const char* name;
        QChar key;
        std::vector<std::pair<const char*, int>> letters; // caption, top, by index
        KeyboardRound::KeyResult result;
        int hit;
    } cases[] = {
        {"small letter hits a capital", u'a', {{"A", 100}}, KeyboardRound::KeyResult::Hit, 0},
        {"capital hits", u'A', {{"B", 100}, {"A", 10}}, KeyboardRound::KeyResult::Hit, 1},
        {"digit hits", u'7', {{"7", 0}}, KeyboardRound::KeyResult::Hit, 0},
        {"two equal letters: the earlier label",
         u'q',
         {{"Q", 300}, {"Q", 100}},
         KeyboardRound::KeyResult::Hit,
         0},
        {"above -50 does not count", u'Q', {{"Q", -50}}, KeyboardRound::KeyResult::Miss, -1},
        {"just below -50 counts", u'Q', {{"Q", -49}}, KeyboardRound::KeyResult::Hit, 0},
        {"only the one in view", u'Z', {{"Z", -120}, {"Z", 40}}, KeyboardRound::KeyResult::Hit, 1},
        {"nothing on screen", u'K', {{"A", 100}}, KeyboardRound::KeyResult::Miss, -1},
        {"space is swallowed", u' ', {{"A", 100}}, KeyboardRound::KeyResult::Ignored, -1},
        {"punctuation is swallowed", u'.', {{"A", 100}}, KeyboardRound::KeyResult::Ignored, -1},
        {"enter is swallowed", u'\r', {{"A", 100}}, KeyboardRound::KeyResult::Ignored, -1},
        {"a Chinese character is swallowed",
         QChar(0x5B57),
         {{"A", 100}},
         KeyboardRound::KeyResult::Ignored,
         -1},
        {"a full-width letter is swallowed",
         QChar(0xFF21),
         {{"A", 100}},
         KeyboardRound::KeyResult::Ignored,
         -1},
        {"an accented letter is swallowed",
         QChar(0xE9),
         {{"E", 100}},
         KeyboardRound::KeyResult::Ignored,
         -1},
    };
    // Each case restarts the round at speed step 1 without a time limit, so the counts below start
    // from zero.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        round.Start(1, 0);
        Clear();
        for (size_t i = 0; i < c.letters.size(); ++i)
            Place(int(i), c.letters[i].first, c.letters[i].second);
        // A copy taken before the key, so the hit letter's old place and the untouched letters can
        // be compared afterwards.
        const auto before = round.Letters();
        const auto outcome = round.Key(c.key);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.index, c.hit);
        // An ignored key adds to no count; a hit adds to Total and Right, a miss to Total and
        // Wrong, so Total is one exactly when the key was judged.
        const bool counted = c.result != KeyboardRound::KeyResult::Ignored;
        EXPECT_EQ(round.Total(), counted ? 1 : 0);
        EXPECT_EQ(round.Right(), c.result == KeyboardRound::KeyResult::Hit ? 1 : 0);
        EXPECT_EQ(round.Wrong(), c.result == KeyboardRound::KeyResult::Miss ? 1 : 0);
        for (int i = 0; i < KeyboardRound::kLetters; ++i) {
            // Only the hit letter may move: it is reported at its old left and top, then respawned
            // with a top between -250 and -81. A top of -50 is not yet in view but -49 is, so Q at
            // -49 is hit.
            if (i == c.hit) {
                // Reported where it was hit, then sent back above the screen.
                EXPECT_EQ(outcome.left, before[i].left);
                EXPECT_EQ(outcome.top, before[i].top);
                EXPECT_LE(round.Letters()[i].top, -81);
                EXPECT_GE(round.Letters()[i].top, -250);
            } else {
                // Every other letter keeps its top and caption, including equal letters further
                // down the list.
                EXPECT_EQ(round.Letters()[i].top, before[i].top) << "letter " << i;
                EXPECT_EQ(round.Letters()[i].caption, before[i].caption) << "letter " << i;
            }
        }
    }
}

TEST_F(KeyboardRoundTest, LettersReachingTheGroundInOneTickCountOneWrongStroke) {
    const struct {
        const char* name;
        std::vector<int> tops; // of letters 0.. (the rest far above)
        bool grounded;
    } cases[] = {
        {"none yet", {kGround - 1, kGround - 2}, false},
        {"one exactly on the ground", {kGround}, true},
        {"three in the same tick", {kGround, kGround + 3, kGround + 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Speed step 2 with letters of speed 2, so a letter that stays aloft moves exactly 2 per
        // tick.
        round.Start(2, 0);
        Clear();
        for (size_t i = 0; i < c.tops.size(); ++i)
            Place(int(i), "A", c.tops[i], 2);
        // Grounding is judged on the top before the move: tops 699 and 698 land nowhere this tick
        // and end at 701 and 700. Three letters at or below 700 in one tick still return one true
        // and add one wrong stroke.
        EXPECT_EQ(round.Tick(), c.grounded);
        EXPECT_EQ(round.Total(), c.grounded ? 1 : 0);
        EXPECT_EQ(round.Wrong(), c.grounded ? 1 : 0);
        for (size_t i = 0; i < c.tops.size(); ++i) {
            const FallingLetter& l = round.Letters()[i];
            // A landed letter respawns at -81 or higher and then falls by its new speed, at most 4
            // in this step, so its top stays below -76; its left stays within 0 to 1024 - 81.
            if (c.tops[i] >= kGround) {
                // Respawned above the screen, then moved by its new speed.
                EXPECT_LT(l.top, -81 + 5);
                EXPECT_GE(l.left, 0);
                EXPECT_LE(l.left, kWidth - 81);
            } else {
                EXPECT_EQ(l.top, c.tops[i] + 2);
            }
        }
    }
}

TEST_F(KeyboardRoundTest, TheSummaryTruncatesTheRate) {
    const struct {
        int right, wrong;
        const char* line;
    } cases[] = {
        {7, 3, "共输入：[10]个字母，有[3]个不正确，正确率：【70%】"},
        {2, 1, "共输入：[3]个字母，有[1]个不正确，正确率：【66%】"},
        {0, 1, "共输入：[1]个字母，有[1]个不正确，正确率：【0%】"},
        {1, 0, "共输入：[1]个字母，有[0]个不正确，正确率：【100%】"},
    };
    for (const auto& c : cases) {
        // A fresh round per case so the counts are exactly right plus wrong.
        round.Start(1, 0);
        Clear();
        Place(0, "A", 100);
        // A hit sends letter 0 back above the screen, so it is put back in view before each
        // further key.
        for (int i = 0; i < c.right; ++i) {
            round.LetterAt(0).caption = QStringLiteral("A");
            round.LetterAt(0).top = 100;
            round.Key(u'A');
        }
        for (int i = 0; i < c.wrong; ++i)
            round.Key(u'9');
        // The rate is cut, not rounded: 2 right of 3 gives 66.67, shown as 66%; 0 of 1 is 0% and 1
        // of 1 is 100%.
        EXPECT_EQ(round.Summary(), QString::fromUtf8(c.line));
        // After judged keys the state line is the summary itself.
        EXPECT_EQ(round.State(), QString::fromUtf8(c.line));
    }
}

TEST_F(KeyboardRoundTest, SpeedsAndBandsFollowTheChosenStep) {
    const struct {
        int speed;
        int interval;
        int fastest;
        const char* notice;
    } cases[] = {
        {0, 50, 1, "转换字母下落速度为：[较慢]，重新记录数据。"},
        {1, 38, 2, "转换字母下落速度为：[一般]，重新记录数据。"},
        {2, 30, 4, "转换字母下落速度为：[稍快]，重新记录数据。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        // The interval of each step, 50, 38 and 30, is the value the window's falling timer is
        // later set to.
        EXPECT_EQ(KeyboardRound::Speeds()[c.speed].interval, c.interval);
        int fastest = 0;
        // Thirty rounds per step, with the clock moved between them, so the largest speed seen
        // reaches the step's ceiling: 1, 2 or 4.
        for (int r = 0; r < 30; ++r) {
            clock.Advance(997);
            // Starting a round shows the speed notice in place of any summary and clears the
            // counts.
            round.Start(c.speed, 0);
            EXPECT_EQ(round.State(), QString::fromUtf8(c.notice));
            EXPECT_EQ(round.Total(), 0);
            for (int i = 0; i < KeyboardRound::kLetters; ++i) {
                const FallingLetter& l = round.Letters()[i];
                EXPECT_GE(l.speed, 1);
                fastest = std::max(fastest, l.speed);
                // Letters 9 and 10 start in their own higher bands; every other letter starts
                // between -250 and -81.
                const int low = i == 9 ? -310 : i == 10 ? -300 : -250;
                const int high = i == 9 ? -151 : i == 10 ? -221 : -81;
                EXPECT_GE(l.top, low) << i;
                EXPECT_LE(l.top, high) << i;
                EXPECT_LE(l.left, kWidth - 81);
            }
        }
        // Equality, not just a bound: speeds lie in 1 to the ceiling and the ceiling is drawn.
        EXPECT_EQ(fastest, c.fastest);
    }
}

TEST_F(KeyboardRoundTest, ACoarseClockStillGivesDifferentLetters) {
    // The clock stands still: seeding before every draw would make all eleven
    // letters the same character.
    round.Start(1, 0);
    QSet<QString> captions;
    for (const FallingLetter& l : round.Letters())
        captions.insert(l.caption);
    // More than three different captions among the letters of one round, drawn while the clock
    // never moves.
    EXPECT_GT(captions.size(), 3);
}

TEST_F(KeyboardRoundTest, ATimedRoundEndsAfterItsLastSecondAndThenIgnoresKeys) {
    const struct {
        int limit;
        int ticks; // seconds until the round ends
    } cases[] = {{1, 61}, {2, 181}, {3, 301}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        round.Start(1, c.limit);
        Clear();
        Place(0, "A", 100);
        // One hit before the end, so Total is 1 and must stay 1 afterwards.
        round.Key(u'A');
        for (int s = 1; s < c.ticks; ++s)
            ASSERT_FALSE(round.CountDown()) << s;
        EXPECT_TRUE(round.CountDown());
        EXPECT_TRUE(round.Ended());
        const QString result = round.State();
        // The end empties every caption.
        for (const FallingLetter& l : round.Letters())
            EXPECT_TRUE(l.caption.isEmpty());
        // Typing and falling after the end change nothing.
        round.LetterAt(1).caption = QStringLiteral("B");
        round.LetterAt(1).top = 100;
        EXPECT_EQ(round.Key(u'B').result, KeyboardRound::KeyResult::Ignored);
        EXPECT_EQ(round.Key(u'X').result, KeyboardRound::KeyResult::Ignored);
        // A letter put on the ground after the end must not land.
        round.LetterAt(2).top = kGround;
        EXPECT_FALSE(round.Tick());
        EXPECT_FALSE(round.CountDown());
        // The end result line stays unchanged by later keys, ticks and countdown calls.
        EXPECT_EQ(round.State(), result);
        EXPECT_EQ(round.Total(), 1);
    }
    // Without a limit the countdown never ends the round.
    round.Start(1, 0);
    for (int s = 0; s < 400; ++s)
        ASSERT_FALSE(round.CountDown());
}

} // namespace
} // namespace ludora::testing
