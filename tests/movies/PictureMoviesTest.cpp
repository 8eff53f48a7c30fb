// The picture recognition movies: hub, learning, practice and guessing game,
// driven the way their windows drive them.
#include "tests/movies/MovieHarness.h"

#include "platform/stage/MovieEngine.h"

#include <QDir>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

namespace ludora::testing {
namespace {

// Builds the full path of a picture in the build's DATA/picture/ktrw folder; the name is the file
// stem, so "大象" ends in "ktrw/大象.png".
QString Picture(const QString& name) {
    return BuildProgramFolder() + QStringLiteral("DATA/picture/ktrw/") + name +
           QStringLiteral(".png");
}

// The helpers set the variables a picture window sets before it calls into a movie.
class PictureMovies : public MovieTest {
protected:
    // The learning window: the entry's variables, then the title and frame 0.
    bool ShowLearning(const QString& name, const QString& pinyin, const QString& english,
                      const QString& intro, const QString& picture) {
        if (!Load(QStringLiteral("Data/DLL/SYS2.Dll")))
            return false;
        stage().SetVariable(QStringLiteral("str"), picture);
        stage().SetVariable(QStringLiteral("txtpingyin"), pinyin);
        stage().SetVariable(QStringLiteral("txthanyu"), name);
        stage().SetVariable(QStringLiteral("txtyingyu"), english);
        stage().SetVariable(QStringLiteral("str_jianjie"), intro);
        stage().SetVariable(QStringLiteral("strbiaoti"), QStringLiteral("认识动物"));
        // strpath gets the build folder with its trailing slash, as BuildProgramFolder returns it.
        stage().SetVariable(QStringLiteral("strpath"), BuildProgramFolder());
        // Frame 0 of _root is called only after every variable is set, so the movie reads a
        // complete entry.
        stage().TCallFrame(QStringLiteral("_root"), 0);
        stage().Play();
        Wait(500);
        return true;
    }

    // The practice window: one question with the right picture in slot `key`.
    void AskPractice(const QStringList& pictures, const QString& key, const QString& question) {
        stage().SetVariable(QStringLiteral("txttimu"), question);
        stage().SetVariable(QStringLiteral("strpath"), BuildProgramFolder());
        // Slots a to d are filled from pictures in order. value(i) gives an empty string for any
        // index the list lacks, so a shorter list leaves the last slots empty.
        const char* names[] = {"stra", "strb", "strc", "strd"};
        for (int i = 0; i < 4; ++i)
            stage().SetVariable(QLatin1String(names[i]), pictures.value(i));
        // strkey is the zero-based slot of the right card as text, e.g. "2" for the third card.
        stage().SetVariable(QStringLiteral("strkey"), key);
        stage().SetVariable(QStringLiteral("sndok"), QStringLiteral("verygood"));
        stage().SetVariable(QStringLiteral("sndwrong"), QStringLiteral("jiayou"));
        stage().TCallFrame(QStringLiteral("_root"), 1);
        Wait(600); // the cards come in
    }

    // Loads the practice movie and zeroes its three counters; AskPractice then supplies the
    // question.
    bool StartPractice() {
        if (!Load(QStringLiteral("Data/DLL/SYS4.Dll")))
            return false;
        stage().SetVariable(QStringLiteral("strbiaoti"), QStringLiteral("(动物篇)"));
        stage().SetVariable(QStringLiteral("txttotal"), QStringLiteral("0"));
        stage().SetVariable(QStringLiteral("txtwrong"), QStringLiteral("0"));
        stage().SetVariable(QStringLiteral("txtright"), QStringLiteral("0"));
        return true;
    }

    // Four animal pictures in slot order. With key "2" the right card is the third one, 熊猫.
    QStringList AnimalSlots() const {
        return {Picture(QStringLiteral("老虎")), Picture(QStringLiteral("斑马")),
                Picture(QStringLiteral("熊猫")), Picture(QStringLiteral("小猫"))};
    }

    // Reads the mark of card choiceN: "right", "wrong" or empty. The card must exist, since the
    // result of Find is dereferenced.
    QString Mark(int card) const {
        return Find(QStringLiteral("choice%1").arg(card))->property("mark").toString();
    }
};

TEST_F(PictureMovies, HubRaisesEveryCategoryAndTheGame) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/SYS1.Dll")));
    // Gives the hub time to show its elements before they are looked up.
    Wait(700);
    const QList<QPair<const char*, const char*>> doors = {
        {"btnYSXZ", "颜色形状"}, {"btnRW", "认识人物"},   {"btnYW", "认识衣物"},
        {"btnSHYP", "生活用品"}, {"btnWHYP", "文化用品"}, {"btnJTGJ", "交通工具"},
        {"btnMLZR", "美丽自然"}, {"btnCJSC", "常见蔬菜"}, {"btnMWSW", "美味食物"},
        {"btnJYDQ", "家用电器"}, {"btnDW", "认识动物"},   {"btnMusic", "认识乐器"},
        {"btnQT", "认识其它"},   {"btncyc", "猜一猜"},    {"btnExit", "返回"}};
    CheckDoors(doors);
}

// ---- learning ----

TEST_F(PictureMovies, LearningShowsTheEntry) {
    ASSERT_TRUE(ShowLearning(
        QStringLiteral("长颈鹿"), QStringLiteral("cháng jǐng lù"), QStringLiteral("giraffe"),
        QStringLiteral("长颈鹿脖子长长的，能吃到高处的树叶。"), Picture(QStringLiteral("长颈鹿"))));
    // One syllable over each character.
    for (const char* part : {"长", "颈", "鹿", "cháng", "jǐng", "lù"})
        EXPECT_TRUE(ShowsText(QString::fromUtf8(part))) << part;
    EXPECT_TRUE(ShowsText(QStringLiteral("giraffe")));
    EXPECT_TRUE(ShowsText(QStringLiteral("长颈鹿脖子长长的，能吃到高处的树叶。")));
    EXPECT_TRUE(ShowsText(QStringLiteral("认识动物")));
    // The picture element must report a loaded image for the giraffe path.
    EXPECT_TRUE(Find(QStringLiteral("picture"))->property("hasPicture").toBool());

    // The next entry replaces every part.
    stage().SetVariable(QStringLiteral("str"), Picture(QStringLiteral("熊猫")));
    stage().SetVariable(QStringLiteral("txtpingyin"), QStringLiteral("xióng māo"));
    stage().SetVariable(QStringLiteral("txthanyu"), QStringLiteral("熊猫"));
    stage().SetVariable(QStringLiteral("txtyingyu"), QStringLiteral("panda"));
    stage().SetVariable(QStringLiteral("str_jianjie"), QStringLiteral("熊猫最爱吃竹子。"));
    // Frame 1 of _root is the call for a following entry, unlike the frame 0 that ShowLearning
    // uses.
    stage().TCallFrame(QStringLiteral("_root"), 1);
    Wait(400);
    EXPECT_TRUE(ShowsText(QStringLiteral("熊")));
    EXPECT_TRUE(ShowsText(QStringLiteral("māo")));
    // 鹿 from the previous entry must be gone, which shows that the old syllables are replaced and
    // not appended.
    EXPECT_FALSE(ShowsText(QStringLiteral("鹿")));
    EXPECT_TRUE(ShowsText(QStringLiteral("panda")));
}

// Pinyin that does not pair up with the characters stands over the whole word.
TEST_F(PictureMovies, LearningKeepsUnpairedPinyinWhole) {
    // Four pinyin parts against three characters cannot pair, so both strings are expected as
    // whole texts. The intro and picture are left empty.
    ASSERT_TRUE(ShowLearning(QStringLiteral("T恤衫"), QStringLiteral("T xù shān extra"),
                             QStringLiteral("T-shirt"), QString(), QString()));
    EXPECT_TRUE(ShowsText(QStringLiteral("T恤衫")));
    EXPECT_TRUE(ShowsText(QStringLiteral("T xù shān extra")));
}

TEST_F(PictureMovies, LearningButtonsRaiseTheirCommands) {
    ASSERT_TRUE(ShowLearning(QStringLiteral("大象"), QStringLiteral("dà xiàng"),
                             QStringLiteral("elephant"), QStringLiteral("大象的鼻子长长的。"),
                             Picture(QStringLiteral("大象"))));
    // Each pair is the element to click and the exact command it must raise. A repeated element is
    // clicked twice in a row, and its second press must send the opposite value.
    const QList<QPair<const char*, const char*>> presses = {
        {"btnPrior", "btnPrior"},
        {"btnnext", "btnnext"},
        {"btnchinese", "btnchinese"},
        {"btnenglish", "btnenglish"},
        {"btnmulu", "btnmulu"},
        {"btnpractice", "btnpractice"},
        // Both readings start on: the first press turns one off, the next on again.
        {"str_read", "str_read 0"},
        {"str_read", "str_read 1"},
        {"str_engread", "str_engread 0"},
        {"str_engread", "str_engread 1"},
        // Auto-browse starts off; the button becomes its own opposite.
        {"True_autobrow", "True_autobrow"},
        {"False_autobrow", "False_autobrow"},
        {"btnexit", "btnexit"}};
    for (const auto& [element, command] : presses) {
        SCOPED_TRACE(element);
        QQuickItem* button = Find(QLatin1String(element));
        ASSERT_NE(button, nullptr);
        // Every button must have some accessible name, though the name itself is not compared.
        EXPECT_FALSE(AccessibleName(button).isEmpty());
        Click(QLatin1String(element));
        EXPECT_EQ(TakeCommands(), QStringList{QLatin1String(command)});
    }
}

// The auto-browse switch shows what the window says is true, also after the
// child has flipped it (the window ends auto-browse at the last entry).
TEST_F(PictureMovies, LearningAutoBrowseSwitchFollowsTheWindow) {
    ASSERT_TRUE(ShowLearning(QStringLiteral("大象"), QStringLiteral("dà xiàng"),
                             QStringLiteral("elephant"), QString(),
                             Picture(QStringLiteral("大象"))));
    // After auto-browse is turned on, the toggle is found under the opposite word, False_autobrow.
    Click(QStringLiteral("True_autobrow"));
    ASSERT_EQ(TakeCommands(), QStringList{"True_autobrow"});
    QQuickItem* toggle = Find(QStringLiteral("False_autobrow"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->property("checked").toBool());
    // Setting str_autobrow from outside must uncheck the toggle and rename it back. Both are
    // checked right after SetVariable, with no wait.
    stage().SetVariable(QStringLiteral("str_autobrow"), QStringLiteral("false"));
    EXPECT_FALSE(toggle->property("checked").toBool());
    EXPECT_EQ(toggle->objectName(), QStringLiteral("True_autobrow"));
    // Turning it on again works as before, and raises the word to start.
    Click(QStringLiteral("True_autobrow"));
    EXPECT_EQ(TakeCommands(), QStringList{"True_autobrow"});
    EXPECT_TRUE(toggle->property("checked").toBool());
}

// Nothing set, a missing picture, odd text: the screen shows what it can.
TEST_F(PictureMovies, LearningSurvivesMissingAndOddValues) {
    // Both frames are called with no variables set. Apart from the button name, this part passes
    // as long as nothing is logged, which TearDown checks.
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/SYS2.Dll")));
    stage().TCallFrame(QStringLiteral("_root"), 0);
    stage().TCallFrame(QStringLiteral("_root"), 1);
    Wait(400);
    EXPECT_FALSE(AccessibleName(Find(QStringLiteral("btnchinese"))).isEmpty());

    // Markup, an entity, quotes, a backslash and an emoji. ShowsText compares the text property,
    // so the string must reach it unchanged.
    const QString odd = QStringLiteral("<i>&amp;\"'\\ 😀</i>");
    // A lone space as pinyin, and a picture path that does not exist.
    ASSERT_TRUE(
        ShowLearning(odd, QStringLiteral(" "), odd, odd, QStringLiteral("C|/nowhere/不存在.png")));
    EXPECT_TRUE(ShowsText(odd));
    EXPECT_FALSE(Find(QStringLiteral("picture"))->property("hasPicture").toBool());
    Click(QStringLiteral("btnnext"));
    EXPECT_EQ(TakeCommands(), QStringList{"btnnext"});
}

// ---- practice ----

TEST_F(PictureMovies, PracticeShowsQuestionAndCounts) {
    ASSERT_TRUE(StartPractice());
    // The counters are set after StartPractice zeroed them and before the question, so the screen
    // must show the latest values.
    stage().SetVariable(QStringLiteral("txttotal"), QStringLiteral("3"));
    stage().SetVariable(QStringLiteral("txtright"), QStringLiteral("2"));
    stage().SetVariable(QStringLiteral("txtwrong"), QStringLiteral("1"));
    AskPractice(AnimalSlots(), QStringLiteral("2"), QStringLiteral("熊猫"));
    EXPECT_TRUE(ShowsText(QStringLiteral("熊猫")));
    for (const char* count : {"3", "2", "1"})
        EXPECT_TRUE(ShowsText(QLatin1String(count))) << count;
    // The title puts a fixed prefix before strbiaoti, and the parentheses of "(动物篇)" do not
    // appear.
    EXPECT_TRUE(ShowsText(QStringLiteral("练一练 · 动物篇")));
    // What a screen reader says: the question and what each number counts.
    const QList<QPair<const char*, const char*>> told = {
        {"prompt", "找一找：熊猫"}, {"total", "做了 3"}, {"right", "答对 2"}, {"wrong", "答错 1"}};
    for (const auto& [element, name] : told)
        EXPECT_EQ(AccessibleName(Find(QLatin1String(element))), QString::fromUtf8(name)) << element;
}

TEST_F(PictureMovies, PracticeButtonsRaiseTheirCommands) {
    ASSERT_TRUE(StartPractice());
    AskPractice(AnimalSlots(), QStringLiteral("2"), QStringLiteral("熊猫"));
    // Only btnread carries an argument: the current question text.
    const QList<QPair<const char*, QString>> presses = {
        {"btnread", QStringLiteral("btnread 熊猫")},
        {"btnenglish", QStringLiteral("btnenglish")},
        {"btnchinese", QStringLiteral("btnchinese")},
        {"btnexit", QStringLiteral("btnexit")}};
    for (const auto& [element, command] : presses) {
        SCOPED_TRACE(element);
        EXPECT_FALSE(AccessibleName(Find(QLatin1String(element))).isEmpty());
        Click(QLatin1String(element));
        EXPECT_EQ(TakeCommands(), QStringList{command});
    }
    // The replay names whatever is asked now, in either language.
    stage().SetVariable(QStringLiteral("txttimu"), QStringLiteral("panda"));
    Click(QStringLiteral("btnread"));
    EXPECT_EQ(TakeCommands(), QStringList{"btnread panda"});
}

TEST_F(PictureMovies, PracticeJudgesARightAnswerAfterShowingIt) {
    ASSERT_TRUE(StartPractice());
    AskPractice(AnimalSlots(), QStringLiteral("2"), QStringLiteral("熊猫"));
    // Pressing the right card marks it but sends nothing yet.
    Click(QStringLiteral("choice2"));
    EXPECT_TRUE(TakeCommands().isEmpty()); // the verdict shows first
    EXPECT_EQ(Mark(2), QStringLiteral("right"));
    Click(QStringLiteral("choice0")); // ignored while the verdict shows
    // The command follows the verdict. The extra wait lets any command from the ignored click on
    // choice0 arrive, and the list must still hold only btnright.
    ASSERT_TRUE(WaitForCommand());
    Wait(1800);
    EXPECT_EQ(TakeCommands(), QStringList{"btnright"});
}

TEST_F(PictureMovies, PracticeJudgesAWrongAnswerAndShowsTheRightCard) {
    ASSERT_TRUE(StartPractice());
    AskPractice(AnimalSlots(), QStringLiteral("2"), QStringLiteral("熊猫"));
    // choice3 is wrong for key 2. The wrong card and the right card are both marked, and the
    // feedback names the right one.
    Click(QStringLiteral("choice3"));
    EXPECT_TRUE(TakeCommands().isEmpty());
    EXPECT_EQ(Mark(3), QStringLiteral("wrong"));
    EXPECT_EQ(Mark(2), QStringLiteral("right"));
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("feedback"))),
              QStringLiteral("没关系，是这一张哦！"));
    // Only one btnwrong is expected, even though the right card is pressed after the wrong one.
    Click(QStringLiteral("choice2"));
    ASSERT_TRUE(WaitForCommand());
    Wait(1800);
    EXPECT_EQ(TakeCommands(), QStringList{"btnwrong"});

    // The next question starts clean and is judged again.
    AskPractice(AnimalSlots(), QStringLiteral("0"), QStringLiteral("老虎"));
    for (int card = 0; card < 4; ++card)
        EXPECT_EQ(Mark(card), QString()) << card;
    Click(QStringLiteral("choice0"));
    ASSERT_TRUE(WaitForCommand());
    EXPECT_EQ(TakeCommands(), QStringList{"btnright"});
}

// Leaving while the verdict shows: the window hears only the exit.
TEST_F(PictureMovies, PracticeLeftDuringTheVerdictReportsNoAnswer) {
    ASSERT_TRUE(StartPractice());
    AskPractice(AnimalSlots(), QStringLiteral("2"), QStringLiteral("熊猫"));
    // choice1 is wrong for key 2. Leaving before its verdict is sent must drop that verdict, and
    // the 2 s wait covers the verdict's delay.
    Click(QStringLiteral("choice1"));
    Click(QStringLiteral("btnexit"));
    Wait(2000);
    EXPECT_EQ(TakeCommands(), QStringList{"btnexit"});
}

// A small category leaves slots empty; a slot number out of range cannot be
// right. Neither breaks the screen.
TEST_F(PictureMovies, PracticeCopesWithEmptySlotsAndABadKey) {
    ASSERT_TRUE(StartPractice());
    // Slots 1 and 3 are empty and slot 2 names a missing file. Key 9 matches no slot, so any card
    // that is pressed is wrong.
    AskPractice(
        {Picture(QStringLiteral("老虎")), QString(), QStringLiteral("/no/such.png"), QString()},
        QStringLiteral("9"), QString());
    // An empty slot disables its card, so the click on it raises nothing.
    EXPECT_FALSE(Find(QStringLiteral("choice1"))->isEnabled());
    Click(QStringLiteral("choice1"));
    Wait(300);
    EXPECT_TRUE(TakeCommands().isEmpty());
    Click(QStringLiteral("choice2")); // a slot whose picture is missing is still a card
    ASSERT_TRUE(WaitForCommand());
    EXPECT_EQ(TakeCommands(), QStringList{"btnwrong"});
}

// ---- guessing game ----

TEST_F(PictureMovies, GuessingGameRewardsTheRightPictureAndGoesOn) {
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/KTRWCYC.dll")));
    Wait(800);
    QQuickItem* exit = Find(QStringLiteral("btnexit"));
    ASSERT_NE(exit, nullptr);
    EXPECT_FALSE(AccessibleName(exit).isEmpty());

    // answerIndex is chosen by the movie and must be 0, 1 or 2. (answer + 1) % 3 picks another
    // card, e.g. answer 2 gives choice0.
    const int answer = Root()->property("answerIndex").toInt();
    ASSERT_GE(answer, 0);
    ASSERT_LT(answer, 3);
    const QString wrong = QStringLiteral("choice%1").arg((answer + 1) % 3);
    EXPECT_FALSE(AccessibleName(Find(wrong)).isEmpty());
    Click(wrong);
    Wait(200);
    // A wrong pick raises nothing.
    EXPECT_TRUE(TakeCommands().isEmpty());

    Click(QStringLiteral("choice%1").arg(answer));
    // A right pick raises nextgame at once and adds one star.
    EXPECT_EQ(TakeCommands(), QStringList{"nextgame"});
    EXPECT_EQ(Root()->property("stars").toInt(), 1);
    // The next round comes by itself and can be won again.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Root()->property("solved").toBool(); }, 5000));
    Wait(500);
    Click(QStringLiteral("choice%1").arg(Root()->property("answerIndex").toInt()));
    EXPECT_EQ(TakeCommands(), QStringList{"nextgame"});

    Click(QStringLiteral("btnexit"));
    EXPECT_EQ(TakeCommands(), QStringList{"btnexit"});
}

TEST_F(PictureMovies, GuessingGameWithoutPicturesSaysSoAndCanBeLeft) {
    // A fresh empty folder holds no pictures. The engine is pointed at it only for this test and
    // back at the build folder at the end.
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    MovieEngine::Configure(empty.path() + u'/', nullptr);
    // The movie still loads from the build folder, because Load joins the relative path to
    // BuildProgramFolder and not to the configured folder.
    ASSERT_TRUE(Load(QStringLiteral("Data/DLL/KTRWCYC.dll")));
    Wait(600);
    EXPECT_TRUE(ShowsText(QStringLiteral("图片还没有准备好哦")));
    Click(QStringLiteral("btnexit"));
    EXPECT_EQ(TakeCommands(), QStringList{"btnexit"});
    MovieEngine::Configure(BuildProgramFolder(), nullptr);
}

} // namespace
} // namespace ludora::testing
