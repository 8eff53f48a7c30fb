// The Chinese corner: its way back, the windows it opens and the pinyin window's
// own commands.
#include "ChineseFixture.h"

#include "activities/chinese/UXGS.h"
#include "activities/chinese/UXpy.h"
#include "activities/chinese/UYwtd.h"
#include "activities/chinese/uxhz.h"
#include "activities/pictures/UKtrwAll.h"
#include "shell/UMain.h"

namespace ludora::testing {
namespace {

// Adds a way to reach the corner from the main window and a shortcut to the corner's stage.
class CornerTest : public ChineseTest {
protected:
    // Raising btnYWTD only starts the main window's timer; running that timer by hand is what
    // moves the main window off screen.
    void OpenCorner() {
        StageOf(program->frmMain).Raise(QStringLiteral("btnYWTD"));
        LeaveScreen(program->frmMain);
    }
    FakeStage& Corner() { return StageOf(program->frmywtd); }
};

// The lower-case btnexit leaves the corner on screen; only btnExit closes it. The main window then
// returns to the position saved before the corner opened.
TEST_F(CornerTest, OnlyTheCapitalExitClosesTheCornerAndTheMainWindowReturns) {
    Start();
    const QPoint home(program->frmMain->Left(), program->frmMain->Top());
    OpenCorner();
    EXPECT_TRUE(OnScreen(program->frmywtd));
    EXPECT_FALSE(OnScreen(program->frmMain));
    EXPECT_TRUE(Corner().Movie().endsWith(QStringLiteral("Data/systxt/ywtd.dat")));
    Corner().Raise(QStringLiteral("btnexit"));
    EXPECT_TRUE(OnScreen(program->frmywtd));
    Corner().Raise(QStringLiteral("btnExit"));
    EXPECT_FALSE(program->frmywtd->Visible());
    EXPECT_TRUE(OnScreen(program->frmMain));
    EXPECT_EQ(QPoint(program->frmMain->Left(), program->frmMain->Top()), home);
    // Made once for the run: it is only hidden.
    Settle();
    EXPECT_NE(program->frmywtd.data(), nullptr);
}

// Each child command starts the corner's tim_form, and running it moves the corner off screen. The
// child is then found among visible stage windows by its caption. Its btnexit brings the corner
// back to the same place.
TEST_F(CornerTest, EveryLessonWindowLeavesTheCornerOffScreenUntilItCloses) {
    Start();
    const struct {
        const char* command;
        const char* caption;
    } children[] = {{"btnxpy", "学拼音"},   {"btnxgs", "学古诗"}, {"btnxhz", "学汉字"},
                    {"btnxcy", "学成语"},   {"btnrkl", "绕口令"}, {"btnszj", "三字经"},
                    {"btnzhlx", "综合练习"}};
    OpenCorner();
    const QPoint place(program->frmywtd->Left(), program->frmywtd->Top());
    for (const auto& child : children) {
        SCOPED_TRACE(child.command);
        Corner().Raise(QLatin1String(child.command));
        // The corner leaves the screen only through this timer, so it must be running before
        // LeaveScreen fires it.
        EXPECT_TRUE(program->frmywtd->tim_form.isActive());
        LeaveScreen(program->frmywtd);
        EXPECT_FALSE(OnScreen(program->frmywtd));
        StageForm* window = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* form = qobject_cast<StageForm*>(widget);
            if (form && form->Visible() && form->windowTitle() == QString::fromUtf8(child.caption))
                window = form;
        }
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(OnScreen(window));
        StageOf(window).Raise(QStringLiteral("btnexit"));
        EXPECT_TRUE(OnScreen(program->frmywtd));
        EXPECT_EQ(QPoint(program->frmywtd->Left(), program->frmywtd->Top()), place);
    }
    // Words the corner does not know, or whose windows do not exist, change nothing.
    for (const char* word : {"btndzg", "BTNXPY", ""}) {
        Corner().Raise(QLatin1String(word));
        EXPECT_FALSE(program->frmywtd->tim_form.isActive()) << word;
        EXPECT_TRUE(OnScreen(program->frmywtd)) << word;
    }
}

// A window that gives up while it is being shown, as one whose set-up fails.
class VanishingWindow final : public StageForm {
public:
    // A free-on-close stage window, 768x480, that closes itself from FormShow.
    explicit VanishingWindow(Program& program)
        : StageForm(program, QStringLiteral("vanishing"), QSize(768, 480), CloseAction::Free) {}

protected:
    void FormShow() override { Close(); }
};

// OpenChild is given both a window that closes while showing and a null pointer. In neither case
// does the corner start its timer or leave the screen.
TEST_F(CornerTest, TheCornerStaysWhenTheWindowItOpensDoesNotComeUp) {
    Start();
    OpenCorner();
    // Both elements are cast to StageForm* so that the braced list deduces a single element type.
    for (StageForm* child : {static_cast<StageForm*>(CreateForm<VanishingWindow>(*program)),
                             static_cast<StageForm*>(nullptr)}) {
        program->frmywtd->OpenChild(child);
        EXPECT_FALSE(program->frmywtd->tim_form.isActive());
        EXPECT_TRUE(OnScreen(program->frmywtd));
    }
}

// The two picture topics share frmktrwall and differ only in PictureCategory. The corner is
// hidden, not moved off screen, and comes back on the learning window's btnexit. btnExit then
// closes it, so the next OpenCorner starts from the main window.
TEST_F(CornerTest, ThePictureTopicsHideTheCornerAndShowItAgain) {
    Start();
    for (const char* topic : {"btnddn", "btnbkzs"}) {
        SCOPED_TRACE(topic);
        OpenCorner();
        Corner().Raise(QLatin1String(topic));
        Tfrmktrwall* learning = program->frmktrwall;
        EXPECT_TRUE(learning->Visible());
        EXPECT_EQ(learning->PictureCategory, QLatin1String(topic) == QLatin1String("btnddn")
                                                 ? QStringLiteral("动动脑")
                                                 : QStringLiteral("百科知识"));
        EXPECT_FALSE(program->frmywtd->Visible());
        StageOf(learning).Raise(QStringLiteral("btnexit"));
        EXPECT_TRUE(OnScreen(program->frmywtd));
        Corner().Raise(QStringLiteral("btnExit"));
    }
}

TEST_F(CornerTest, PinyinLessonsCarryTheirTopicAndTheStagePicksByIndex) {
    // The topic table is static and is checked before Start. Caption combines a kind with the
    // hint, as in "声母zh".
    ASSERT_EQ(Tfrmxpy::Topics().size(), 63);
    EXPECT_EQ(Tfrmxpy::Topics()[0].Caption(), QStringLiteral("单韵母a"));
    EXPECT_EQ(Tfrmxpy::Topics()[6].hint, QStringLiteral("ai"));
    EXPECT_EQ(Tfrmxpy::Topics()[38].Caption(), QStringLiteral("声母zh"));
    EXPECT_EQ(Tfrmxpy::Topics()[62].Caption(), QStringLiteral("整体认读音节ying"));

    Start();
    WriteLessons(QStringLiteral("学拼音"), Titles(63));
    OpenCorner();
    Corner().Raise(QStringLiteral("btnxpy"));
    auto* pinyin = Showing<Tfrmxpy>();
    ASSERT_NE(pinyin, nullptr);
    FakeStage& stage = StageOf(pinyin);
    EXPECT_EQ(stage.GetVariable("strtopic"), QStringLiteral("a"));
    const struct {
        const char* index;
        int lesson; // expected index afterwards
        const char* topic;
    } picks[] = {{"6", 6, "ai"},     {"0", 0, "a"},       {" 62 ", 62, "ying"}, {"63", 62, "ying"},
                 {"-1", 62, "ying"}, {"abc", 62, "ying"}, {"", 62, "ying"}};
    for (const auto& pick : picks) {
        // The index is written into the stage's variable first; the Listindex command then makes
        // the window read it. The lesson file number is the index plus one.
        stage.MovieSets(QStringLiteral("iListIndex"), QLatin1String(pick.index));
        stage.Raise(QStringLiteral("Listindex"));
        EXPECT_EQ(pinyin->CurrentIndex, pick.lesson) << pick.index;
        EXPECT_EQ(stage.GetVariable("strtopic"), QString::fromUtf8(pick.topic)) << pick.index;
        EXPECT_TRUE(
            LessonOf(pinyin)->Movie().endsWith(QStringLiteral("xpy/%1.dat").arg(pick.lesson + 1)));
    }
}

} // namespace
} // namespace ludora::testing
