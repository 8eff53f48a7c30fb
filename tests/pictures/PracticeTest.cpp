// The practice: four different pictures with the asked one in the named slot,
// language switching, counting, and the way back to the learning window.
#include "PicturesFixture.h"

#include "platform/Random.h"
#include "platform/stage/Stage.h"

#include <QSet>

namespace ludora::testing {
namespace {

// Every category size from 4 to 30, every answer index and 40 seeds must give three wrong entries
// that are distinct, differ from the answer and lie in 0..n-1.
TEST(PracticeDistractors, AlwaysThreeDifferentWrongEntries) {
    ManualClock clock;
    Random random(clock);
    for (int n = 4; n <= 30; ++n) {
        for (int a = 0; a < n; ++a) {
            for (quint32 seed = 0; seed < 40; ++seed) {
                // Mixes n and a into the seed so each case runs its own sequence: seed 1 with n 4
                // and a 0 gives 7919 + 124 = 8043.
                random.Seed(seed * 7919u + static_cast<quint32>(n * 31 + a));
                const auto [c, d, e] = Tfrmktrw_lianxi::DrawDistractors(random, a, n);
                const QSet<int> all{a, c, d, e};
                ASSERT_EQ(all.size(), 4) << "n=" << n << " a=" << a << " seed=" << seed;
                for (int x : {c, d, e})
                    ASSERT_TRUE(x >= 0 && x < n);
            }
        }
    }
}

TEST(PracticeDistractors, FirstDrawHittingTheAnswerIsRedrawnAfterIt) {
    ManualClock clock;
    Random random(clock);
    // Find seeds whose first draw out of 10 is 0, then ask for answer 0.
    int checked = 0;
    // Stops once 20 matching seeds are found, or after 2000 tries.
    for (quint32 seed = 0; seed < 2000 && checked < 20; ++seed) {
        random.Seed(seed);
        if (random.draw(10) != 0)
            continue;
        // Reseeding with the same value replays the sequence whose first draw out of 10 was 0,
        // which is the answer index asked for below.
        random.Seed(seed);
        const auto drawn = Tfrmktrw_lianxi::DrawDistractors(random, 0, 10);
        EXPECT_GE(drawn[0], 1);
        EXPECT_LE(drawn[0], 9);
        ++checked;
    }
    // Guards against a vacuous pass, in which no seed in the range drew 0 first.
    EXPECT_GT(checked, 0);
}

class PracticeTest : public PicturesTest {
protected:
    // Writes a category of the given size under 认识动物, then goes main window → hub (btnDW) →
    // learning window → practice.
    void OpenPractice(int entries) {
        WriteCategory(QStringLiteral("认识动物"), Entries(entries));
        Start();
        OpenCategory();
        LearnStage().Raise(QStringLiteral("btnpractice"));
    }
    // The slot variables as entry names (empty for an empty slot).
    QStringList SlotNames() {
        QStringList names;
        for (const char* v : {"stra", "strb", "strc", "strd"}) {
            // Each slot holds a picture path, or nothing for an empty slot; "x/y/小猫.png" becomes
            // "小猫", because everything after the last slash is kept and then cut at the first dot.
            const QString path = PracticeStage().GetVariable(QLatin1String(v));
            names << (path.isEmpty() ? QString() : path.section('/', -1).section('.', 0, 0));
        }
        return names;
    }
};

TEST_F(PracticeTest, FiveEntriesGiveFourDifferentPicturesWithTheAnswerInItsSlot) {
    OpenPractice(5);
    EXPECT_TRUE(Practice().Visible());
    EXPECT_EQ(PracticeStage().GetVariable("strbiaoti"), QStringLiteral("(动物篇)"));
    // Sixty rounds, alternating btnwrong on even rounds and btnright on odd ones, check that both
    // kinds of answer lead to a valid next question.
    for (int round = 0; round < 60; ++round) {
        const QStringList names = SlotNames();
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 4)
            << names.join(',').toStdString();
        // strkey holds the answer's slot index 0..3 as text, so the entry at that index in
        // SlotNames must be the answer.
        const int slot = PracticeStage().GetVariable("strkey").toInt();
        EXPECT_EQ(names[slot], Practice().PracticeAnswerName);
        EXPECT_EQ(PracticeStage().GetVariable("txttimu"), Practice().PracticeAnswerName);
        EXPECT_EQ(PracticeStage().GetVariable("strpath"), program->ProgramFolderURL);
        EXPECT_TRUE(QStringList({"mysoundwell", "mysoundOK", "verygood"})
                        .contains(PracticeStage().GetVariable("sndok")));
        EXPECT_TRUE(QStringList({"60down", "jiayou", "wrong"})
                        .contains(PracticeStage().GetVariable("sndwrong")));
        fixture.Advance(17); // the generator is reseeded from the clock
        PracticeStage().Raise(round % 2 ? QStringLiteral("btnright") : QStringLiteral("btnwrong"));
    }
}

TEST_F(PracticeTest, SlotSwapsTheAnswerIntoPlace) {
    OpenPractice(6);
    for (int round = 0; round < 30; ++round) {
        // Compares entry indexes rather than picture names, so this holds whether or not the
        // pictures' names are distinct.
        const auto choices = Practice().Choices();
        const int slot = Practice().Slot();
        EXPECT_EQ(choices[slot], Practice().PracticeAnswer);
        fixture.Advance(13);
        PracticeStage().Raise(QStringLiteral("btnright"));
    }
}

TEST_F(PracticeTest, CountsAfterRightWrongRight) {
    OpenPractice(5);
    for (const char* word : {"btnright", "btnwrong", "btnright"})
        PracticeStage().Raise(QLatin1String(word));
    // Right, wrong, right gives a total of 3, with 2 right and 1 wrong.
    EXPECT_EQ(PracticeStage().GetVariable("txttotal"), QStringLiteral("3"));
    EXPECT_EQ(PracticeStage().GetVariable("txtright"), QStringLiteral("2"));
    EXPECT_EQ(PracticeStage().GetVariable("txtwrong"), QStringLiteral("1"));
    // Counts start again at every show.
    PracticeStage().Raise(QStringLiteral("btnexit"));
    // Reopening from the learning window shows practice again, and the counters must be back at
    // zero in both the field and the displayed text.
    LearnStage().Raise(QStringLiteral("btnpractice"));
    EXPECT_EQ(Practice().PracticeTotal, 0);
    EXPECT_EQ(PracticeStage().GetVariable("txttotal"), QStringLiteral("0"));
}

TEST_F(PracticeTest, EnglishStaysUntilChineseIsAskedFor) {
    OpenPractice(5);
    PracticeStage().Raise(QStringLiteral("btnenglish"));
    EXPECT_EQ(PracticeStage().GetVariable("txttimu"), Practice().PracticeAnswerEnglish);
    // 0.5 s is the English reading's length from WriteCategory, so the English reading is the one
    // playing.
    EXPECT_NEAR(Seconds(program->sounds().EffectStream), 0.5, 0.01);
    PracticeStage().Raise(QStringLiteral("btnright"));
    // The next question, reached by btnright, keeps the English prompt and the English reading.
    EXPECT_EQ(PracticeStage().GetVariable("txttimu"), Practice().PracticeAnswerEnglish);
    EXPECT_NEAR(Seconds(program->sounds().EffectStream), 0.5, 0.01);
    PracticeStage().Raise(QStringLiteral("btnchinese"));
    EXPECT_EQ(PracticeStage().GetVariable("txttimu"), Practice().PracticeAnswerName);
    PracticeStage().Raise(QStringLiteral("btnwrong"));
    EXPECT_EQ(PracticeStage().GetVariable("txttimu"), Practice().PracticeAnswerName);
    // 1.0 s marks the Chinese reading; after btnchinese the Chinese choice also holds for the next
    // question.
    EXPECT_NEAR(Seconds(program->sounds().EffectStream), 1.0, 0.01);
    // Replay: the argument says which reading.
    PracticeStage().Raise(QStringLiteral("btnread"), Practice().PracticeAnswerEnglish);
    // With btnread, the argument picks the reading: the English name replays 0.5 s and the Chinese
    // name 1.0 s, whichever language is current.
    EXPECT_NEAR(Seconds(program->sounds().EffectStream), 0.5, 0.01);
    PracticeStage().Raise(QStringLiteral("btnread"), Practice().PracticeAnswerName);
    EXPECT_NEAR(Seconds(program->sounds().EffectStream), 1.0, 0.01);
}

class SmallCategoryTest : public PracticeTest, public ::testing::WithParamInterface<int> {};

// Fewer than four entries cannot give three different wrong pictures: the
// others that exist are shown once each and the remaining slots stay empty.
TEST_P(SmallCategoryTest, NeverHangsAndLeavesEmptySlots) {
    // n is 1, 2 or 3, as instantiated below.
    const int n = GetParam();
    OpenPractice(n);
    for (int round = 0; round < 10; ++round) {
        const QStringList names = SlotNames();
        QStringList shown = names;
        // Drops the empty slots, so that only the pictures actually shown are counted.
        shown.removeAll(QString());
        EXPECT_EQ(shown.size(), n);
        // All n entries appear exactly once, and the answer is among them.
        EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), n);
        EXPECT_EQ(names[PracticeStage().GetVariable("strkey").toInt()],
                  Practice().PracticeAnswerName);
        PracticeStage().Raise(QStringLiteral("btnright"));
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, SmallCategoryTest, ::testing::Values(1, 2, 3));

TEST_F(PracticeTest, EmptyCategoryAsksNothing) {
    // No category file is written, so the category behind btnQT has no entries.
    Start();
    OpenCategory("btnQT");
    LearnStage().Raise(QStringLiteral("btnpractice"));
    // Each button is pressed on an empty practice; none of them may fill a slot, and none may
    // hang.
    for (const char* word : {"btnright", "btnwrong", "btnread", "btnenglish", "btnchinese"})
        PracticeStage().Raise(QLatin1String(word));
    EXPECT_FALSE(PracticeStage().Variables().contains(QStringLiteral("stra")));
    PracticeStage().Raise(QStringLiteral("btnexit"));
    EXPECT_FALSE(Practice().Visible());
}

TEST_F(PracticeTest, ClosingGivesBackTheLearningWindowAndItsAutoBrowse) {
    WriteCategory(QStringLiteral("认识动物"), Entries(5));
    Start();
    OpenCategory();
    // Turns auto-browse on before practice, so closing practice must switch it back on.
    LearnStage().Raise(QStringLiteral("True_autobrow"));
    LearnStage().Raise(QStringLiteral("btnpractice"));
    // Opening practice stops auto-browse and its timer, and disables the learning window's stage.
    EXPECT_FALSE(Learn().AutoBrowse);
    EXPECT_FALSE(Learn().Timer1.isActive());
    EXPECT_FALSE(LearnStage().Enabled());
    // Fires the form timer by hand; afterwards the learning window must be off screen, which the
    // close below has to undo.
    Learn().tim_formTimer();
    ASSERT_TRUE(Learn().Geometry().IsOffScreen(fixture.screen));

    PracticeStage().Raise(QStringLiteral("btnexit"));
    EXPECT_FALSE(Practice().Visible());
    // Closing practice restores auto-browse, restarts Timer1, clears HelpKeyword, re-enables the
    // stage and brings the learning window back on screen.
    EXPECT_TRUE(Learn().AutoBrowse);
    EXPECT_TRUE(Learn().Timer1.isActive());
    EXPECT_TRUE(Learn().HelpKeyword.isEmpty());
    EXPECT_TRUE(LearnStage().Enabled());
    EXPECT_FALSE(Learn().Geometry().IsOffScreen(fixture.screen));

    // Without auto-browse before, it stays off.
    LearnStage().Raise(QStringLiteral("False_autobrow"));
    // With auto-browse off before practice, the same round trip must leave it off.
    LearnStage().Raise(QStringLiteral("btnpractice"));
    PracticeStage().Raise(QStringLiteral("btnexit"));
    EXPECT_FALSE(Learn().AutoBrowse);
}

} // namespace
} // namespace ludora::testing
