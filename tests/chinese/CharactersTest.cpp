// Learn characters: the remembered position, groups at the ends of a book,
// the character stage, and the practice's answers.
#include "ChineseFixture.h"

#include "activities/chinese/UYwtd.h"
#include "activities/chinese/Uhanzilianxi.h"
#include "activities/chinese/uxhz.h"
#include "content/U_Info.h"
#include "platform/ProfileFile.h"
#include "shell/UMain.h"

#include <QLabel>

namespace ludora::testing {
namespace {

class CharactersTest : public ChineseTest {
protected:
    // Writes Set.ini only when settings is not null, so a default QByteArray() keeps the file left
    // by an earlier close, while "" still overwrites it with an empty file. The book is rewritten
    // on every call, but the program is started only once. The window is reached the way a child
    // would reach it: btnYWTD on the main window, then btnxhz on the corner. The result is null if
    // no characters window is showing.
    Tfrmxhz* Open(int bookSize, const QByteArray& settings = QByteArray()) {
        if (!settings.isNull())
            fixture.Write(QStringLiteral("Data/self/Set.ini"), settings);
        WriteBook(Book(bookSize));
        if (!program)
            Start();
        StageOf(program->frmMain).Raise(QStringLiteral("btnYWTD"));
        StageOf(program->frmywtd).Raise(QStringLiteral("btnxhz"));
        return Showing<Tfrmxhz>();
    }
    // Reads a named variable from the window's fake stage, as the window's code last set it.
    static QString Var(StageForm* w, const char* name) {
        return StageOf(w).GetVariable(QLatin1String(name));
    }
    // Returns -99 when the key is absent, which keeps "never written" apart from -1, the value
    // written when remembering is off.
    int Remembered() const {
        return ProfileFile(fixture.folder + "Data/self/Set.ini")
            .ReadInteger(QStringLiteral("XHZSet"), QStringLiteral("RemChinese"), -99);
    }
};

// Only an integer inside 0..39 of the 40-character book is used ("37", "39"). Out-of-range or
// unparsable values ("40", "999", "-7", "abc") fall back to 0 with remembering still on. "-1"
// starts at 0 with chkRem off.
TEST_F(CharactersTest, TheRememberedPositionIsUsedOnlyWhenTheBookHasIt) {
    const struct {
        const char* value;
        int index;
        const char* chkRem;
    } cases[] = {
        {"37", 37, "1"}, {"-1", 0, "0"},  {"40", 0, "1"}, {"999", 0, "1"},
        {"-7", 0, "1"},  {"abc", 0, "1"}, {"0", 0, "1"},  {"39", 39, "1"},
    };
    // Each case ends with btnexit and Settle, so the next Open finds a fresh window through
    // Showing rather than the closed one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Tfrmxhz* window =
            Open(40, QByteArray("[XHZSet]\r\nRemChinese=") + c.value + "\r\nibooksel=1\r\n");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->CurrentIndex, c.index);
        EXPECT_EQ(Var(window, "chkRem"), QLatin1String(c.chkRem));
        EXPECT_EQ(Var(window, "ichoise"), QStringLiteral("1"));
        // Groups hold five characters and are numbered from 1: index 37 gives 37/5+1 = 8, and
        // index 0 gives 1.
        EXPECT_EQ(Var(window, "txt_zu"), QString::number(c.index / 5 + 1));
        EXPECT_EQ(Var(window, "txt_pinyin"), QStringLiteral("zi%1").arg(c.index));
        // The stage's file number is one more than the index, so index 37 loads 38.dat and index 0
        // loads 1.dat.
        EXPECT_TRUE(window->CharacterStage()->Movie().endsWith(
            QStringLiteral("Data/RES/xhz/1/%1.dat").arg(c.index + 1)));
        StageOf(window).Raise(QStringLiteral("btnexit"));
        Settle();
    }
}

// Three openings share one Set.ini. Two steps from 0 are written as 2 and read back as the start.
// Turning remembering off writes -1, which restarts at 0. Moving one group to 5 and turning it on
// again writes 5.
TEST_F(CharactersTest, ClosingWritesWhereTheChildStoppedOrThatRememberingIsOff) {
    // "" converts to a non-null empty array, so any remembered position is wiped before the first
    // opening.
    Tfrmxhz* window = Open(12, "");
    StageOf(window).Raise(QStringLiteral("btnnext"));
    StageOf(window).Raise(QStringLiteral("btnnext"));
    StageOf(window).Raise(QStringLiteral("btnexit"));
    EXPECT_EQ(Remembered(), 2);

    // No settings are given, so the value written by the previous btnexit is what this opening
    // reads.
    window = Open(12);
    EXPECT_EQ(window->CurrentIndex, 2);
    StageOf(window).Raise(QStringLiteral("chkNotRem"));
    EXPECT_EQ(Var(window, "chkRem"), QStringLiteral("0"));
    StageOf(window).Raise(QStringLiteral("btnexit"));
    EXPECT_EQ(Remembered(), -1);

    window = Open(12);
    EXPECT_EQ(window->CurrentIndex, 0);
    StageOf(window).Raise(QStringLiteral("btnnextzu"));
    StageOf(window).Raise(QStringLiteral("chkRem"));
    StageOf(window).Raise(QStringLiteral("btnexit"));
    EXPECT_EQ(Remembered(), 5);
}

// Group starts are multiples of five that are still inside the book. A 27-character book has its
// last group at 25, because 30 is past index 26. Prior goes to the start of the previous group (7
// to 0) and warns from the first group. btnzuN goes to the Nth character of the current group:
// from 10, btnzu2 gives 11. A slot that does not exist leaves the index alone.
TEST_F(CharactersTest, GroupStepsFollowTheBookItself) {
    const struct {
        int book;
        int from;
        const char* command;
        int to;
        // An empty string means no message box may appear.
        const char* box; // "" for none
    } cases[] = {
        {27, 20, "btnnextzu", 25, ""},
        {27, 25, "btnnextzu", 25, "已经学到最后一组汉字！"},
        {40, 25, "btnnextzu", 30, ""}, // a book longer than 26 characters goes on
        {12, 10, "btnnextzu", 10, "已经学到最后一组汉字！"},
        {10, 5, "btnnextzu", 5, "已经学到最后一组汉字！"},
        {12, 3, "btnpriorzu", 3, "当前已经是第一组汉字！"},
        {12, 7, "btnpriorzu", 0, ""},
        {12, 10, "btnzu2", 11, ""},
        {12, 10, "btnzu3", 10, ""}, // no third character in the last group
        {12, 7, "btnzu1", 5, ""},
        {3, 2, "btnnext", 2, "当前已经是最后一个！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " from " + std::to_string(c.from) + " in " +
                     std::to_string(c.book));
        Tfrmxhz* window = Open(c.book, QByteArray("[XHZSet]\r\nRemChinese=") +
                                           QByteArray::number(c.from) + "\r\n");
        // Clears the boxes recorded while opening, so only a box raised by the command under test
        // is counted.
        fixture.dialogs.ClearRecords();
        ASSERT_EQ(window->CurrentIndex, c.from);
        StageOf(window).Raise(QLatin1String(c.command));
        EXPECT_EQ(window->CurrentIndex, c.to);
        // The group number follows the new index: 25 gives 6, 30 gives 7.
        EXPECT_EQ(Var(window, "txt_zu"), QString::number(c.to / 5 + 1));
        if (QLatin1String(c.box).isEmpty()) {
            EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
        } else {
            ASSERT_EQ(fixture.dialogs.Messages().size(), 1);
            EXPECT_EQ(fixture.dialogs.Messages()[0].text, QString::fromUtf8(c.box));
        }
        StageOf(window).Raise(QStringLiteral("btnexit"));
        Settle();
    }
}

TEST_F(CharactersTest, TheGroupRowAndThePictureOfTheWord) {
    // Only word 10 gets a png file. After the step, word 11, which has no file, is expected under
    // the .jpg name.
    fixture.Write(QStringLiteral("Data/picture/XHZ/词10.png"), "png");
    Tfrmxhz* window = Open(12, "[XHZSet]\r\nRemChinese=10\r\n");
    // Index 10 of a 12-character book is in a group with two members, so the third slot of the row
    // is empty.
    EXPECT_EQ(Var(window, "txt_zu1"), QStringLiteral("字10"));
    EXPECT_EQ(Var(window, "txt_zu2"), QStringLiteral("字11"));
    EXPECT_EQ(Var(window, "txt_zu3"), QString());
    // The picture path is built from ProgramFolderURL with an upper-case "DATA" folder, unlike the
    // "Data" folder the file was written to.
    EXPECT_EQ(Var(window, "str_hanzi"), program->ProgramFolderURL + "DATA/picture/XHZ/词10.png");
    EXPECT_EQ(Var(window, "txt_juzi"), QStringLiteral("句子10。"));
    StageOf(window).Raise(QStringLiteral("btnnext"));
    EXPECT_EQ(Var(window, "str_hanzi"), program->ProgramFolderURL + "DATA/picture/XHZ/词11.jpg");
    // The overlay of the catalogue takes the character stage away until the next step.
    StageOf(window).Raise(QStringLiteral("btnmulu"));
    EXPECT_EQ(window->CharacterStage(), nullptr);
    StageOf(window).Raise(QStringLiteral("choicebook"));
    EXPECT_NE(window->CharacterStage(), nullptr);
}

// In a 7-character book, index 6 falls in the group 5..6, which has two characters, so the
// practice refuses to open and shows exactly one box.
TEST_F(CharactersTest, AnIncompleteGroupHasNoPractice) {
    Tfrmxhz* window = Open(7, "[XHZSet]\r\nRemChinese=6\r\n");
    StageOf(window).Raise(QStringLiteral("btnexcise"));
    EXPECT_EQ(Showing<Tfrmhanzilianxi>(), nullptr);
    ASSERT_EQ(fixture.dialogs.Messages().size(), 1);
    EXPECT_EQ(fixture.dialogs.Messages()[0].caption, QStringLiteral("学汉字练习___提示！"));
    EXPECT_EQ(fixture.dialogs.Messages()[0].text,
              QStringLiteral("本组汉字数量少于5个，不能练习！"));
}

// In a 10-character book, index 6 falls in the complete group 5..9, which the practice reports as
// PracticeGroup 2.
TEST_F(CharactersTest, ThePracticeCountsAndShowsTheRightAnswerAfterAWrongOne) {
    Tfrmxhz* window = Open(10, "[XHZSet]\r\nRemChinese=6\r\n");
    StageOf(window).Raise(QStringLiteral("btnexcise"));
    auto* practice = Showing<Tfrmhanzilianxi>();
    ASSERT_NE(practice, nullptr);
    // Runs the characters window's 20 ms timer directly, which is what moves it off screen once
    // the practice is open.
    LeaveScreen(window);
    EXPECT_FALSE(OnScreen(window));
    EXPECT_EQ(practice->PracticeGroup, 2);
    FakeStage& stage = StageOf(practice);
    EXPECT_TRUE(stage.Movie().endsWith(QStringLiteral("Data/systxt/xhz.res")));
    EXPECT_EQ(stage.GetVariable("zhlx"), QStringLiteral("1"));
    // Pinyin shown, a character chosen: the question is from group 2.
    ASSERT_TRUE(practice->Question.has_value());
    // answerCharacter has the form "字7". mid(1) drops the first character and keeps the number,
    // which must lie in group 2's range 5..9.
    const int answer = practice->Question->answerCharacter.mid(1).toInt();
    EXPECT_GE(answer, 5);
    EXPECT_LT(answer, 10);
    EXPECT_EQ(stage.GetVariable("txttopic"), practice->Question->answerPinyin);
    EXPECT_EQ(stage.GetVariable("strread"), practice->Question->answerPinyin);

    // One answer is counted with none right, and the stage is disabled for the pause that follows.
    stage.Raise(QStringLiteral("btn_click"), QStringLiteral("1"));
    EXPECT_EQ(stage.GetVariable("txttotal"), QStringLiteral("1"));
    EXPECT_EQ(stage.GetVariable("txtright"), QStringLiteral("0"));
    EXPECT_FALSE(stage.Enabled());
    // A click while the stage is disabled is not counted: Answers stays 1.
    stage.Raise(QStringLiteral("btn_click"), QStringLiteral("1")); // during the pause
    EXPECT_EQ(practice->Answers, 1);
    // Timer1Timer is called by hand to end the pause, in place of the event loop.
    practice->Timer1Timer();
    EXPECT_TRUE(stage.Enabled());

    stage.Raise(QStringLiteral("chkzi"));
    // The pinyin is captured before answering, because the answer and the timer tick may move on
    // to a new question.
    const QString rightPinyin = practice->Question->answerPinyin;
    stage.Raise(QStringLiteral("btn_click"), QStringLiteral("0"));
    EXPECT_EQ(stage.GetVariable("txtright"), QStringLiteral("1"));
    practice->Timer1Timer();
    // After this answer, the timer tick opens exactly one modal box, and its key label shows the
    // captured pinyin.
    ASSERT_EQ(fixture.dialogs.ModalCalls().size(), 1);
    EXPECT_EQ(program->frminfo->lblkey->text(), rightPinyin);

    // Closing the practice brings the characters window back with its index unchanged at 6.
    stage.Raise(QStringLiteral("btnexit"));
    EXPECT_TRUE(OnScreen(window));
    EXPECT_EQ(window->CurrentIndex, 6);
}

} // namespace
} // namespace ludora::testing
