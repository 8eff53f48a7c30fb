// Idioms, tongue twisters and the Three Character Classic: what they add to the
// lesson list window (the board's explanation and example, continuous reading
// on the controlled clock, the tongue twisters' title forms) and the classic's
// stage, made afresh for every showing.
#include "ChineseFixture.h"

#include "activities/chinese/URkl.h"
#include "activities/chinese/UYwtd.h"
#include "activities/chinese/Uszj.h"
#include "activities/chinese/Uxcy.h"
#include "content/UMulu.h"
#include "controls/uIListControl.h"
#include "platform/audio/AudioLibrary.h"
#include "shell/UMain.h"
#include "shell/USound.h"

#include <QPointer>

namespace ludora::testing {
namespace {

struct Idiom {
    QString name;
    QString jieshi;
    // kjframe uses optional so a row can leave the attribute out entirely, which is a different
    // case from an empty string.
    QString liju;
    // nullopt: the attribute is not there at all.
    std::optional<QString> kjframe;
};

class TextsTest : public ChineseTest {
protected:
    void OpenCorner() {
        StageOf(program->frmMain).Raise(QStringLiteral("btnYWTD"));
        LeaveScreen(program->frmMain);
    }
    // Opens the corner only if it is not already on screen, then captures the window shown by the
    // command before LeaveScreen(frmywtd) finishes the hand-over.
    template <class T> T* OpenFromCorner(const char* command) {
        if (!OnScreen(program->frmywtd))
            OpenCorner();
        StageOf(program->frmywtd).Raise(QLatin1String(command));
        T* window = Showing<T>();
        LeaveScreen(program->frmywtd);
        return window;
    }
    // Each row carries the title under ChineseName with its explanation and example, plus kjframe
    // only when one is set. The list is written under the name 学成语.
    void WriteIdioms(const QList<Idiom>& idioms) const {
        QList<ListRow> rows;
        for (const Idiom& i : idioms) {
            ListRow row{{{QStringLiteral("ChineseName"), i.name},
                         {QStringLiteral("jieshi"), i.jieshi},
                         {QStringLiteral("liju"), i.liju}}};
            if (i.kjframe)
                row.attributes.append({QStringLiteral("kjframe"), *i.kjframe});
            rows.append(row);
        }
        fixture.WriteList(
            QStringLiteral("学成语"), rows,
            {QStringLiteral("jieshi"), QStringLiteral("liju"), QStringLiteral("kjframe")});
    }
    // Makes count idioms, 成语0 onward, with numbered explanations and examples and one shared
    // kjframe.
    static QList<Idiom> Idioms(int count, const QString& kjframe) {
        QList<Idiom> idioms;
        for (int i = 0; i < count; ++i)
            idioms.append({QStringLiteral("成语%1").arg(i), QStringLiteral("意思%1").arg(i),
                           QStringLiteral("例句%1").arg(i), kjframe});
        return idioms;
    }
    // Ticks of continuous reading until the idiom on show changes (at most `limit`).
    static int TicksToNextIdiom(Tfrmxcy* window, int limit = 200) {
        // The index is noted first; the loop calls the timer slot directly and returns on the
        // first tick that changes it, or -1 if none does within limit.
        const int from = window->CurrentIndex;
        for (int tick = 1; tick <= limit; ++tick) {
            window->timliandutimer();
            if (window->CurrentIndex != from)
                return tick;
        }
        return -1;
    }
};

TEST_F(TextsTest, EveryIdiomBringsItsExplanationAndExampleToTheBoard) {
    Start();
    WriteIdioms({{QStringLiteral("守株待兔"), QStringLiteral("比喻死守经验。"),
                  QStringLiteral("不能守株待兔。"), QStringLiteral("12")},
                 // Titles are compared as stored: odd characters find their own entry.
                 {QStringLiteral("a\"]' or '1'='1"), QStringLiteral("引号"),
                  QStringLiteral("也能找到"), QStringLiteral("9")},
                 {QStringLiteral("画蛇添足"), QString(), QString(), std::nullopt}});
    auto* window = OpenFromCorner<Tfrmxcy>("btnxcy");
    ASSERT_NE(window, nullptr);
    FakeStage& board = StageOf(window);
    EXPECT_EQ(board.GetVariable("str_biaoti"), QStringLiteral("【守株待兔】"));
    EXPECT_EQ(board.GetVariable("str_jieshi"), QStringLiteral("比喻死守经验。"));
    EXPECT_EQ(board.GetVariable("str_liju"), QStringLiteral("不能守株待兔。"));
    // ReadingTime is the kjframe value as stored: 12 here, and 9 for the next idiom.
    EXPECT_EQ(window->ReadingTime(), 12);
    board.Raise(QStringLiteral("btnnext"));
    EXPECT_EQ(board.GetVariable("str_jieshi"), QStringLiteral("引号"));
    EXPECT_EQ(board.GetVariable("str_liju"), QStringLiteral("也能找到"));
    EXPECT_EQ(window->ReadingTime(), 9);
    // Empty values decode to nothing; a missing reading time is 0.
    board.Raise(QStringLiteral("btnnext"));
    EXPECT_EQ(board.GetVariable("str_biaoti"), QStringLiteral("【画蛇添足】"));
    EXPECT_EQ(board.GetVariable("str_jieshi").trimmed(), QString());
    EXPECT_EQ(window->ReadingTime(), 0);
    // With no kjframe, ReadingTime reads 0 and the fallback reading time applies instead.
    EXPECT_EQ(window->ReadingTimeInForce(), Tfrmxcy::kFallbackReadingTime);
    EXPECT_TRUE(LessonOf(window)->Movie().endsWith(QStringLiteral("Data/RES/cy/3.dat")));
    board.Raise(QStringLiteral("btnexit"));
}

TEST_F(TextsTest, AnIdiomMissingFromItsListGivesBlanksAndNoReadingTime) {
    Start();
    // The list names an idiom the catalogue has, but no entry for it carries the title.
    WriteIdioms(Idioms(2, QStringLiteral("7")));
    auto* window = OpenFromCorner<Tfrmxcy>("btnxcy");
    // The list now names 不在表里, a title that no written row has, at index 1.
    window->lbList->Items().Assign({QStringLiteral("成语0"), QStringLiteral("不在表里")});
    window->lbList->SetItemIndex(1);
    window->lbListClick();
    // A title with no entry gives a single space on the board for both texts, and no reading time.
    EXPECT_EQ(StageOf(window).GetVariable("str_jieshi"), QStringLiteral(" "));
    EXPECT_EQ(StageOf(window).GetVariable("str_liju"), QStringLiteral(" "));
    EXPECT_EQ(window->ReadingTime(), 0);
    StageOf(window).Raise(QStringLiteral("btnexit"));
}

// K - 1 ticks after an idiom the child chose, K - 2 after one continuous
// reading chose; a reading time that would step every second (missing, not a
// number, two or less) gives the idiom a minute instead.
TEST_F(TextsTest, ContinuousReadingGivesEveryIdiomItsReadingTime) {
    const struct {
        const char* kjframe; // nullptr: no attribute
        int first;           // ticks to the first step after the window opens
        int then;            // ticks between automatic steps
    } cases[] = {
        {"12", 11, 10}, {"5", 4, 3},       {"3", 2, 1},  {"2", 59, 58},     {"0", 59, 58},
        {"-4", 59, 58}, {"zwölf", 59, 58}, {"", 59, 58}, {nullptr, 59, 58},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kjframe ? c.kjframe : "(none)");
        // fromUtf8 of a null pointer gives an empty string; the no-attribute case is then set to
        // nullopt so it differs from "".
        QList<Idiom> idioms = Idioms(3, QString::fromUtf8(c.kjframe));
        if (!c.kjframe) {
            for (Idiom& i : idioms)
                i.kjframe.reset();
        }
        WriteIdioms(idioms);
        auto* window = OpenFromCorner<Tfrmxcy>("btnxcy");
        FakeStage& board = StageOf(window);
        // Continuous reading is off whenever the window appears; only chkAuto starts it.
        EXPECT_FALSE(window->timliandu.isActive()) << "off whenever the window is shown";
        board.Raise(QStringLiteral("chkAuto"));
        EXPECT_TRUE(window->timliandu.isActive());
        EXPECT_EQ(TicksToNextIdiom(window), c.first);
        EXPECT_EQ(window->CurrentIndex, 1);
        EXPECT_TRUE(LessonOf(window)->Movie().endsWith(QStringLiteral("/2.dat")));
        EXPECT_EQ(board.GetVariable("str_biaoti"), QStringLiteral("【成语1】"));
        EXPECT_EQ(TicksToNextIdiom(window), c.then);
        EXPECT_EQ(window->CurrentIndex, 2);
        // Past the last idiom it starts again from the first.
        EXPECT_EQ(TicksToNextIdiom(window), c.then);
        EXPECT_EQ(window->CurrentIndex, 0);
        board.Raise(QStringLiteral("btnexit"));
        // The window is freed after exit, so the next case's OpenFromCorner gets a new one that
        // reads the newly written list.
        Settle();
    }
}

TEST_F(TextsTest, AChosenIdiomRestartsTheCountAndStoppingForgetsIt) {
    Start();
    WriteIdioms(Idioms(4, QStringLiteral("12")));
    auto* window = OpenFromCorner<Tfrmxcy>("btnxcy");
    FakeStage& board = StageOf(window);
    // The lesson movie's own switch works as the board's does.
    LessonOf(window)->Raise(QStringLiteral("chkAuto"));
    ASSERT_TRUE(window->timliandu.isActive());
    // Six ticks are spent before the child steps, so a count that was not reset would reach the
    // end early.
    for (int i = 0; i < 6; ++i)
        window->timliandutimer();
    board.Raise(QStringLiteral("btnnext"));
    EXPECT_EQ(window->CurrentIndex, 1);
    // A manual step resets the count to 0 but keeps reading on, and the next step then takes K - 1
    // = 11 ticks.
    EXPECT_EQ(window->Ticks(), 0);
    EXPECT_TRUE(window->timliandu.isActive());
    EXPECT_EQ(TicksToNextIdiom(window), 11);

    for (int i = 0; i < 4; ++i)
        window->timliandutimer();
    // Stopping midway, after 4 ticks, also clears the count.
    board.Raise(QStringLiteral("chkNotAuto"));
    EXPECT_FALSE(window->timliandu.isActive());
    EXPECT_EQ(window->Ticks(), 0);
    // Counting starts from nothing again.
    board.Raise(QStringLiteral("chkAuto"));
    EXPECT_EQ(TicksToNextIdiom(window), 11);
    board.Raise(QStringLiteral("btnexit"));
}

TEST_F(TextsTest, NoIdiomChangesWhileAStepBoxIsOpen) {
    Start();
    WriteIdioms(Idioms(2, QStringLiteral("12")));
    auto* window = OpenFromCorner<Tfrmxcy>("btnxcy");
    FakeStage& board = StageOf(window);
    board.Raise(QStringLiteral("chkAuto"));
    board.Raise(QStringLiteral("btnnext"));
    QList<bool> readingUnderBox;
    // Records, for each box, whether continuous reading was running while the box was on screen.
    fixture.dialogs.whileMessageShows = [&](const ScriptedDialogs::Message&) {
        readingUnderBox.append(window->timliandu.isActive());
    };
    // With two idioms the window is already on the last one: next gives the end box, the first
    // prev moves to index 0 and the second gives the start box.
    board.Raise(QStringLiteral("btnnext"));
    board.Raise(QStringLiteral("btnprev"));
    board.Raise(QStringLiteral("btnprev"));
    fixture.dialogs.whileMessageShows = nullptr;
    EXPECT_EQ(readingUnderBox, QList<bool>({false, false}));
    EXPECT_EQ(
        fixture.dialogs.MessageTexts(),
        QStringList({QStringLiteral("已经是最后一个学习内容，你可以通过［目录］按钮进行内容之间"
                                    "的快速浏览与学习！"),
                     QStringLiteral("当前已经是第一个学习内容了！")}));
    // Once the box is gone, reading goes on.
    EXPECT_TRUE(window->timliandu.isActive());
    board.Raise(QStringLiteral("btnexit"));
}

TEST_F(TextsTest, ClosingTheIdiomsStopsReadingAndBringsTheCornerBack) {
    Start();
    WriteIdioms(Idioms(2, QStringLiteral("12")));
    QPointer<Tfrmxcy> window = OpenFromCorner<Tfrmxcy>("btnxcy");
    StageOf(window).Raise(QStringLiteral("chkAuto"));
    // Music stops while the idioms are open and comes back when they are left.
    EXPECT_FALSE(fixture.audio->ChannelIsPlaying(program->sounds().BackgroundMusic));
    StageOf(window).Raise(QStringLiteral("btnexit"));
    // The window still exists right after exit, since deletion is deferred, and Settle frees it.
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->timliandu.isActive());
    EXPECT_TRUE(OnScreen(program->frmywtd));
    EXPECT_TRUE(fixture.audio->ChannelIsPlaying(program->sounds().BackgroundMusic));
    Settle();
    EXPECT_FALSE(window);
}

TEST_F(TextsTest, ContinuousReadingOfAnEmptyListDoesNothing) {
    Start();
    auto* window = OpenFromCorner<Tfrmxcy>("btnxcy");
    StageOf(window).Raise(QStringLiteral("chkAuto"));
    // A hundred ticks over an empty list start no lesson and raise no box.
    for (int i = 0; i < 100; ++i)
        window->timliandutimer();
    EXPECT_EQ(window->LessonStage(), nullptr);
    EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
    StageOf(window).Raise(QStringLiteral("btnexit"));
    EXPECT_TRUE(OnScreen(program->frmywtd));
}

TEST_F(TextsTest, TongueTwisterTitlesAreBracketedExceptForAPickedOne) {
    Start();
    WriteLessons(QStringLiteral("绕口令"), Titles(4));
    auto* window = OpenFromCorner<Tfrmrkl>("btnrkl");
    ASSERT_NE(window, nullptr);
    FakeStage& board = StageOf(window);
    // A step or an opening brackets the title with spaces; a pick from the list shows it bare.
    EXPECT_EQ(board.GetVariable("str_biaoti"), QStringLiteral("【 第1课 】"));
    const qsizetype framesBefore = board.Frames().size();
    window->lbList->SetItemIndex(2);
    window->lbListClick();
    EXPECT_EQ(board.GetVariable("str_biaoti"), QStringLiteral("第3课"));
    // A list click adds no frame jump, while a step adds one jump to _root frame 0.
    EXPECT_EQ(board.Frames().size(), framesBefore);
    board.Raise(QStringLiteral("btnnext"));
    EXPECT_EQ(board.GetVariable("str_biaoti"), QStringLiteral("【 第4课 】"));
    ASSERT_EQ(board.Frames().size(), framesBefore + 1);
    EXPECT_EQ(board.Frames().last(), qMakePair(QStringLiteral("_root"), 0));
    // The catalogue's pick is a step too.
    EXPECT_TRUE(SteerCatalogueOwner(*program, QStringLiteral("绕口令"), 0));
    EXPECT_EQ(board.GetVariable("str_biaoti"), QStringLiteral("【 第1课 】"));
    EXPECT_TRUE(LessonOf(window)->Movie().endsWith(QStringLiteral("Data/RES/rkl/1.dat")));
    board.Raise(QStringLiteral("btnexit"));
}

TEST_F(TextsTest, TheClassicMakesAFreshStageForEveryShowing) {
    Start();
    Tfrmszj* classic = program->frmszj;
    // The classic window exists from the start but has no stage until it is first shown.
    EXPECT_EQ(classic->ClassicStage(), nullptr) << "no stage before it is shown";
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        OpenCorner();
        StageOf(program->frmywtd).Raise(QStringLiteral("btnszj"));
        LeaveScreen(program->frmywtd);
        EXPECT_FALSE(OnScreen(program->frmywtd));
        EXPECT_TRUE(OnScreen(classic));
        QPointer<FakeStage> stage = static_cast<FakeStage*>(classic->ClassicStage());
        ASSERT_TRUE(stage);
        // A new stage has loaded exactly one movie, so it plays from the start and does not carry
        // on from the last showing.
        EXPECT_EQ(stage->Loads().size(), 1) << "a fresh stage plays from the start";
        EXPECT_TRUE(stage->Movie().endsWith(QStringLiteral("Data/systxt/SZJ.dat")));
        EXPECT_FALSE(fixture.audio->ChannelIsPlaying(program->sounds().BackgroundMusic));
        // Only its way back means anything to the window.
        for (const char* word : {"btnnext", "btnprev", "btnmulu", "btnExit"})
            stage->Raise(QLatin1String(word));
        EXPECT_TRUE(classic->Visible());
        stage->Raise(QStringLiteral("btnexit"));
        // The stage that raised btnexit survives its own command and is freed only on Settle.
        EXPECT_TRUE(stage) << "freed while its own command was running";
        EXPECT_FALSE(classic->Visible());
        EXPECT_EQ(classic->ClassicStage(), nullptr);
        EXPECT_TRUE(OnScreen(program->frmywtd));
        EXPECT_TRUE(fixture.audio->ChannelIsPlaying(program->sounds().BackgroundMusic));
        Settle();
        EXPECT_FALSE(stage);
        EXPECT_NE(program->frmszj.data(), nullptr) << "made once for the run";
        // Leaving the corner returns to main, so the next opening takes the same path.
        StageOf(program->frmywtd).Raise(QStringLiteral("btnExit"));
    }
}

} // namespace
} // namespace ludora::testing
