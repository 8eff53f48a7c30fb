// The sense-of-quantity and observation movies, driven the way their windows
// drive them: one verdict per question, judged against the key in either case.
#include "tests/movies/MovieHarness.h"

namespace ludora::testing {
namespace {

// AskQuantity sets what the quantity window sets for one question, then goes to frame 3 and plays.
class PictureQuizMovies : public MovieTest {
protected:
    void AskQuantity(const QString& topic, const QString& key, const QStringList& answers) {
        stage().SetVariable(QStringLiteral("Topic"), topic);
        stage().SetVariable(QStringLiteral("strkey"), key);
        // The picture path does not exist, so the checks rest on texts, names and commands only.
        stage().SetVariable(QStringLiteral("Pic"), QStringLiteral("/no/such/picture.jpg"));
        // Answer slots a to d come from the list, and missing entries become empty strings.
        const char* names[] = {"stra", "strb", "strc", "strd"};
        for (int i = 0; i < 4; ++i)
            stage().SetVariable(QLatin1String(names[i]), answers.value(i));
        stage().GotoFrame(3);
        stage().Play();
        Wait(200);
    }
};

TEST_F(PictureQuizMovies, QuantityStartsOnItsDoorThenJudgesEachQuestionOnce) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/SYS9.dll")));
    Wait(300);
    CheckDoors({{"btn_type", "开始"}, {"btnexit", "返回"}});
    // Clears anything left over, so the next checks see only the answer commands.
    TakeCommands();
    AskQuantity(QStringLiteral("哪支铅笔最长？"), QStringLiteral("c"),
                {QStringLiteral("红铅笔"), QStringLiteral("蓝铅笔"), QStringLiteral("绿铅笔"),
                 QStringLiteral("黄铅笔")});
    EXPECT_TRUE(ShowsText(QStringLiteral("哪支铅笔最长？")));
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("choiceb"))), QStringLiteral("B 蓝铅笔"));
    // choicea is wrong for key c. The following click on the right card is ignored because the
    // question has already been judged.
    Click(QStringLiteral("choicea"));
    Click(QStringLiteral("choicec")); // judged: no second verdict
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btn_wrong")});

    // The next question may be judged again; the key may be in upper case.
    AskQuantity(QStringLiteral("哪个球最小？"), QStringLiteral("D"),
                {QStringLiteral("红球"), QStringLiteral("蓝球"), QStringLiteral("绿球"),
                 QStringLiteral("黄球")});
    // Key "D" in upper case matches choiced, and the second click adds nothing.
    Click(QStringLiteral("choiced"));
    Click(QStringLiteral("choiced"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnright")});

    Click(QStringLiteral("btntopic"));
    Click(QStringLiteral("btnautoread"));
    // btnautoread carries 0, its switched-off value after one press.
    EXPECT_EQ(TakeCommands(),
              (QStringList{QStringLiteral("btntopic"), QStringLiteral("btnautoread 0")}));
}

TEST_F(PictureQuizMovies, QuantityWithoutAnswersOrKeyJudgesNothing) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/SYS9.dll")));
    Wait(300);
    // With no answers and no key, a click on any card must raise nothing.
    AskQuantity(QStringLiteral(" "), QString(), {});
    TakeCommands();
    for (const char* name : {"choicea", "choiceb", "choicec", "choiced"})
        Click(QLatin1String(name));
    EXPECT_TRUE(TakeCommands().isEmpty());
}

TEST_F(PictureQuizMovies, ObservationAnswersWithTheLettersAlone) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/GuanCha.dll")));
    stage().SetVariable(QStringLiteral("str_timu"), QStringLiteral("图中共有多少个正方形？"));
    stage().SetVariable(QStringLiteral("strkey"), QStringLiteral("b"));
    stage().SetVariable(QStringLiteral("str_pic_guancha"), QStringLiteral("/no/such/1.png"));
    // Going to frame 1 and calling it on _root together put up the question.
    stage().GotoFrame(1);
    stage().TCallFrame(QStringLiteral("_root"), 1);
    Wait(300);
    EXPECT_TRUE(ShowsText(QStringLiteral("图中共有多少个正方形？")));
    // The answers are letters alone, so the accessible name is just the capital letter.
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("choicec"))), QStringLiteral("C"));
    TakeCommands();
    Click(QStringLiteral("choiceb"));
    // The click after the right answer is ignored.
    Click(QStringLiteral("choicea"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btnright")});

    // Setting the same key and calling frame 1 again starts a new question. This time choicea is
    // judged, and it is wrong.
    stage().SetVariable(QStringLiteral("strkey"), QStringLiteral("b"));
    stage().GotoFrame(1);
    stage().TCallFrame(QStringLiteral("_root"), 1);
    Wait(100);
    Click(QStringLiteral("choicea"));
    EXPECT_EQ(TakeCommands(), QStringList{QStringLiteral("btn_wrong")});
}

} // namespace
} // namespace ludora::testing
