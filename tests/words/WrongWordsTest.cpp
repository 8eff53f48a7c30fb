// The wrong-word tally and the book that shows it: the order in which words
// were first got wrong, their counts, and speaking a word from the book.
#include "ExerciseFixture.h"

#include "activities/english/WrongWordTally.h"

#include <QTreeWidget>

namespace ludora::testing {
namespace {

struct TallyCase {
    std::vector<const char*> wrong;
    std::vector<const char*> words;
    std::vector<int> counts;
};

TEST(WrongWordTally, KeepsTheOrderOfFirstMistakesAndCountsEach) {
    const TallyCase cases[] = {
        {{}, {}, {}},
        {{"cat"}, {"cat"}, {1}},
        {{"cat", "dog", "cat", "cat", "egg", "dog"}, {"cat", "dog", "egg"}, {3, 2, 1}},
        {{" cat ", "cat"}, {"cat"}, {2}},
        {{"", "  ", "dog"}, {"dog"}, {1}},
        {{"Cat", "cat"}, {"Cat", "cat"}, {1, 1}},
    };
    for (const TallyCase& c : cases) {
        WrongWordTally tally;
        for (const char* w : c.wrong)
            tally.Add(QString::fromUtf8(w));
        QStringList words;
        for (const char* w : c.words)
            words << QString::fromUtf8(w);
        EXPECT_EQ(tally.SListCuoCi, words);
        EXPECT_EQ(tally.NListCuoCi, QList<int>(c.counts.begin(), c.counts.end()));
        tally.Clear();
        EXPECT_TRUE(tally.IsEmpty());
    }
}

TEST_F(ExerciseTest, TheBookListsTheTallyAndSpeaksOnlyPlainWordNames) {
    fixture.WriteSound(QStringLiteral("Data/Sound/word/ice cream.mp3"), 0.61);
    fixture.WriteSound(QStringLiteral("Data/Sound/bguse/x.mp3"), 0.52);
    MakeProgram();
    Tfrmcuoci* book = program->frmcuoci;
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->windowTitle(), QStringLiteral("错词情况统计"));
    WrongWordTally tally;
    for (const char* w : {"ice cream", "../bguse/x", "ice cream", "dog"})
        tally.Add(QString::fromUtf8(w));
    book->ShowTally(tally);
    EXPECT_TRUE(book->isVisible());
    QTreeWidget* list = book->LVmodify;
    const char* rows[][3] = {{"1", "ice cream", "2"}, {"2", "../bguse/x", "1"}, {"3", "dog", "1"}};
    ASSERT_EQ(list->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(list->topLevelItem(i)->text(c + 1), QLatin1String(rows[i][c])) << i << c;

    list->setCurrentItem(list->topLevelItem(1));
    book->LVmodifyClick();
    EXPECT_EQ(program->sounds().EffectStream, 0u); // never outside the word folder
    list->setCurrentItem(list->topLevelItem(2));
    book->LVmodifyClick(); // no recording: silent, nothing else
    list->setCurrentItem(list->topLevelItem(0));
    book->LVmodifyClick();
    EXPECT_DOUBLE_EQ(EffectSeconds(), 0.61);

    // Showing again starts from the tally as it is now; closing only hides.
    book->ShowTally(WrongWordTally{});
    EXPECT_EQ(list->topLevelItemCount(), 0);
    book->close();
    EXPECT_FALSE(book->isVisible());
    EXPECT_EQ(program->frmcuoci, book);
}

} // namespace
} // namespace ludora::testing
