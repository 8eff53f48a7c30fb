// The mathematics park movies, driven the way their windows drive them.
#include "tests/movies/MovieHarness.h"

#include "activities/maths/USdxx.h"

#include <QFileInfo>

namespace ludora::testing {
namespace {

class MathsMovies : public MovieTest {
protected:
    // A question as the learn-numbers window sets it.
    void Ask(int frame, const QStringList& six, const QStringList& four, const QString& key,
             const QString& text) {
        // Entries of `six` and `four` that are missing read as empty strings, so passing {} clears
        // those variables.
        for (int i = 0; i < 6; ++i)
            stage().SetVariable(QStringLiteral("txt%1").arg(i + 1), six.value(i));
        // The four choices go into stra to strd, so key "c" names the third.
        const char* letters[] = {"stra", "strb", "strc", "strd"};
        for (int i = 0; i < 4; ++i)
            stage().SetVariable(QLatin1String(letters[i]), four.value(i));
        stage().SetVariable(QStringLiteral("txt_timu"), text);
        stage().SetVariable(QStringLiteral("strkey"), key);
        // The frame is both shown and called on _root, and the test waits for the screen to build.
        stage().GotoFrame(frame);
        stage().TCallFrame(QStringLiteral("_root"), frame);
        Wait(200);
    }
};

TEST_F(MathsMovies, ParkRaisesEveryDoor) {
    ASSERT_TRUE(Load(QStringLiteral("Data/systxt/sxly.dat")));
    // Waits 700 ms for the park's doors to appear before checking them.
    Wait(700);
    CheckDoors({{"btnsdxx", "数的学习"},
                {"btnsdys", "数的运算"},
                {"btnzzgl", "找规律"},
                {"btnldgz", "量的感知"},
                {"btngcyxx", "观察与想象"},
                {"btnsxjt", "数学讲堂"},
                {"btntxtd", "图形天地"},
                {"btnkjyfw", "空间与方位"},
                {"btnsxyx", "数学游戏"},
                {"btnzhlx", "综合练习"},
                {"btnexit", "返回"}});
}

TEST_F(MathsMovies, LearnNumbersFirstScreenOpensPracticeAndLessons) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/BAS10.dll")));
    Wait(300);
    CheckDoors({{"btn_lian_xueshuzi", "数一数"}, {"btn_zonghe", "综合练习"}, {"btnexit", "返回"}});
    // A lesson button is named "lesson_" plus the lesson title and raises "btn_shushu" with that
    // title.
    Click(QStringLiteral("lesson_比较大小"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btn_shushu 比较大小")});
}

TEST_F(MathsMovies, CountingScreenJudgesTheKeyAndSaysRightOnce) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/BAS10.dll")));
    Wait(300);
    // Frame 23: the four choices are 3, 7, 1 and 0, and key "c" makes 1 the right one. choice_b's
    // accessible name is therefore "7".
    Ask(23, {},
        {QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("0")},
        QStringLiteral("c"), QStringLiteral("图中有几只小鸡？"));
    EXPECT_TRUE(ShowsText(QStringLiteral("图中有几只小鸡？")));
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("choice_b"))), QStringLiteral("7"));
    // Drains what setting up the question raised.
    TakeCommands();

    Click(QStringLiteral("choice_a"));
    Click(QStringLiteral("choice_a")); // the same wrong choice counts once
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btn_wrong")});
    Click(QStringLiteral("choice_c"));
    Click(QStringLiteral("choice_c")); // solved: no second verdict
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnright")});
}

TEST_F(MathsMovies, ComprehensiveScreensReportTheirOwnRightAnswer) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/BAS10.dll")));
    Wait(300);
    // Frame 27: the key is a number, not a letter. txt2 is "40", the largest, so choice_2 is
    // right.
    Ask(27, {"12", "40", "7", "33", "5", "21"}, {}, QStringLiteral("2"),
        QStringLiteral("下面的数字中，哪个数最大？"));
    TakeCommands();
    Click(QStringLiteral("choice_2"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btn_zonghe_right")});

    // Frame 29: the row 3, 4, ?, 6, 7, 8 lacks 5, which is strb, so key "b" is right.
    Ask(29, {"3", "4", "？", "6", "7", "8"}, {"9", "5", "2", "15"}, QStringLiteral("b"),
        QStringLiteral("下面的数字顺序中，少了哪个数字？"));
    EXPECT_TRUE(ShowsText(QStringLiteral("？")));
    TakeCommands();
    Click(QStringLiteral("choice_b"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btn_zonghe_right")});
}

TEST_F(MathsMovies, ListeningScreenRepeatsTheNumberAndJudges) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/BAS10.dll")));
    Wait(300);
    Click(QStringLiteral("btn_lian_100"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btn_lian_100")});
    stage().SetVariable(QStringLiteral("str_number"), QStringLiteral("58"));
    // txt1 to txt4 become 54, 58, 62 and 66. Key "b" picks 58, the spoken number.
    for (int i = 1; i <= 4; ++i)
        stage().SetVariable(QStringLiteral("txt%1").arg(i), QString::number(50 + i * 4));
    stage().SetVariable(QStringLiteral("strkey"), QStringLiteral("b"));
    Wait(100);
    Click(QStringLiteral("speak"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("speak 58")});
    Click(QStringLiteral("choice_b"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnright_100")});
}

TEST_F(MathsMovies, SumsScreenTakesTypedDigitsAndJudgesThemOnce) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/BAS1.dll")));
    Wait(300);
    // Pressing the start door starts the practice.
    CheckDoors({{"btnexit", "返回"}, {"btn_yunsuan", "开始练习"}});
    Wait(100);
    TakeCommands();
    // 7 − 12 ÷ 3 = 3, so the 4 typed below is judged wrong.
    stage().SetVariable(QStringLiteral("txt_timu"), QStringLiteral("7－12÷3＝(     )"));
    stage().SetVariable(QStringLiteral("strkey"), QStringLiteral("3"));
    stage().SetVariable(QStringLiteral("str_input"), QString());
    stage().GotoFrame(7);
    Wait(100);
    Click(QStringLiteral("key_4"));
    // The typed digit replaces the blank inside the parentheses.
    EXPECT_TRUE(ShowsText(QStringLiteral("7－12÷3＝( 4 )")));
    Click(QStringLiteral("btn_ok"));
    Click(QStringLiteral("btn_ok")); // judged: the second press says nothing
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btn_wrong")});

    // The next sum clears the typed answer and may be judged again.
    stage().SetVariable(QStringLiteral("txt_timu"), QStringLiteral("2＋3×4＝(     )"));
    stage().SetVariable(QStringLiteral("strkey"), QStringLiteral("14"));
    stage().SetVariable(QStringLiteral("str_input"), QString());
    Wait(100);
    for (const char* key : {"key_1", "key_5", "key_erase", "key_4"})
        Click(QLatin1String(key));
    Click(QStringLiteral("btn_ok"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnright")});
    Click(QStringLiteral("btn_next"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btn_next")});
}

TEST_F(MathsMovies, PatternScreenShowsTheRowAndJudgesOnce) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/BAS4.dll")));
    Wait(300);
    Click(QStringLiteral("level2"));
    // Each level button raises "btn_nandu" with its level number.
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btn_nandu 2")});
    // Pressing the start door starts the practice.
    CheckDoors({{"btnexit", "返回"}, {"btn_yunsuan", "开始"}});
    TakeCommands();
    // The gaps shrink 1, 2, 3, then 4 and 5: 20, 19, 17, 14, 10, 5. So the blank is 10. The "-100"
    // entries fill unused places and must not be shown.
    const QStringList row = {"20", "19", "17", "14", "？", "5", "-100", "-100"};
    for (int i = 0; i < row.size(); ++i)
        stage().SetVariable(QStringLiteral("txt%1").arg(i + 1), row[i]);
    const char* choices[] = {"txta", "txtb", "txtc", "txtd"};
    // The choices are 8, 9, 10 and 11. Key "c" makes 10 right, and the name "C 10" joins the
    // choice's letter and its value.
    for (int i = 0; i < 4; ++i)
        stage().SetVariable(QLatin1String(choices[i]), QString::number(8 + i));
    stage().SetVariable(QStringLiteral("strkey"), QStringLiteral("c"));
    stage().GotoFrame(4);
    Wait(200);
    EXPECT_TRUE(ShowsText(QStringLiteral("？")));
    EXPECT_TRUE(ShowsText(QStringLiteral("14")));
    EXPECT_FALSE(ShowsText(QStringLiteral("-100")));
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("choice_c"))), QStringLiteral("C 10"));
    Click(QStringLiteral("choice_c"));
    // After the right answer, another choice raises nothing.
    Click(QStringLiteral("choice_a"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnright")});
}

// The four number lessons: each plays its first step on its own, a step's
// button shows and reads that step again, and nothing raises a command (the
// lesson player shares the window's command table).
TEST_F(MathsMovies, NumberLessonsPlayOnTheirOwnAndShowAStepAgain) {
    struct Case {
        const char* lesson;
        int steps;
        int firstThings; // things the first picture builds
    };
    const Case cases[] = {
        {"比多少", 5, 8},
        {"认识大小", 5, 8},
        {"比较大小", 5, 3},
        {"大小排队", 4, 5},
    };
    // The table must cover every lesson the learn-numbers window lists, no more and no fewer.
    ASSERT_EQ(std::size(cases), size_t(Tfrmsdxx::Lessons().size()));
    for (const Case& c : cases) {
        const QString lesson = QString::fromUtf8(c.lesson);
        SCOPED_TRACE(c.lesson);
        ASSERT_TRUE(Tfrmsdxx::Lessons().contains(lesson));
        ASSERT_TRUE(Load(QStringLiteral("Data/flash/") + lesson + ".swf"));
        Wait(300);
        // A lesson starts at its first step with "following" on, which the test takes to mean the
        // lesson plays on by itself.
        EXPECT_EQ(Root()->property("title").toString(), lesson);
        EXPECT_EQ(Root()->property("current").toInt(), 0);
        EXPECT_TRUE(Root()->property("following").toBool());
        EXPECT_EQ(Root()->property("things").toInt(), c.firstThings);

        const QVariantList steps = Root()->property("steps").toList();
        ASSERT_EQ(steps.size(), c.steps);
        for (int i = 0; i < steps.size(); ++i) {
            const QString text = steps[i].toMap().value(QStringLiteral("text")).toString();
            // Every step's text needs an mp3 of the same name in the build's sound folder.
            EXPECT_TRUE(QFileInfo::exists(
                BuildProgramFolder() + QStringLiteral("Data/Sound/movie/shuxue/") + text + ".mp3"))
                << "no sound for " << text.toStdString();
        }
        EXPECT_TRUE(ShowsText(steps[0].toMap().value(QStringLiteral("text")).toString()));

        // Step buttons are numbered from 1: the button "stepN" shows step N − 1. Pressing one
        // turns "following" off, and no button exists past the last step.
        const QString last = QStringLiteral("step%1").arg(c.steps);
        Click(last);
        EXPECT_EQ(Root()->property("current").toInt(), c.steps - 1);
        EXPECT_FALSE(Root()->property("following").toBool());
        EXPECT_TRUE(ShowsText(steps.last().toMap().value(QStringLiteral("text")).toString()));
        EXPECT_EQ(Find(QStringLiteral("step%1").arg(c.steps + 1)), nullptr);
        // "again" goes back to the first step and turns "following" on again.
        Click(QStringLiteral("again"));
        EXPECT_EQ(Root()->property("current").toInt(), 0);
        EXPECT_TRUE(Root()->property("following").toBool());
        EXPECT_EQ(TakeCommands(), QStringList());
    }
}

} // namespace
} // namespace ludora::testing
