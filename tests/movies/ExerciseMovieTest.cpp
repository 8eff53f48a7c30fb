// The comprehensive exercise's movie, driven as its window drives it: the
// buttons raise their words, a question shows its topic and answers, and one
// choice per question is judged against the key, given as the answer's text
// or as its slot letter.
#include "tests/movies/MovieHarness.h"

namespace ludora::testing {
namespace {

class ExerciseMovie : public MovieTest {
protected:
    void Ask(const QString& topic, const QString& key, const QStringList& answers,
             const QString& speak = {}) {
        stage().SetVariable(QStringLiteral("Topic"), topic);
        stage().SetVariable(QStringLiteral("strkey"), key);
        stage().SetVariable(QStringLiteral("Pic"), QString());
        for (int i = 0; i < 4; ++i)
            stage().SetVariable(QStringLiteral("str") + QChar(u'a' + i), answers.value(i));
        stage().SetVariable(QStringLiteral("speak"), speak);
        stage().TCallFrame(QStringLiteral("_root"), 0);
        Wait(50);
        TakeCommands();
    }
};

TEST_F(ExerciseMovie, ButtonsRaiseTheirWords) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/BAS5.dll")));
    Ask(QStringLiteral("听一听"), QStringLiteral("猫"),
        {QStringLiteral("猫"), QStringLiteral("狗"), QStringLiteral("鱼"), QStringLiteral("鸟")},
        QStringLiteral("q1"));
    CheckDoors({{"btnexit", "返回"}, {"speak", "听题"}, {"btncuoci", "错题本"}});
}

struct JudgeCase {
    const char* key;
    QStringList answers;
    const char* press;   // the element pressed first, then every other
    const char* verdict; // what the first press raises
};

TEST_F(ExerciseMovie, OneChoiceIsJudgedPerQuestion) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/BAS5.dll")));
    const JudgeCase cases[] = {
        {"鱼", {"猫", "狗", "鱼", "鸟"}, "choicec", "btnright"},
        {"鱼", {"猫", "狗", "鱼", "鸟"}, "choicea", "btn_wrong"},
        {"d", {"猫", "狗", "鱼", "鸟"}, "choiced", "btnright"},
        {"b", {"a", "B", "b", "d"}, "choicec", "btnright"},
        {"b", {"a", "B", "b", "d"}, "choiceb", "btn_wrong"},
        {"狗多", {"猫多", "狗多", "一样多"}, "choiceb", "btnright"},
    };
    for (const JudgeCase& c : cases) {
        SCOPED_TRACE(c.key);
        Ask(QStringLiteral("哪一个？"), QString::fromUtf8(c.key), c.answers);
        EXPECT_TRUE(ShowsText(QStringLiteral("哪一个？")));
        Click(QLatin1String(c.press));
        EXPECT_EQ(TakeCommands(), QStringList{QLatin1String(c.verdict)});
        for (const char* other : {"choicea", "choiceb", "choicec"})
            Click(QLatin1String(other));
        EXPECT_TRUE(TakeCommands().isEmpty()) << "a second verdict";
    }
    // An empty slot cannot be chosen.
    Ask(QStringLiteral("哪一个？"), QStringLiteral("猫多"),
        {QStringLiteral("猫多"), QStringLiteral("狗多"), QStringLiteral("一样多")});
    Click(QStringLiteral("choiced"));
    EXPECT_TRUE(TakeCommands().isEmpty());
}

TEST_F(ExerciseMovie, ACategoryWithoutQuestionsSaysSo) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/BAS5.dll")));
    stage().SetVariable(QStringLiteral("Topic"), QString());
    stage().TCallFrame(QStringLiteral("_root"), 1);
    Wait(50);
    EXPECT_TRUE(ShowsText(QStringLiteral("这一类还没有题目，\n换一类试试吧！")));
}

} // namespace
} // namespace ludora::testing
