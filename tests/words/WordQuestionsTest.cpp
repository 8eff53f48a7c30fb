// The two word question builders: the word choice practice's four choices
// and complete the word's gap and letters, over list sizes, slots and the
// characters a word may blank.
#include "activities/english/MissingLetterQuestion.h"
#include "activities/english/WordChoiceQuestion.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <QSet>

#include <gtest/gtest.h>

namespace ludora {
namespace {

// A generator whose clock moves between questions, as a child's clicks do.
struct Draws {
    ManualClock clock;
    Random random{clock};
    explicit Draws(quint32 seed) { random.Seed(seed); }
    Random& Next() {
        clock.Advance(997);
        return random;
    }
};

TEST(WordChoiceQuestion, NeedsFourEntriesAndAQuestionInsideTheList) {
    Draws draws(1);
    struct Case {
        int count, question;
        bool made;
    };
    const Case cases[] = {{0, 0, false}, {1, 0, false}, {2, 1, false},          {3, 2, false},
                          {4, 0, true},  {4, 3, true},  {4, 4, false},          {4, -1, false},
                          {5, 2, true},  {6, 5, true},  {1000000, 999999, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " entries, question " << c.question);
        EXPECT_EQ(WordChoiceQuestion::Make(c.count, c.question, draws.Next()).has_value(), c.made);
    }
}

TEST(WordChoiceQuestion, OffersFourDifferentEntriesWithTheAskedOneAtItsSlot) {
    Draws draws(7);
    for (const int count : {4, 5, 6, 7, 30, 1000, 1 << 30}) {
        SCOPED_TRACE(count);
        QSet<int> places;
        QSet<int> offered;
        for (int round = 0; round < 400; ++round) {
            const int question = draws.random.draw(count);
            const auto q = WordChoiceQuestion::Make(count, question, draws.Next());
            ASSERT_TRUE(q.has_value());
            const QSet<int> distinct(q->choices.begin(), q->choices.end());
            EXPECT_EQ(distinct.size(), 4);
            for (const int c : q->choices) {
                EXPECT_GE(c, 0);
                EXPECT_LT(c, count);
            }
            EXPECT_EQ(q->choices[q->answerSlot], question);
            places.insert(q->answerSlot);
            if (count == 4)
                offered.unite(QSet<int>(q->wrong.begin(), q->wrong.end()));
        }
        EXPECT_EQ(places.size(), 4);
        if (count == 4) {
            EXPECT_EQ(offered.size(), 4); // every entry is a wrong choice some time
        }
    }
}

// The asked entry trades places with the one at its slot: (q, d1, d2, d3)
// becomes, for slots 0..3, (q,d1,d2,d3), (d1,q,d2,d3), (d2,d1,q,d3), (d3,d1,d2,q).
TEST(WordChoiceQuestion, ArrangesThePlacesAsTheSlotTableSays) {
    Draws draws(3);
    QSet<int> seen;
    for (int round = 0; round < 200 && seen.size() < 4; ++round) {
        const auto q = WordChoiceQuestion::Make(9, 4, draws.Next());
        ASSERT_TRUE(q.has_value());
        const int d1 = q->wrong[0], d2 = q->wrong[1], d3 = q->wrong[2];
        const std::array<int, 4> expected[] = {
            {4, d1, d2, d3}, {d1, 4, d2, d3}, {d2, d1, 4, d3}, {d3, d1, d2, 4}};
        EXPECT_EQ(q->choices, expected[q->answerSlot]) << "slot " << q->answerSlot;
        seen.insert(q->answerSlot);
    }
    EXPECT_EQ(seen.size(), 4);
}

// Checks what every question of a word must hold and returns it.
MissingLetterQuestion Checked(const QString& word, Random& random) {
    const auto q = MissingLetterQuestion::Make(word, random);
    EXPECT_TRUE(q.has_value());
    if (!q)
        return {};
    EXPECT_GE(q->blank, 0);
    EXPECT_LT(q->blank, word.size());
    EXPECT_EQ(q->shown, word.left(q->blank) + QStringLiteral("__") + word.mid(q->blank + 1));
    EXPECT_EQ(q->letters[q->slot], QString(word.at(q->blank)));
    EXPECT_EQ(q->Key(), QString(QChar(u'a' + q->slot)));
    QSet<QString> wrong;
    int next = 0;
    for (int place = 0; place < 4; ++place) {
        if (place == q->slot)
            continue;
        const QString letter = q->letters[place];
        EXPECT_EQ(letter, q->wrong[next++]) << "wrong letters fill the other places in order";
        EXPECT_EQ(letter.size(), 1);
        EXPECT_TRUE(letter.at(0) >= u'a' && letter.at(0) <= u'z') << letter.toStdString();
        EXPECT_NE(letter, QString(word.at(q->blank)));
        wrong.insert(letter);
    }
    EXPECT_EQ(wrong.size(), 3);
    return *q;
}

TEST(MissingLetterQuestion, CatWithTheSecondLetterBlankedAtTheThirdPlace) {
    Draws draws(11);
    for (int round = 0; round < 1000; ++round) {
        const MissingLetterQuestion q = Checked(QStringLiteral("cat"), draws.Next());
        if (q.blank != 1 || q.slot != 2)
            continue;
        EXPECT_EQ(q.shown, QStringLiteral("c__t"));
        EXPECT_EQ(q.letters[2], QStringLiteral("a"));
        EXPECT_EQ(q.Key(), QStringLiteral("c"));
        return;
    }
    FAIL() << "never drew the second letter at the third place";
}

// Every position of a word is blanked some time, and the wrong letters are
// three small letters whatever the blanked character is; only the very
// character is ruled out, so a capital A still allows a small a.
TEST(MissingLetterQuestion, BlanksAnyCharacterAndOffersThreeOtherSmallLetters) {
    struct Case {
        const char* word;
        const char* allowedWrong; // a letter that must turn up among the wrong ones
    };
    const Case cases[] = {{"a", nullptr},        {"A", "a"},       {"-", nullptr},
                          {" ", nullptr},        {"T-shirt", "t"}, {"ice cream", nullptr},
                          {"elephant", nullptr}, {"zzz", nullptr}};
    Draws draws(5);
    for (const Case& c : cases) {
        const QString word = QString::fromUtf8(c.word);
        SCOPED_TRACE(c.word);
        QSet<int> blanks;
        QSet<QString> wrongSeen;
        for (int round = 0; round < 600; ++round) {
            const MissingLetterQuestion q = Checked(word, draws.Next());
            blanks.insert(q.blank);
            if (word.at(q.blank) == u'A' || word.at(q.blank) == u'T')
                wrongSeen.unite(QSet<QString>(q.wrong.begin(), q.wrong.end()));
        }
        EXPECT_EQ(blanks.size(), word.size());
        if (c.allowedWrong) {
            EXPECT_TRUE(wrongSeen.contains(QLatin1String(c.allowedWrong)));
        }
    }
}

TEST(MissingLetterQuestion, AOneLetterWordIsAllGapAndAnEmptyWordHasNoQuestion) {
    Draws draws(2);
    EXPECT_EQ(Checked(QStringLiteral("I"), draws.Next()).shown, QStringLiteral("__"));
    EXPECT_FALSE(MissingLetterQuestion::Make(QString(), draws.Next()).has_value());
}

} // namespace
} // namespace ludora
