// The character practice's questions: four different choices, the right one in
// the slot the key names, never a homophone of the answer, and always an end
// to the drawing, whatever the book holds.
#include "activities/chinese/CharacterQuestion.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <QSet>

#include <gtest/gtest.h>

namespace ludora {
namespace {

// Builds a book of `count` entries whose characters ("字0", "字1", …) and pinyins ("zi0", "zi1", …)
// all differ.
QList<BookCharacter> Distinct(int count) {
    QList<BookCharacter> book;
    for (int i = 0; i < count; ++i)
        book.append({QStringLiteral("字%1").arg(i), QStringLiteral("zi%1").arg(i)});
    return book;
}

struct Case {
    const char* name;
    QList<BookCharacter> book;
    int group;
    QuestionScope scope;
    // This is the exact number of distractors each question must carry, because this book and
    // group cannot supply more that differ from the answer's reading.
    int distractors; // how many the book can give
};

// Groups are runs of five book entries, so group 1 is entries 0–4 and group 2 is entries 5–9, as
// the check at the end of the main test confirms.
QList<Case> Cases() {
    QList<BookCharacter> homophones = Distinct(10);
    // Group 1: 他 她 它 all read "tā", with two others.
    homophones[0] = {QStringLiteral("他"), QStringLiteral("tā")};
    homophones[1] = {QStringLiteral("她"), QStringLiteral("tā")};
    homophones[2] = {QStringLiteral("它"), QStringLiteral("tā")};
    QList<BookCharacter> allSame;
    // Every entry shares one pinyin, so no character qualifies as a distractor. The four choices
    // are then made up with empty strings, which the main test skips.
    for (const char* c : {"他", "她", "它", "塌", "踏"})
        allSame.append({QString::fromUtf8(c), QStringLiteral("tā")});
    // In group 2, entries 5 and 6 have a blank or empty pinyin and entry 7 has a blank character.
    // The answer must still have a real pinyin.
    QList<BookCharacter> lookupsFailed = Distinct(10);
    lookupsFailed[5].pinyin = QStringLiteral(" ");
    lookupsFailed[6].pinyin = QString();
    lookupsFailed[7].hanzi = QStringLiteral(" ");
    QList<BookCharacter> repeated = Distinct(10);
    // The same character appears twice, so its repeat must not show up as a second choice.
    repeated[1].hanzi = repeated[0].hanzi; // the same character twice, as a word might
    return {
        {"distinct group", Distinct(10), 2, QuestionScope::Group, 3},
        {"distinct book", Distinct(10), 1, QuestionScope::Book, 3},
        {"homophones in the group", homophones, 1, QuestionScope::Group, 3},
        {"one pinyin for the whole book", allSame, 1, QuestionScope::Group, 0},
        {"failed lookups", lookupsFailed, 2, QuestionScope::Group, 3},
        {"a book of three", Distinct(3), 1, QuestionScope::Group, 2},
        {"a character twice", repeated, 1, QuestionScope::Group, 3},
    };
}

TEST(CharacterQuestion, FourDifferentChoicesWithTheRightOneInItsSlot) {
    ManualClock clock;
    Random random(clock);
    // The fixed seed makes the 200 draws per case and question type repeat on every run.
    random.Seed(7);
    for (const Case& c : Cases()) {
        for (QuestionType type : {QuestionType::ChooseCharacter, QuestionType::ChoosePinyin}) {
            SCOPED_TRACE(std::string(c.name) +
                         (type == QuestionType::ChoosePinyin ? " / pinyin" : " / character"));
            for (int n = 0; n < 200; ++n) {
                const auto q = MakeCharacterQuestion(c.book, c.group, c.scope, type, random);
                ASSERT_TRUE(q.has_value());
                ASSERT_EQ(q->choices.size(), 4);
                // The key is one of the letters a to d, and its position in "abcd" gives the slot
                // the right choice must occupy.
                const int slot = QStringLiteral("abcd").indexOf(q->key);
                ASSERT_GE(slot, 0);
                EXPECT_EQ(q->choices[slot], q->right);
                EXPECT_EQ(q->right, type == QuestionType::ChoosePinyin ? q->answerPinyin
                                                                       : q->answerCharacter);
                EXPECT_EQ(q->topic, type == QuestionType::ChoosePinyin ? q->answerCharacter
                                                                       : q->answerPinyin);
                EXPECT_FALSE(q->answerPinyin.trimmed().isEmpty());
                ASSERT_EQ(q->distractors.size(), c.distractors);
                QSet<QString> shown;
                for (const QString& choice : q->choices) {
                    // Empty strings are padding for books that lack enough distractors, so they
                    // are skipped when checking that choices differ.
                    if (choice.isEmpty())
                        continue;
                    EXPECT_FALSE(shown.contains(choice)) << choice.toStdString();
                    shown.insert(choice);
                }
                EXPECT_EQ(shown.size(), c.distractors + 1);
                // Every book entry whose shown text equals a distractor must read differently from
                // the answer. This also covers repeated characters, where either entry could
                // supply the text.
                for (const QString& d : q->distractors) {
                    for (const BookCharacter& b : c.book) {
                        if ((type == QuestionType::ChoosePinyin ? b.pinyin : b.hanzi) == d) {
                            EXPECT_NE(b.pinyin.trimmed(), q->answerPinyin.trimmed())
                                << d.toStdString();
                        }
                    }
                }
                if (c.scope == QuestionScope::Group) {
                    // This finds the answer's first position in the book and maps it to a group by
                    // dividing by 5 and adding 1. For example, entry 7 is in group 2.
                    const int at =
                        static_cast<int>(std::find_if(c.book.begin(), c.book.end(),
                                                      [&](const BookCharacter& b) {
                                                          return b.hanzi == q->answerCharacter;
                                                      }) -
                                         c.book.begin());
                    EXPECT_EQ(at / 5 + 1, c.group);
                }
            }
        }
    }
}

TEST(CharacterQuestion, NothingToAskWhenNoCharacterOfTheGroupHasAPinyin) {
    ManualClock clock;
    Random random(clock);
    QList<BookCharacter> book = Distinct(10);
    // Every entry of group 2 gets a blank pinyin, so there is no answer to ask for.
    for (int i = 5; i < 10; ++i)
        book[i].pinyin = QStringLiteral(" ");
    EXPECT_FALSE(MakeCharacterQuestion(book, 2, QuestionScope::Group, QuestionType::ChooseCharacter,
                                       random));
    EXPECT_FALSE(
        MakeCharacterQuestion({}, 1, QuestionScope::Book, QuestionType::ChoosePinyin, random));
    // A 4-entry book has only group 1, so group 3 is empty.
    EXPECT_FALSE(MakeCharacterQuestion(Distinct(4), 3, QuestionScope::Group,
                                       QuestionType::ChoosePinyin, random));
}

TEST(CharacterQuestion, TheRightChoiceFallsOnEverySlotAlike) {
    ManualClock clock;
    Random random(clock);
    random.Seed(11);
    int counts[4] = {};
    // With 4000 draws, each slot should get about 1000. The bounds accept anything between a fifth
    // (800) and three tenths (1200).
    const int draws = 4000;
    for (int n = 0; n < draws; ++n) {
        const auto q = MakeCharacterQuestion(Distinct(10), 1, QuestionScope::Group,
                                             QuestionType::ChooseCharacter, random);
        ++counts[QStringLiteral("abcd").indexOf(q->key)];
    }
    for (int slot : counts) {
        EXPECT_GT(slot, draws / 5);
        EXPECT_LT(slot, draws * 3 / 10);
    }
}

} // namespace
} // namespace ludora
