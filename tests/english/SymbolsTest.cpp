// The phonetic symbols window and the pair games: stepping through the 13
// groups, group indices from the stage, the reading view and back, and the
// pair game brought up from the symbols and from Learn pinyin.
#include "EnglishFixture.h"

#include "activities/chinese/UXpy.h"
#include "activities/english/UPyDDP.h"
#include "activities/english/UXyb.h"
#include "activities/english/UYygj.h"

namespace ludora::testing {
namespace {

// Fixture for the symbols window. Its helpers write the 学音标 group list, open Tfrmxyb from the
// corner, and pick a group through the stage variables, the same way the window's own stage does.
class SymbolsTest : public EnglishTest {
protected:
    // Writes `count` rows, one per group. Each row's ChineseName comes from Tfrmxyb::Topics() by
    // position. QList::value returns an empty QString past the end, so a count above the number of
    // topics gives rows with empty names.
    void WriteGroups(int count) {
        QList<ListRow> rows;
        for (int i = 0; i < count; ++i)
            rows.append({{{QStringLiteral("ChineseName"), Tfrmxyb::Topics().value(i)}}});
        // The empty last argument means the list is written without any extra columns beyond
        // ChineseName.
        fixture.WriteList(QStringLiteral("学音标"), rows, {});
    }
    // Raising btngwdyb on the corner's stage opens the symbols window, and the corner leaves the
    // screen. The result is whatever Tfrmxyb is showing, so callers assert it is not null before
    // using it.
    Tfrmxyb* OpenSymbols() {
        OpenCorner();
        StageOf(corner).Raise(QStringLiteral("btngwdyb"));
        LeaveScreen(corner);
        return Showing<Tfrmxyb>();
    }
    // A null LessonStage casts to null, so callers can assert on the result; the reading view and
    // a missing group list both give null here.
    static FakeStage* Lesson(Tfrmxyb* w) { return static_cast<FakeStage*>(w->LessonStage()); }
    static QString Topic(Tfrmxyb* w) {
        return StageOf(w).Variables().value(QStringLiteral("strtopic"));
    }
    // iListIndex has to be set in the stage's movie before Listindex is raised, because the window
    // reads the index from there. Settle runs before the caller inspects the lesson.
    void PickGroup(Tfrmxyb* w, const QString& index) {
        StageOf(w).MovieSets(QStringLiteral("iListIndex"), index);
        StageOf(w).Raise(QStringLiteral("Listindex"));
        Settle();
    }
};

// The window starts on group 1 with its topic in both strtopic and the bracketed str_biaoti. Each
// case then writes an index string and checks the lesson file, the topic and CurrentIndex that
// result.
TEST_F(SymbolsTest, TheStageChoosesAGroupAndOnlyAGroupThatExists) {
    Start();
    WriteGroups(13);
    Tfrmxyb* symbols = OpenSymbols();
    ASSERT_NE(symbols, nullptr);
    EXPECT_EQ(symbols->windowTitle(), QStringLiteral("跟我读音标"));
    EXPECT_TRUE(StageOf(symbols).Movie().endsWith(QStringLiteral("Data/systxt/XYB.txt")));
    ASSERT_NE(Lesson(symbols), nullptr);
    EXPECT_TRUE(Lesson(symbols)->Movie().endsWith(QStringLiteral("Data/RES/yb/1.dat")));
    EXPECT_EQ(Topic(symbols), QStringLiteral("元音第１组"));
    EXPECT_EQ(StageOf(symbols).Variables().value(QStringLiteral("str_biaoti")),
              QStringLiteral("【 元音第１组 】"));

    // index is the text written to iListIndex and is counted from 0; shown is counted from 1. For
    // example "6" gives 6.dat's neighbour 7.dat, topic 辅音第１组 and CurrentIndex 6. " 3 " shows that
    // surrounding spaces still select group 4.
    const struct {
        const char* index;
        int shown; // group on show afterwards, from 1
        const char* topic;
    } cases[] = {
        {"6", 7, "辅音第１组"},  {"12", 13, "辅音第７组"}, {"0", 1, "元音第１组"},
        {"13", 1, "元音第１组"}, {"-1", 1, "元音第１组"},  {"two", 1, "元音第１组"},
        {"", 1, "元音第１组"},   {" 3 ", 4, "元音第４组"},
    };
    // Every case that expects group 1 starts from group 1, so "13", "-1", "two" and "" pass
    // whether an unusable index is ignored or leads to the first group.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        PickGroup(symbols, QLatin1String(c.index));
        ASSERT_NE(Lesson(symbols), nullptr);
        EXPECT_TRUE(
            Lesson(symbols)->Movie().endsWith(QStringLiteral("Data/RES/yb/%1.dat").arg(c.shown)));
        EXPECT_EQ(Topic(symbols), QString::fromUtf8(c.topic));
        // CurrentIndex is zero-based, one below the file number: 7.dat goes with 6.
        EXPECT_EQ(symbols->CurrentIndex, c.shown - 1);
        // Choose group 1 again for the next case, unless it stays put.
        if (c.shown != 1)
            PickGroup(symbols, QStringLiteral("0"));
    }
}

// btnprior on group 1 only shows a warning. Twelve btnnext steps reach group 13 without any box,
// and one more btnnext warns and stays on 13.dat. After that, btnprior still steps back.
TEST_F(SymbolsTest, SteppingStopsAtBothEndsWithItsBox) {
    Start();
    WriteGroups(13);
    Tfrmxyb* symbols = OpenSymbols();
    ASSERT_NE(symbols, nullptr);
    StageOf(symbols).Raise(QStringLiteral("btnprior"));
    // The box is already recorded before any Settle, and the lesson stays on group 1.
    ASSERT_EQ(fixture.dialogs.Messages().size(), 1);
    EXPECT_EQ(fixture.dialogs.Messages()[0].caption, QStringLiteral("[ 跟我读音标 ] 说明！"));
    EXPECT_EQ(fixture.dialogs.Messages()[0].text, QStringLiteral("当前已经是第一个学习内容了！"));
    EXPECT_EQ(fixture.dialogs.Messages()[0].kind, MessageKind::Warning);
    for (int group = 2; group <= 13; ++group) {
        StageOf(symbols).Raise(QStringLiteral("btnnext"));
        Settle();
        ASSERT_TRUE(
            Lesson(symbols)->Movie().endsWith(QStringLiteral("Data/RES/yb/%1.dat").arg(group)));
        EXPECT_EQ(Topic(symbols), Tfrmxyb::Topics()[group - 1]);
    }
    // Still the single box from the start: none of the twelve forward steps raised one.
    EXPECT_EQ(fixture.dialogs.Messages().size(), 1);
    StageOf(symbols).Raise(QStringLiteral("btnnext"));
    ASSERT_EQ(fixture.dialogs.Messages().size(), 2);
    EXPECT_EQ(
        fixture.dialogs.Messages()[1].text,
        QStringLiteral("已经是最后一个学习内容！\n\n你可以通过右侧的导航区，进行其它音标的学习！"));
    // The refused step leaves the lesson where it was.
    EXPECT_TRUE(Lesson(symbols)->Movie().endsWith(QStringLiteral("Data/RES/yb/13.dat")));
    StageOf(symbols).Raise(QStringLiteral("btnprior"));
    Settle();
    EXPECT_TRUE(Lesson(symbols)->Movie().endsWith(QStringLiteral("Data/RES/yb/12.dat")));
}

// Group "4" (file 5.dat) is chosen, then btndyb switches the window's own stage to DYB.txt and
// drops the lesson stage. Both ways out of the reading view must bring back XYB.txt with group 5
// reloaded.
TEST_F(SymbolsTest, TheReadingViewReturnsToTheSameGroupBeforeTheWindowCloses) {
    Start();
    WriteGroups(13);
    Tfrmxyb* symbols = OpenSymbols();
    ASSERT_NE(symbols, nullptr);
    PickGroup(symbols, QStringLiteral("4"));
    StageOf(symbols).Raise(QStringLiteral("btndyb"));
    Settle();
    EXPECT_TRUE(symbols->ReadingView());
    EXPECT_EQ(symbols->LessonStage(), nullptr);
    EXPECT_TRUE(StageOf(symbols).Movie().endsWith(QStringLiteral("Data/systxt/DYB.txt")));

    // The close box in the reading view goes back to the symbols as well.
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox);
        // The first round left the reading view, so it is entered again. While in the reading
        // view, close() only returns to the symbols and the window stays visible.
        if (closeBox) {
            StageOf(symbols).Raise(QStringLiteral("btndyb"));
            symbols->close();
        } else {
            // In the reading view btnexit goes back to the symbols rather than closing the window.
            StageOf(symbols).Raise(QStringLiteral("btnexit"));
        }
        Settle();
        EXPECT_TRUE(symbols->Visible());
        EXPECT_FALSE(symbols->ReadingView());
        EXPECT_TRUE(StageOf(symbols).Movie().endsWith(QStringLiteral("Data/systxt/XYB.txt")));
        ASSERT_NE(Lesson(symbols), nullptr);
        EXPECT_TRUE(Lesson(symbols)->Movie().endsWith(QStringLiteral("Data/RES/yb/5.dat")));
        EXPECT_EQ(Topic(symbols), QStringLiteral("元音第５组"));
    }
    // btnexit from the symbols view puts the corner back on screen at once. The window object is
    // gone only after Settle.
    StageOf(symbols).Raise(QStringLiteral("btnexit"));
    EXPECT_TRUE(OnScreen(corner));
    Settle();
    EXPECT_EQ(Alive<Tfrmxyb>(), 0);
}

// Three list states that give no groups: no file, a root with no rows, and an empty root. In each,
// every button is raised once, no box appears, and no lesson stage is made.
TEST_F(SymbolsTest, WithoutItsGroupListTheWindowStaysCalmAndCloses) {
    Start();
    for (const char* content : {"", "<root>", "<root></root>"}) {
        SCOPED_TRACE(content);
        // An empty string means nothing is written, so the first round runs with no list file at
        // all.
        if (*content)
            fixture.Write(QStringLiteral("Data/XML/学音标.xml"), content);
        Tfrmxyb* symbols = OpenSymbols();
        ASSERT_NE(symbols, nullptr);
        EXPECT_EQ(symbols->LessonStage(), nullptr);
        // The list ends with btndyb then btnexit, so the window is back in the symbols view
        // afterwards, not closed.
        for (const char* word : {"btnnext", "btnprior", "Listindex", "btndyb", "btnexit"})
            StageOf(symbols).Raise(QLatin1String(word));
        Settle();
        EXPECT_TRUE(symbols->Visible()); // the first btnexit left the reading view
        StageOf(symbols).Raise(QStringLiteral("btnexit"));
        Settle();
        EXPECT_EQ(Alive<Tfrmxyb>(), 0);
        EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
        // The corner is closed so that the next round's OpenSymbols opens it again from the start.
        StageOf(corner).Raise(QStringLiteral("btnExit"));
    }
}

// Both pair games are opened in turn: one from the symbols window on group 9 and one from a
// Tfrmxpy on lesson 3. Each is checked for its caption, movie and pairs list. It must then return
// its opener to the same place with the lesson reloaded.
TEST_F(SymbolsTest, EachPairGameLoadsItsMovieAndPairsAndBringsItsOpenerBack) {
    Start();
    WriteGroups(13);
    QList<ListRow> pinyin;
    for (int i = 0; i < 3; ++i)
        pinyin.append({{{QStringLiteral("ChineseName"), QStringLiteral("第%1课").arg(i + 1)}}});
    fixture.WriteList(QStringLiteral("学拼音"), pinyin, {});

    Tfrmxyb* symbols = OpenSymbols();
    ASSERT_NE(symbols, nullptr);
    // Tfrmxpy is made and shown directly, with the corner as its opener, instead of going through
    // a menu; it is closed by hand at the end.
    auto* xpy = CreateForm<Tfrmxpy>(*program);
    xpy->Opener = corner;
    xpy->Show();
    // Index "2" selects the third 学拼音 row, which is why the game's opener must come back to
    // xpy/3.dat.
    StageOf(xpy).MovieSets(QStringLiteral("iListIndex"), QStringLiteral("2"));
    StageOf(xpy).Raise(QStringLiteral("Listindex"));
    PickGroup(symbols, QStringLiteral("8"));

    const struct {
        const char* caption;
        TLessonListWindow* opener;
        const char* movie;
        const char* pairs;
        const char* lesson;
    } games[] = {
        {"音标对对碰", symbols, "Data/systxt/YBDP.txt", "Data/XML/ddpYinBiao.xml",
         "Data/RES/yb/9.dat"},
        {"拼音对对碰", xpy, "Data/systxt/PYDP.txt", "Data/XML/ddpPinYin.xml", "Data/RES/xpy/3.dat"},
    };
    for (const auto& g : games) {
        SCOPED_TRACE(g.caption);
        // The opener's position is recorded here so it can be compared once the game returns it to
        // the screen.
        const QPoint place(g.opener->Left(), g.opener->Top());
        StageOf(g.opener).Raise(QStringLiteral("btnddp"));
        LeaveScreen(g.opener);
        EXPECT_FALSE(OnScreen(g.opener));
        // The lesson under the game is silenced.
        ASSERT_NE(g.opener->LessonStage(), nullptr);
        // While the game is up, the opener keeps a lesson stage but its movie is key.swf instead
        // of the lesson file.
        EXPECT_TRUE(static_cast<FakeStage*>(g.opener->LessonStage())
                        ->Movie()
                        .endsWith(QStringLiteral("Data/systxt/key.swf")));
        Tfrmpyddp* game = Showing<Tfrmpyddp>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->windowTitle(), QString::fromUtf8(g.caption));
        EXPECT_TRUE(StageOf(game).Movie().endsWith(QLatin1String(g.movie)));
        // strxml carries the pairs list as a file URL, so only its scheme and its tail are
        // compared.
        const QString strxml = StageOf(game).Variables().value(QStringLiteral("strxml"));
        EXPECT_TRUE(strxml.startsWith(QStringLiteral("file:///")));
        EXPECT_TRUE(strxml.endsWith(QLatin1String(g.pairs)));
        // btnExit with a capital E, "next" and an empty name all leave the game open; only btnexit
        // below closes it.
        for (const char* word : {"btnExit", "next", ""})
            StageOf(game).Raise(QLatin1String(word));
        EXPECT_TRUE(game->Visible());
        StageOf(game).Raise(QStringLiteral("btnexit"));
        Settle();
        EXPECT_TRUE(OnScreen(g.opener));
        // The opener comes back at the place recorded before the game opened, not only on screen.
        EXPECT_EQ(QPoint(g.opener->Left(), g.opener->Top()), place);
        ASSERT_NE(g.opener->LessonStage(), nullptr);
        EXPECT_TRUE(static_cast<FakeStage*>(g.opener->LessonStage())
                        ->Movie()
                        .endsWith(QLatin1String(g.lesson)));
        EXPECT_EQ(Alive<Tfrmpyddp>(), 0);
    }
    xpy->Close();
}

} // namespace
} // namespace ludora::testing
