// The word choice practice's and complete the word's movies, driven as their
// windows drive them: the buttons raise their words, the choices reach the
// cards, one right click is judged per word, the book picker names the book
// wanted, and empty variables leave the movies working.
#include "tests/movies/MovieHarness.h"

#include <QTest>

namespace ludora::testing {
namespace {

// Its helpers post one question into the stage's variables (Ask for KLLX, AskLetter for BUQuan),
// call the frame that shows it, and drain what the movie raised.
class WordPracticeMovie : public MovieTest {
protected:
    // The cast assumes the stage is a QmlStage. The key click goes to that stage's widget, as a
    // real keyboard press would.
    void Type(char key) { QTest::keyClick(static_cast<QmlStage&>(stage()).Widget(), key); }
    void Ask(const QString& prompt, int key, const QStringList& choices) {
        // The four choices go to btna through btnd. QStringList::value returns an empty string
        // past the end of the list, so a short or empty list leaves blank cards.
        for (int i = 0; i < 4; ++i)
            stage().SetVariable(QStringLiteral("btn") + QChar(u'a' + i), choices.value(i));
        stage().SetVariable(QStringLiteral("txthint"), prompt);
        stage().SetVariable(QStringLiteral("strkey"), QString::number(key));
        // Frame 36 of _root shows the question here, while AskLetter shows its question with frame
        // 1.
        stage().TCallFrame(QStringLiteral("_root"), 36);
        Wait(50);
        TakeCommands();
    }
    void AskLetter(const QString& shown, const QString& word, const QString& key,
                   const QStringList& letters) {
        stage().SetVariable(QStringLiteral("str_word"), shown);
        stage().SetVariable(QStringLiteral("allword"), word);
        stage().SetVariable(QStringLiteral("showchinese"), QStringLiteral("猫"));
        stage().SetVariable(QStringLiteral("str_cur"), QStringLiteral("1/3"));
        stage().SetVariable(QStringLiteral("str_key"), key);
        // stra through strd are the same names that the tests click as the letter cards.
        for (int i = 0; i < 4; ++i)
            stage().SetVariable(QStringLiteral("str") + QChar(u'a' + i), letters.value(i));
        stage().TCallFrame(QStringLiteral("_root"), 1);
        Wait(50);
        TakeCommands();
    }
};

TEST_F(WordPracticeMovie, PracticeButtonsRaiseTheirWords) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/KLLX.dll")));
    Ask(QStringLiteral("cat"), 1,
        {QStringLiteral("狗"), QStringLiteral("猫"), QStringLiteral("鱼"), QStringLiteral("鸟")});
    CheckDoors({{"btnExit", "返回"},
                {"btnword", "再听一遍"},
                {"btn", "下一题"},
                {"btnEnglish", "看英文选中文"},
                {"btnChinese", "看中文选英文"}});
    Click(QStringLiteral("btnhidehint"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnhidehint")});
    Click(QStringLiteral("btnshowhint"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnshowhint")});
}

TEST_F(WordPracticeMovie, PracticeJudgesAgainstTheKeyAndAsksForTheNextAfterARightOne) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/KLLX.dll")));
    const QStringList choices{QStringLiteral("狗"), QStringLiteral("猫"), QStringLiteral("鱼"),
                              QStringLiteral("鸟")};
    Ask(QStringLiteral("cat"), 2, choices);
    EXPECT_TRUE(ShowsText(QStringLiteral("cat")));
    for (const QString& c : choices)
        EXPECT_TRUE(ShowsText(c)) << c.toStdString();
    // With key 2, clicking btna raises nothing. Typing c does raise btn, but only after
    // WaitForCommand has waited for it, so the request for the next question comes late rather
    // than at once.
    Click(QStringLiteral("btna"));
    EXPECT_TRUE(TakeCommands().isEmpty()) << "a wrong choice is the movie's own";
    Type('c');
    ASSERT_TRUE(WaitForCommand());
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btn")});
    // No question (a list too short): nothing to click, nothing raised.
    Ask(QString(), -1, {});
    for (const char* card : {"btna", "btnb", "btnc", "btnd"})
        Click(QLatin1String(card));
    Wait(1800);
    EXPECT_TRUE(TakeCommands().isEmpty());
}

TEST_F(WordPracticeMovie, CompleteTheWordJudgesOnceAndFillsTheGap) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/BUQuan.dll")));
    AskLetter(QStringLiteral("c__t"), QStringLiteral("cat"), QStringLiteral("c"),
              {QStringLiteral("q"), QStringLiteral("e"), QStringLiteral("a"), QStringLiteral("m")});
    CheckDoors({{"btnexit", "返回"}});
    EXPECT_TRUE(ShowsText(QStringLiteral("c__t")));
    EXPECT_TRUE(ShowsText(QStringLiteral("猫")));
    EXPECT_TRUE(ShowsText(QStringLiteral("1/3")));
    // stra holds q, which is wrong and raises nothing. strc holds a, the missing letter of c__t:
    // it raises btnright and shows cat. A second click on strc raises nothing more.
    Click(QStringLiteral("stra"));
    EXPECT_TRUE(TakeCommands().isEmpty());
    Click(QStringLiteral("strc"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnright")});
    EXPECT_TRUE(ShowsText(QStringLiteral("cat")));
    Click(QStringLiteral("strc"));
    EXPECT_TRUE(TakeCommands().isEmpty()) << "one verdict per word";

    // Typing the letter chooses its card; escape is still the way back.
    AskLetter(QStringLiteral("d__g"), QStringLiteral("dog"), QStringLiteral("d"),
              {QStringLiteral("x"), QStringLiteral("u"), QStringLiteral("k"), QStringLiteral("o")});
    // Typing picks the card that shows the typed letter. x is on stra and is wrong; o is on strd
    // and fills d__g.
    Type('x');
    EXPECT_TRUE(TakeCommands().isEmpty());
    Type('o');
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnright")});
    // Escape raises btnexit even after the word has already been judged.
    QTest::keyClick(static_cast<QmlStage&>(stage()).Widget(), Qt::Key_Escape);
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnexit")});
}

TEST_F(WordPracticeMovie, CompleteTheWordPickerNamesTheBookWanted) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/BUQuan.dll")));
    // str_books is a list split by |, and str_book is the index of the book on show, so 0 shows
    // 书一.
    stage().SetVariable(QStringLiteral("str_books"), QStringLiteral("书一|书二|书三"));
    stage().SetVariable(QStringLiteral("str_book"), QStringLiteral("0"));
    Wait(50);
    EXPECT_TRUE(ShowsText(QStringLiteral("书一")));
    // Both commands are counted from str_book 0. Next names 1, and Prior wraps round from 0 to 2,
    // the last of the three books.
    Click(QStringLiteral("cmblistNext"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("cmblist 1")});
    Click(QStringLiteral("cmblistPrior"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("cmblist 2")});
    // Without a word (an empty book) the movie says so and the letter cards stay quiet.
    AskLetter(QString(), QString(), QString(), {});
    EXPECT_TRUE(ShowsText(QStringLiteral("这本书里还没有单词，\n点箭头换一本试试吧！")));
    Click(QStringLiteral("strb"));
    EXPECT_TRUE(TakeCommands().isEmpty());
}

} // namespace
} // namespace ludora::testing
