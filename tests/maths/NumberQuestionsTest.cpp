// The number questions over many clock seeds: the key points at the right
// value, choices differ, numbers stay in their ranges and no call hangs.
#include "activities/maths/U_Pub_Chuti.h"

#include "platform/Clock.h"
#include "platform/Random.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

// The picture paths must begin with this URL, and the counting-picture pattern matches it
// literally.
const QString kUrl = QStringLiteral("file:///prog/");

class NumberQuestionsTest : public ::testing::Test {
protected:
    // The generators reseed from the clock; moving the wall clock one
    // millisecond per question gives each a new seed.
    void NextSeed() { clock.SetWall(1'700'000'000'000 + ++seed); }

    // Reads slots from..to inclusive as numbers; a slot holding non-numeric text reads as 0.
    QList<int> Slots(int from, int to) const {
        QList<int> values;
        for (int i = from; i <= to; ++i)
            values.append(q.ChoiceSlot(i).toInt());
        return values;
    }
    // Letters a to d map to 0 to 3, and a key not among them gives -1.
    static int Letter(const QString& key) { return QStringLiteral("abcd").indexOf(key); }

    // Members are built in declaration order, so random is tied to this clock and q to this
    // random.
    ManualClock clock;
    Random random{clock};
    NumberQuestions q{random, kUrl};
    qint64 seed = 0;
};

// True only when no value repeats, because the set drops duplicates.
bool Distinct(const QList<int>& values) {
    return QSet<int>(values.begin(), values.end()).size() == values.size();
}

// Compare questions over 16,500 seeds (11 X values, 5 Y values, 300 each). The key is a slot
// number from 1 to 6, the six values differ and lie in 0..99, and the question text decides which
// rule the keyed value obeys.
TEST_F(NumberQuestionsTest, CompareQuestionsKeyTheRightNumberAmongSixDifferentOnes) {
    const QString between = QStringLiteral("下面的数字中，比%1大，比%2小的是哪个？");
    for (int X = 0; X <= 10; ++X) {
        for (int Y = 20; Y <= 60; Y += 10) {
            for (int i = 0; i < 300; ++i) {
                NextSeed();
                q.MakeCompareQuestion(0, 100, X, Y);
                const QList<int> v = Slots(1, 6);
                const int key = q.AnswerKey.toInt();
                ASSERT_TRUE(key >= 1 && key <= 6) << q.AnswerKey.toStdString();
                const int answer = v[key - 1];
                ASSERT_TRUE(Distinct(v)) << "X=" << X << " Y=" << Y << " seed=" << seed;
                for (int x : v)
                    ASSERT_TRUE(x >= 0 && x < 100);
                QList<int> others = v;
                others.removeAt(key - 1);
                if (q.QuestionText == QStringLiteral("下面的数字中，哪个数最大？")) {
                    ASSERT_LT(answer, Y);
                    // The largest value is at least X + 4: with X = 3 it is 7 or more, and below
                    // Y.
                    ASSERT_GE(answer, X + 4);
                    for (int x : others)
                        ASSERT_LT(x, answer);
                } else if (q.QuestionText == QStringLiteral("下面的数字中，哪个数最小？")) {
                    ASSERT_GE(answer, X);
                    ASSERT_LT(answer, Y);
                    for (int x : others)
                        ASSERT_GT(x, answer);
                } else {
                    ASSERT_EQ(q.QuestionText, between.arg(X).arg(Y));
                    ASSERT_TRUE(answer > X && answer < Y);
                    for (int x : others)
                        ASSERT_TRUE(x <= X || x >= Y) << x;
                    // When X is 0, one of the other values is 0 itself, which lies outside the
                    // open range.
                    if (X == 0) {
                        ASSERT_TRUE(others.contains(0));
                    }
                }
            }
        }
    }
}

// Counting questions, 4,000 seeds for each range P with distractors below Q. Numbers 0..9 use a
// picture named n_k.png, and from 10 on the picture is n.png. The question text must be the
// sentence CountingSentence picks for n and k, and every picture of the range must turn up.
TEST_F(NumberQuestionsTest, CountingQuestionsShowTheAnsweredPictureWithItsSentence) {
    const QRegularExpression picture(
        QStringLiteral("^file:///prog/DATA/picture/xueshu/(\\d+)(?:_(\\d))?\\.png$"));
    for (const auto& [P, Q] : {std::pair{10, 10}, std::pair{19, 21}}) {
        QSet<QString> pictures;
        for (int i = 0; i < 4000; ++i) {
            NextSeed();
            q.MakeCountingQuestion(P, Q);
            const QList<int> v = Slots(1, 4);
            const int slot = Letter(q.AnswerKey);
            ASSERT_GE(slot, 0) << q.AnswerKey.toStdString();
            const int n = v[slot];
            ASSERT_TRUE(Distinct(v)) << "P=" << P << " seed=" << seed;
            ASSERT_TRUE(n >= 0 && n < P);
            for (int x : v)
                ASSERT_TRUE(x >= 0 && x < Q);

            const auto m = picture.match(q.PicturePath);
            ASSERT_TRUE(m.hasMatch()) << q.PicturePath.toStdString();
            ASSERT_EQ(m.captured(1).toInt(), n);
            ASSERT_EQ(m.hasCaptured(2), n <= 9);
            // For numbers from 10 there is no second capture, so k reads as 0.
            const int k = m.captured(2).toInt();
            ASSERT_EQ(q.QuestionText, NumberQuestions::CountingQuestions().at(
                                          NumberQuestions::CountingSentence(n, k)));
            pictures.insert(q.PicturePath);
        }
        // Every picture of the range is used: five for each number below ten
        // and one for each from ten.
        EXPECT_EQ(pictures.size(), P == 10 ? 50 : 59);
    }
}

struct CountingCase {
    int n, k, sentence;
    const char* picture;
    const char* text;
};

// Fixed pairs of number and variant with the sentence index and picture they give. 10 with k = 3
// still gets 10.png. 18 uses index 32, the last of the 33 sentences.
TEST(CountingSentences, EachNumberAndVariantHasItsSentenceAndPicture) {
    const CountingCase cases[] = {
        {0, 0, 0, "0_0.png", "竹筐里面有几个球？"},
        {0, 4, 4, "0_4.png", "图中有几只小鸡？"},
        {1, 2, 5, "1_2.png", "数一数，图中物体的数量是多少？"},
        {1, 3, 6, "1_3.png", "你知道树上有几只小鸟吗？"},
        {6, 3, 16, "6_3.png", "小朋友，你知道一共有几本书吗？"},
        {6, 4, 17, "6_4.png", "图中一共有几朵小花？"},
        {7, 4, 19, "7_4.png", "图中蓝色灯泡一共有几个？"},
        {9, 4, 23, "9_4.png", "你知道图中一共有几个小方块吗？"},
        {10, 3, 24, "10.png", "数一数，图中物体的数量是多少？"},
        {18, 0, 32, "18.png", "图中一共有多少双鞋子？"},
    };
    for (const CountingCase& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(NumberQuestions::CountingSentence(c.n, c.k), c.sentence);
        EXPECT_EQ(NumberQuestions::CountingPicture(c.n, c.k), QString::fromLatin1(c.picture));
        EXPECT_EQ(NumberQuestions::CountingQuestions().at(c.sentence), QString::fromUtf8(c.text));
    }
    EXPECT_EQ(NumberQuestions::CountingQuestions().size(), 33);
}

// Kind 0 sequences over 6,000 seeds. Exactly one of slots 1..6 holds "？", and filling it with the
// keyed choice from slots 7..10 must give an even step of ±1, ±5 or ±10. For example, step 5 from
// 3 gives 3, 8, 13, 18, 23, 28.
TEST_F(NumberQuestionsTest, MissingNumberRowsStepEvenlyAroundTheGap) {
    for (int i = 0; i < 6000; ++i) {
        NextSeed();
        q.MakeSequenceQuestion(0, 71, 0);
        ASSERT_EQ(q.QuestionText, QStringLiteral("下面的数字顺序中，少了哪个数字？"));
        const int slot = Letter(q.AnswerKey);
        ASSERT_GE(slot, 0);
        const QList<int> choices = Slots(7, 10);
        ASSERT_TRUE(Distinct(choices)) << "seed=" << seed;
        for (int x : choices)
            ASSERT_TRUE(x >= 0 && x < 71);

        QList<int> row;
        int gaps = 0;
        for (int s = 1; s <= 6; ++s) {
            if (q.ChoiceSlot(s) == QStringLiteral("？")) {
                ++gaps;
                row.append(choices[slot]);
            } else {
                row.append(q.ChoiceSlot(s).toInt());
            }
        }
        ASSERT_EQ(gaps, 1);
        const int step = row[1] - row[0];
        ASSERT_TRUE(QList<int>({1, 5, 10, -1, -5, -10}).contains(step)) << step;
        for (int s = 1; s < 6; ++s)
            ASSERT_EQ(row[s] - row[s - 1], step);
        // For a rising row the first item is the smallest and for a falling row the last, so the
        // smallest value lies in 0..9.
        const int start = step > 0 ? row[0] : row[5];
        ASSERT_TRUE(start >= 0 && start <= 9) << start;
    }
}

// Kind 1 over 6,000 seeds. Slots 1..6 hold values up to 100, and at least one is strictly between
// 0 and 71. Slots 7..10 are four different counts from 0 to 6, and the keyed one equals that
// count.
TEST_F(NumberQuestionsTest, HowManyBetweenAlwaysHasOneAndKeysTheCount) {
    for (int i = 0; i < 6000; ++i) {
        NextSeed();
        q.MakeSequenceQuestion(0, 71, 1);
        ASSERT_EQ(q.QuestionText, QStringLiteral("比0大，比71小的有几个？"));
        int count = 0;
        for (int x : Slots(1, 6)) {
            ASSERT_TRUE(x >= 0 && x <= 100);
            count += x > 0 && x < 71;
        }
        ASSERT_GE(count, 1);
        const QList<int> choices = Slots(7, 10);
        ASSERT_TRUE(Distinct(choices)) << "seed=" << seed;
        ASSERT_EQ(choices[Letter(q.AnswerKey)], count);
        for (int x : choices)
            ASSERT_TRUE(x >= 0 && x <= 6);
    }
}

// Seeds the random source directly rather than through the clock. The returned spoken text must
// equal the keyed slot.
TEST_F(NumberQuestionsTest, SpokenNumberIsKeyedAmongFourDifferentNumbers) {
    for (quint32 s = 0; s < 5000; ++s) {
        random.Seed(s);
        const QString spoken = q.MakeNumberQuestion();
        const QList<int> v = Slots(1, 4);
        ASSERT_TRUE(Distinct(v));
        ASSERT_EQ(QString::number(v[Letter(q.AnswerKey)]), spoken);
        for (int x : v)
            ASSERT_TRUE(x >= 0 && x <= 100);
    }
}

TEST_F(NumberQuestionsTest, SlotsAQuestionDoesNotUseKeepTheirValues) {
    NextSeed();
    q.MakeSequenceQuestion(0, 71, 1);
    const QString five = q.ChoiceSlot(5), six = q.ChoiceSlot(6), seven = q.ChoiceSlot(7);
    NextSeed();
    q.MakeCountingQuestion(10, 10);
    EXPECT_EQ(q.ChoiceSlot(5), five);
    EXPECT_EQ(q.ChoiceSlot(6), six);
    EXPECT_EQ(q.ChoiceSlot(7), seven);
}

// Evaluates a sum as written, checking that every step stays whole and not
// negative.
class SumReader {
public:
    // Reads the sum with × and ÷ binding tighter than ＋ and －, left to right, with parentheses
    // grouping.
    explicit SumReader(QString text) : t_(std::move(text)) {}
    // ok turns false on any negative running total, inexact or zero division, empty number or
    // missing ')', and stays false.
    bool ok = true;
    // operands and digits are counted for the layout check in the test below.
    int operands = 0, digits = 0;

    // Worked example: 3＋4×2－5 gives Term 3, then 3 + 8 = 11, then 11 − 5 = 6, and each running
    // total is checked.
    int Sum() {
        int v = Term();
        while (Peek() == QChar(u'＋') || Peek() == QChar(u'－')) {
            const QChar op = t_.at(i_++);
            const int w = Term();
            v = op == QChar(u'＋') ? v + w : v - w;
            ok = ok && v >= 0;
        }
        return v;
    }
    bool AtEnd() const { return i_ == t_.size(); }

private:
    // Past the end Peek gives a null QChar, which is neither an operator nor a digit, so every
    // loop stops there.
    QChar Peek() const { return i_ < t_.size() ? t_.at(i_) : QChar(); }
    // A division must be by a nonzero number and leave no remainder. A zero divisor gives 0
    // instead of dividing, so reading can go on.
    int Term() {
        int v = Factor();
        while (Peek() == QChar(u'×') || Peek() == QChar(u'÷')) {
            const QChar op = t_.at(i_++);
            const int w = Factor();
            if (op == QChar(u'÷')) {
                ok = ok && w != 0 && v % w == 0;
                v = w ? v / w : 0;
            } else {
                v *= w;
            }
        }
        return v;
    }
    int Factor() {
        if (Peek() == QLatin1Char('(')) {
            ++i_;
            const int v = Sum();
            ok = ok && Peek() == QLatin1Char(')');
            ++i_;
            return v;
        }
        // A factor with no digits (for example a stray operator) still counts as an operand but
        // clears ok.
        const int from = static_cast<int>(i_);
        while (Peek().isDigit())
            ++i_;
        ok = ok && i_ > from;
        ++operands;
        digits += static_cast<int>(i_) - from;
        return t_.mid(from, static_cast<int>(i_) - from).toInt();
    }
    QString t_;
    qsizetype i_ = 0;
};

// Over 20,000 sums with numbers up to 10, checks that the written sum evaluates whole and never
// negative and that the key is its value. DisplayLength must be its digit count plus 106, or 108
// when it has four numbers or parentheses, and DisplayFrame 104 less. For example, 3×4－2 has 3
// digits, so 109 and frame 5.
TEST_F(NumberQuestionsTest, SumsAreWholeNeverNegativeAndLaidOutByLength) {
    const QString end = QStringLiteral("＝(     )");
    int zeroProducts = 0;
    for (int i = 0; i < 20000; ++i) {
        NextSeed();
        q.MakeArithmeticQuestion(10);
        ASSERT_TRUE(q.QuestionText.endsWith(end)) << q.QuestionText.toStdString();
        const QString sum = q.QuestionText.chopped(end.size());
        SumReader reader(sum);
        const int value = reader.Sum();
        ASSERT_TRUE(reader.ok && reader.AtEnd()) << sum.toStdString();
        ASSERT_EQ(q.AnswerKey, QString::number(value)) << sum.toStdString();
        ASSERT_TRUE(reader.operands == 3 || reader.operands == 4);
        const bool wide = reader.operands == 4 || sum.contains(QLatin1Char('('));
        ASSERT_EQ(q.DisplayLength, reader.digits + (wide ? 108 : 106)) << sum.toStdString();
        ASSERT_EQ(q.DisplayFrame, q.DisplayLength - 104);
        // The bounds follow from the layout: three one-digit numbers give frame 5, and four
        // two-digit numbers give 8 + 108 − 104 = 12.
        ASSERT_TRUE(q.DisplayFrame >= 5 && q.DisplayFrame <= 12);
        static const QRegularExpression numbers(QStringLiteral("\\d+"));
        for (const auto& m : numbers.globalMatch(sum))
            ASSERT_LE(m.captured().toInt(), 10) << sum.toStdString();
        static const QRegularExpression zeroProduct(QStringLiteral("^(\\d+)×(\\d+)－(\\d+)$"));
        const auto m = zeroProduct.match(sum);
        // A product with a zero factor, such as 0×7, gives 0, so the number taken away must also
        // be 0 to keep the result from going negative.
        if (m.hasMatch() && m.captured(1).toInt() * m.captured(2).toInt() == 0) {
            ASSERT_EQ(m.captured(3), QStringLiteral("0")) << sum.toStdString();
            ++zeroProducts;
        }
    }
    // Products of zero (a zero factor) came up, so the take-away case was met.
    EXPECT_GT(zeroProducts, 0);
}

} // namespace
} // namespace ludora::testing
