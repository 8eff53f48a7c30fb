// The pattern rows and observation puzzles: the tables as given, and questions
// whose key always names the number (or letter) that belongs there.
#include "activities/maths/U_Pub_ZhaoGuiLu.h"

#include "platform/Clock.h"
#include "platform/Random.h"

#include <QSet>

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

struct EntryCase {
    int table, index, answer;
    std::array<int, 6> row;
};

// The first table has 46 rows and the second 44. Sampled rows are checked exactly; for example the
// first table's row 0 has its gap first and answer 1.
TEST(PatternTables, HoldTheRowsAsGiven) {
    ASSERT_EQ(PatternTable1().size(), 46u);
    ASSERT_EQ(PatternTable2().size(), 44u);
    const EntryCase cases[] = {
        {1, 0, 1, {-1, 2, 3, 4, 5, 6}},     {1, 17, 19, {15, 16, 17, 18, -1, 20}},
        {1, 22, 1, {1, -1, 2, 2, 3, 3}},    {1, 33, 18, {20, 20, 19, 19, -1, 18}},
        {1, 42, 4, {10, 8, 6, -1, 2, 0}},   {1, 45, 0, {-1, 2, 4, 6, 8, 10}},
        {2, 0, 1, {-1, 4, 7, 10, 13, 16}},  {2, 7, 19, {-1, 16, 13, 10, 7, 4}},
        {2, 20, 1, {-1, 11, 2, 12, 3, 13}}, {2, 29, 4, {16, 6, 14, -1, 12, 2}},
        {2, 38, 16, {1, 2, 4, 7, 11, -1}},  {2, 41, 10, {20, 19, 17, 14, -1, 5}},
        {2, 43, 3, {1, 19, 2, 18, -1, 17}},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "table " << c.table << " #" << c.index);
        const PatternEntry& e =
            (c.table == 1 ? PatternTable1() : PatternTable2())[static_cast<size_t>(c.index)];
        EXPECT_EQ(e.answer, c.answer);
        EXPECT_EQ(e.row, c.row);
    }
    // Every row in both tables has exactly one -1 gap, values from -1 to 20 and an answer from 0
    // to 20.
    for (const auto table : {PatternTable1(), PatternTable2()}) {
        for (const PatternEntry& e : table) {
            EXPECT_EQ(std::count(e.row.begin(), e.row.end(), -1), 1);
            EXPECT_TRUE(e.answer >= 0 && e.answer <= 20);
            for (int v : e.row)
                EXPECT_TRUE(v >= -1 && v <= 20);
        }
    }
}

class PatternQuestionsTest : public ::testing::Test {
protected:
    // Moves the wall time of the clock that Random was built on by one per call. The seed counter
    // also names the failing draw.
    void NextSeed() { clock.SetWall(1'700'000'000'000 + ++seed); }
    ManualClock clock;
    Random random{clock};
    // Observation pictures are built on the base URL given here.
    PatternQuestions q{random, QStringLiteral("file:///prog/")};
    qint64 seed = 0;
};

// Same match as in the park tests, forward or reversed, but it checks the answer first to skip
// rows quickly.
bool IsRowOf(const PatternQuestions& q, std::span<const PatternEntry> table) {
    for (const PatternEntry& e : table) {
        if (e.answer != q.PatternAnswer)
            continue;
        bool forward = true, backward = true;
        for (size_t i = 0; i < 6; ++i) {
            forward = forward && q.PatternSlots[i] == e.row[i];
            backward = backward && q.PatternSlots[i] == e.row[5 - i];
        }
        if (forward || backward)
            return true;
    }
    return false;
}

TEST_F(PatternQuestionsTest, EveryQuestionKeysTheAnswerAmongFourDifferentChoices) {
    for (int difficulty : {1, 2}) {
        const auto table = difficulty == 1 ? PatternTable1() : PatternTable2();
        // 5000 draws per difficulty. Each row comes from that difficulty's table, slots 6 and 7
        // hold -100, and the keyed choice is the answer among four different values.
        for (int i = 0; i < 5000; ++i) {
            NextSeed();
            q.MakePatternQuestion(difficulty, 20);
            ASSERT_TRUE(IsRowOf(q, table)) << "seed=" << seed;
            ASSERT_EQ(q.PatternSlots[6], -100);
            ASSERT_EQ(q.PatternSlots[7], -100);
            const int k = QStringLiteral("abcd").indexOf(q.PatternKey);
            ASSERT_GE(k, 0);
            ASSERT_EQ(q.PatternChoices[static_cast<size_t>(k)], q.PatternAnswer);
            ASSERT_EQ(q.KeyedChoice(), q.PatternAnswer);
            const QSet<int> all(q.PatternChoices.begin(), q.PatternChoices.end());
            ASSERT_EQ(all.size(), 4) << "seed=" << seed;
            // The others, in order: below 11, from 11, anywhere up to 20.
            int o = 0;
            for (size_t c = 0; c < 4; ++c) {
                if (static_cast<int>(c) == k)
                    continue;
                const int v = q.PatternChoices[c];
                // o counts the non-key choices seen so far. The first must be 0 to 10, the second
                // 11 to 20 and the third 0 to 20. With key "b", choice a is first, c second and d
                // third.
                const int lo = o == 1 ? 11 : 0, hi = o == 0 ? 10 : 20;
                ASSERT_TRUE(v >= lo && v <= hi) << "choice " << c << " = " << v;
                ++o;
            }
        }
    }
}

// A difficulty other than 1 or 2 keeps the previous row and answer, but still places the answer
// under the key again.
TEST_F(PatternQuestionsTest, UnknownDifficultyKeepsTheRowAndStillKeysIt) {
    NextSeed();
    q.MakePatternQuestion(2, 20);
    const auto row = q.PatternSlots;
    const int answer = q.PatternAnswer;
    for (int difficulty : {0, 3, -7}) {
        NextSeed();
        q.MakePatternQuestion(difficulty, 20);
        EXPECT_EQ(q.PatternSlots, row);
        EXPECT_EQ(q.PatternAnswer, answer);
        EXPECT_EQ(q.KeyedChoice(), answer);
    }
}

// With no previous question, an unknown difficulty still gives a full row from the first table.
TEST_F(PatternQuestionsTest, UnknownDifficultyFirstOfAllStillGivesAWholeRow) {
    q.MakePatternQuestion(9, 20);
    EXPECT_TRUE(IsRowOf(q, PatternTable1()));
    EXPECT_EQ(q.KeyedChoice(), q.PatternAnswer);
}

struct ObservationCase {
    int index, picture;
    char key;
    const char* question;
};

TEST(ObservationTable, HoldsThePuzzlesAsGiven) {
    // 31 puzzles. Some share a picture: entries 16 and 19 both use picture 17.
    ASSERT_EQ(ObservationQuestions().size(), 31u);
    const ObservationCase cases[] = {
        {0, 1, 'c', "空白部分应该填入什么部分补全？"},
        {14, 15, 'd', "如果折成正方体(左边的图形)，2的对面是几？"},
        {16, 17, 'd', "仔细观察，小红看到的图形应该是哪一个？"},
        {19, 17, 'c', "仔细观察，小明看到的图形应该是哪一个？"},
        {28, 26, 'a', "图②中和①图相同的图案，有多少个？"},
        {30, 28, 'c', "图中共有多少个三角形？"},
    };
    for (const ObservationCase& c : cases) {
        const ObservationEntry& e = ObservationQuestions()[static_cast<size_t>(c.index)];
        EXPECT_EQ(e.picture, c.picture) << c.index;
        EXPECT_EQ(e.key, c.key) << c.index;
        EXPECT_EQ(e.question, QString::fromUtf8(c.question)) << c.index;
    }
}

TEST_F(PatternQuestionsTest, ObservationQuestionsNameTheirPictureAndKey) {
    QSet<QString> pictures;
    for (int i = 0; i < 2000; ++i) {
        NextSeed();
        q.MakeObservationQuestion();
        ASSERT_TRUE(
            q.ObservationPicture.startsWith(QStringLiteral("file:///prog/DATA/picture/GuanCha/")));
        ASSERT_TRUE(q.ObservationPicture.endsWith(QStringLiteral(".png")));
        const auto it = std::find_if(ObservationQuestions().begin(), ObservationQuestions().end(),
                                     [&](const ObservationEntry& e) {
                                         return e.question == q.ObservationText &&
                                                q.ObservationKey == QChar::fromLatin1(e.key) &&
                                                q.ObservationPicture.endsWith(
                                                    QStringLiteral("/%1.png").arg(e.picture));
                                     });
        ASSERT_NE(it, ObservationQuestions().end()) << q.ObservationText.toStdString();
        pictures.insert(q.ObservationPicture);
    }
    // 2000 draws reach all 28 distinct pictures, fewer than the 31 puzzles because some share a
    // picture.
    EXPECT_EQ(pictures.size(), 28);
}

} // namespace
} // namespace ludora::testing
