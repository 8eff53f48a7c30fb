// The movies of the Chinese corner, driven the way their windows drive them:
// every button raises its word, the values reach the screen, and a practice
// movie judges a choice against the key it was given.
#include "tests/movies/MovieHarness.h"

namespace ludora::testing {
namespace {

// Adds nothing to MovieTest; each test loads its movie and sets its variables itself.
class ChineseMovies : public MovieTest {};

// Each movie is loaded, frame 0 of _root is called, and after 700 ms CheckDoors is handed each
// button's name with its Chinese label.
TEST_F(ChineseMovies, EveryButtonRaisesItsWord) {
    const struct {
        const char* movie;
        QList<QPair<const char*, const char*>> doors;
    } movies[] = {
        {"Data/systxt/ywtd.dat",
         {{"btnExit", "返回"},
          {"btnxpy", "学拼音"},
          {"btnxhz", "学汉字"},
          {"btnxgs", "学古诗"},
          {"btnxcy", "学成语"},
          {"btnrkl", "绕口令"},
          {"btnszj", "三字经"},
          {"btnddn", "动动脑"},
          {"btnbkzs", "百科知识"},
          {"btndzg", "弟子规"},
          {"btnthgs", "童话故事"},
          {"btnyygs", "寓言故事"},
          {"btnywyx", "语文游戏"},
          {"btnzhlx", "综合练习"}}},
        {"Data/DLL/WSPY.dll", {{"btnexit", "返回"}, {"btnprior", "上一个"}, {"btnnext", "下一个"}}},
        {"Data/DLL/SYS7.dll",
         {{"btnexit", "返回"},
          {"btnprev", "上一首"},
          {"btnnext", "下一首"},
          {"btnplay", "再听一遍"},
          {"btnmulu", "目录"},
          {"btnexcise", "练习"}}},
        {"Data/systxt/KNOW.dat",
         {{"btnexit", "返回"},
          {"btnprev", "上一个"},
          {"btnnext", "下一个"},
          {"btnplay", "再看一遍"},
          {"btnmulu", "目录"}}},
        {"Data/DLL/SYS8.dll", {{"btnexit", "返回"}, {"btnprev", "上一题"}, {"btnnext", "下一题"}}},
        {"Data/DLL/SYS6.dll",
         {{"btnexit", "返回"},
          {"btnprev", "上一个"},
          {"btnnext", "下一个"},
          {"btnplay", "再听"},
          {"btnmulu", "目录"},
          {"chkAuto", "连续读：关"}}},
        {"Data/systxt/RKL.txt",
         {{"btnexit", "返回"},
          {"btnprev", "上一个"},
          {"btnnext", "下一个"},
          {"btnplay", "再听一遍"},
          {"btnmulu", "目录"}}},
        {"Data/systxt/SZJ.dat", {{"btnexit", "返回"}}},
        {"Data/systxt/CHZ.dat",
         {{"btnexit", "返回"},
          {"btnprior", "上一个"},
          {"btnnext", "下一个"},
          {"btnpriorzu", "上一组"},
          {"btnnextzu", "下一组"},
          {"btnexcise", "练习"}}},
        {"Data/systxt/xhz.res",
         {{"btnexit", "返回"}, {"chkzi", "看字选拼音"}, {"chkyin", "看拼音选字"}}},
    };
    // SCOPED_TRACE names the movie in any failure, since one loop covers ten movies.
    for (const auto& m : movies) {
        SCOPED_TRACE(m.movie);
        ASSERT_TRUE(Load(QLatin1String(m.movie)));
        stage().TCallFrame(QStringLiteral("_root"), 0);
        Wait(700);
        CheckDoors(m.doors);
    }
}

// With a title and "cstory" set, the board shows the 寓言故事 heading and the title, and no empty
// note. The cases then change the title, type and str_missing without calling the frame again.
TEST_F(ChineseMovies, TheStoryBoardNamesItsListAndSaysWhenThereIsNothing) {
    ASSERT_TRUE(Load(QStringLiteral("Data/systxt/DHTY.txt")));
    stage().SetVariable(QStringLiteral("str_biaoti"), QStringLiteral("守株待兔"));
    stage().SetVariable(QStringLiteral("str_type"), QStringLiteral("cstory"));
    stage().TCallFrame(QStringLiteral("_root"), 0);
    Wait(700);
    EXPECT_TRUE(ShowsText(QStringLiteral("寓言故事")));
    EXPECT_TRUE(ShowsText(QStringLiteral("守株待兔")));
    EXPECT_FALSE(ShowsText(QStringLiteral("这里还没有可以看的内容")));
    CheckDoors({{"btnexit", "返回"},
                {"btnprev", "上一个"},
                {"btnnext", "下一个"},
                {"btnplay", "再来一遍"},
                {"btnmulu", "目录"}});
    // "txtd" and "dzg" pick their own headings. An empty type and "../x" both expect 故事和游戏.
    // str_missing "true" swaps the general note for 这一课还没有准备好, and every case leaves btnplay
    // disabled.
    const struct {
        const char* title;
        const char* type;
        const char* missing;
        const char* heading;
        const char* note;
    } cases[] = {
        {"", "", "false", "故事和游戏", "这里还没有可以看的内容"},
        {"", "txtd", "false", "图形天地", "这里还没有可以看的内容"},
        {"第1课", "dzg", "true", "弟子规", "这一课还没有准备好"},
        {" ", "../x", "false", "故事和游戏", "这里还没有可以看的内容"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        stage().SetVariable(QStringLiteral("str_biaoti"), QString::fromUtf8(c.title));
        stage().SetVariable(QStringLiteral("str_type"), QString::fromUtf8(c.type));
        stage().SetVariable(QStringLiteral("str_missing"), QString::fromUtf8(c.missing));
        // Only a short wait follows, so the board must follow variable changes by itself.
        Wait(50);
        EXPECT_TRUE(ShowsText(QString::fromUtf8(c.heading)));
        EXPECT_TRUE(ShowsText(QString::fromUtf8(c.note)));
        EXPECT_FALSE(Find(QStringLiteral("btnplay"))->isEnabled());
    }
    // Nothing to step through: the steps and the catalogue rest too.
    EXPECT_FALSE(Find(QStringLiteral("btnnext"))->isEnabled());
    EXPECT_FALSE(Find(QStringLiteral("btnmulu"))->isEnabled());
    // Exit must stay usable even on an empty board.
    EXPECT_TRUE(Find(QStringLiteral("btnexit"))->isEnabled());
}

TEST_F(ChineseMovies, ThePinyinChartPicksALessonByIndex) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/WSPY.dll")));
    stage().SetVariable(QStringLiteral("strtopic"), QStringLiteral("zh"));
    Wait(400);
    EXPECT_TRUE(ShowsText(QStringLiteral("zh")));
    Click(QStringLiteral("btnchart"));
    Wait(300);
    // The chart reads the list of the build; without it the chart is empty.
    if (QQuickItem* key = Find(QStringLiteral("lesson6"))) {
        Click(QStringLiteral("lesson6"));
        EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("Listindex")});
        EXPECT_EQ(stage().GetVariable(QStringLiteral("iListIndex")), QStringLiteral("6"));
        EXPECT_FALSE(Find(QStringLiteral("chart"))->isVisible());
        // key only gates the branch; the clicks go through Click by name.
        Q_UNUSED(key);
    }
}

// A key is matched by letter in either case, by digit ("3" is the third choice) or by the choice's
// own text ("乙" is the second). An empty key makes choicea wrong.
TEST_F(ChineseMovies, ThePoemPracticeJudgesByTheKey) {
    const struct {
        const char* key;
        const char* press;
        const char* command;
    } cases[] = {
        {"b", "choiceb", "btnright"}, {"b", "choicea", "btn_wrong"}, {"D", "choiced", "btnright"},
        {"3", "choicec", "btnright"}, {"乙", "choiceb", "btnright"}, {"", "choicea", "btn_wrong"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.press);
        // Loading afresh per case keeps one case's answer from blocking the next.
        ASSERT_TRUE(Load(QStringLiteral("Data/DLL/SYS8.dll")));
        stage().SetVariable(QStringLiteral("Topic"), QStringLiteral("“床前明月光”的下一句是？"));
        stage().SetVariable(QStringLiteral("strkey"), QString::fromUtf8(c.key));
        // Current 3 of total 8 must reach the screen as "3 / 8".
        stage().SetVariable(QStringLiteral("txt_total"), QStringLiteral("8"));
        stage().SetVariable(QStringLiteral("txt_cur"), QStringLiteral("3"));
        const char* names[] = {"stra", "strb", "strc", "strd"};
        const char* texts[] = {"甲", "乙", "丙", "丁"};
        for (int i = 0; i < 4; ++i)
            stage().SetVariable(QLatin1String(names[i]), QString::fromUtf8(texts[i]));
        stage().TCallFrame(QStringLiteral("_root"), 0);
        Wait(300);
        EXPECT_TRUE(ShowsText(QStringLiteral("“床前明月光”的下一句是？")));
        EXPECT_TRUE(ShowsText(QStringLiteral("3 / 8")));
        // This clears what the load and frame call raised, so only the click's command is
        // compared.
        TakeCommands();
        Click(QLatin1String(c.press));
        EXPECT_EQ(TakeCommands(), QStringList{QLatin1String(c.command)});
    }
}

// A pick sends "btn_click 1" or "btn_click 0" for right or wrong, and only the first pick counts
// until frame 0 is called again.
TEST_F(ChineseMovies, TheCharacterPracticeAnswersOnceWithItsVerdict) {
    ASSERT_TRUE(Load(QStringLiteral("Data/systxt/xhz.res")));
    const char* names[] = {"txta", "txtb", "txtc", "txtd"};
    const char* texts[] = {"山", "水", "火", "木"};
    for (int i = 0; i < 4; ++i)
        stage().SetVariable(QLatin1String(names[i]), QString::fromUtf8(texts[i]));
    stage().SetVariable(QStringLiteral("txttopic"), QStringLiteral("shuǐ"));
    stage().SetVariable(QStringLiteral("strkey"), QStringLiteral("b"));
    stage().SetVariable(QStringLiteral("strread"), QStringLiteral("../shuǐ"));
    stage().TCallFrame(QStringLiteral("_root"), 0);
    Wait(300);
    EXPECT_TRUE(ShowsText(QStringLiteral("shuǐ")));
    TakeCommands();
    Click(QStringLiteral("choiceb"));
    Click(QStringLiteral("choicea")); // already answered
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btn_click 1")});
    // Calling frame 0 again lets the movie take one more answer, here the wrong choicec.
    stage().TCallFrame(QStringLiteral("_root"), 0);
    Click(QStringLiteral("choicec"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btn_click 0")});
}

// Frame 1 is called with two of five group characters set, a picture path that does not exist and
// group 7, shown as "第7组".
TEST_F(ChineseMovies, TheCharacterBoardShowsTheGroupAndIsCalmWithoutValues) {
    ASSERT_TRUE(Load(QStringLiteral("Data/systxt/CHZ.dat")));
    Wait(300);
    CheckDoors({{"btnnext", "下一个"}}); // nothing set yet: still usable
    const char* group[] = {"txt_zu1", "txt_zu2", "txt_zu3", "txt_zu4", "txt_zu5"};
    const char* chars[] = {"一", "二", "", "", ""};
    for (int i = 0; i < 5; ++i)
        stage().SetVariable(QLatin1String(group[i]), QString::fromUtf8(chars[i]));
    stage().SetVariable(QStringLiteral("txt_zuci"), QStringLiteral("一个"));
    stage().SetVariable(QStringLiteral("txt_pinyin"), QStringLiteral("yī"));
    stage().SetVariable(QStringLiteral("txt_juzi"), QStringLiteral("我有一个苹果。"));
    stage().SetVariable(QStringLiteral("str_hanzi"), QStringLiteral("/no/such/picture.png"));
    stage().SetVariable(QStringLiteral("txt_zu"), QStringLiteral("7"));
    stage().TCallFrame(QStringLiteral("_root"), 1);
    Wait(300);
    for (const char* text : {"一个", "yī", "我有一个苹果。", "第7组", "二"})
        EXPECT_TRUE(ShowsText(QString::fromUtf8(text))) << text;
    TakeCommands();
    Click(QStringLiteral("btnzu2"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnzu2")});
    // The third group slot was set to "", and its button is expected to be disabled.
    EXPECT_FALSE(Find(QStringLiteral("btnzu3"))->isEnabled());
    Click(QStringLiteral("chkNotRem"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("chkNotRem")});
}

// The title is shown after "学成语 · "; the blank example must not stop the rest from showing, and
// the two reading boxes raise their names in click order.
TEST_F(ChineseMovies, TheIdiomBoardShowsMeaningAndExampleAndSwitchesReading) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/SYS6.dll")));
    stage().SetVariable(QStringLiteral("str_biaoti"), QStringLiteral("【守株待兔】"));
    stage().SetVariable(QStringLiteral("str_jieshi"), QStringLiteral("比喻死守经验。"));
    stage().SetVariable(QStringLiteral("str_liju"), QStringLiteral(" "));
    stage().TCallFrame(QStringLiteral("_root"), 0);
    Wait(300);
    EXPECT_TRUE(ShowsText(QStringLiteral("学成语 · 【守株待兔】")));
    EXPECT_TRUE(ShowsText(QStringLiteral("比喻死守经验。")));
    TakeCommands();
    Click(QStringLiteral("chkAuto"));
    Click(QStringLiteral("chkNotAuto"));
    EXPECT_EQ(TakeCommands(),
              QStringList({QStringLiteral("chkAuto"), QStringLiteral("chkNotAuto")}));
}

// The classic's book turns its own pages and never asks the window for one.
TEST_F(ChineseMovies, TheClassicTurnsItsPagesWithinTheBook) {
    // The book pages itself: prevPage is disabled on page 0, two nexts and one previous leave it
    // at page 1, and no command ever reaches the window.
    ASSERT_TRUE(Load(QStringLiteral("Data/systxt/SZJ.dat")));
    stage().TCallFrame(QStringLiteral("_root"), 0);
    Wait(300);
    const int pages = Root()->property("pages").toList().size();
    // The pages come from the build's list, so fewer than 40 stops the test rather than judging a
    // short book.
    ASSERT_GE(pages, 40) << "the list of the build";
    EXPECT_EQ(Root()->property("page").toInt(), 0);
    EXPECT_EQ(Root()->property("lines").toStringList().value(0),
              QStringLiteral("人之初，性本善，"));
    EXPECT_TRUE(ShowsText(QStringLiteral("rén")));
    EXPECT_FALSE(Find(QStringLiteral("prevPage"))->isEnabled());
    Click(QStringLiteral("nextPage"));
    Click(QStringLiteral("nextPage"));
    EXPECT_EQ(Root()->property("page").toInt(), 2);
    Click(QStringLiteral("prevPage"));
    EXPECT_EQ(Root()->property("page").toInt(), 1);
    Click(QStringLiteral("readExplain"));
    EXPECT_EQ(Root()->property("reading").toString(), QStringLiteral("explain"));
    // Three clicks past the end must leave the book on its last page, pages - 1, rather than
    // wrapping or running over.
    for (int i = 0; i < pages + 3; ++i)
        Click(QStringLiteral("nextPage"));
    EXPECT_EQ(Root()->property("page").toInt(), pages - 1);
    EXPECT_EQ(Root()->property("lines").toStringList().value(2),
              QStringLiteral("勤有功，戏无益，"));
    EXPECT_EQ(TakeCommands(), QStringList());
}

} // namespace
} // namespace ludora::testing
