// The poem practice: the order drawn at each opening, stepping, the answer
// sounds, the one "continue?" box and the way back to the poem.
#include "ChineseFixture.h"

#include "activities/chinese/UXGS.h"
#include "activities/chinese/UXGS_Prac.h"
#include "activities/chinese/UYwtd.h"
#include "shell/UMain.h"

#include <QMessageBox>

#include <algorithm>

namespace ludora::testing {
namespace {

class PoemPracticeTest : public ChineseTest {
protected:
    // Starts the program only when none is running, so the loop in the last test can reopen the
    // practice within one run. It writes three poem lessons, and a question file only when
    // questions is 0 or more, so -1 leaves the practice with no questions at all. It then walks
    // main, corner, poem list, next poem and practice. It returns whichever TfrmXGS_Prac is
    // showing, which is null when the window closed while it was being shown.
    TfrmXGS_Prac* OpenPractice(int questions, bool comment = false) {
        if (!program)
            Start();
        WriteLessons(QStringLiteral("学古诗"), Titles(3));
        if (questions >= 0)
            WritePoemQuestions(questions, comment);
        // LeaveScreen(poems) below completes the hand-over after the practice command; the
        // practice is looked up only after that.
        StageOf(program->frmMain).Raise(QStringLiteral("btnYWTD"));
        StageOf(program->frmywtd).Raise(QStringLiteral("btnxgs"));
        poems = Showing<Tfrmxgs>();
        StageOf(poems).Raise(QStringLiteral("btnnext"));
        StageOf(poems).Raise(QStringLiteral("btnexcise"));
        LeaveScreen(poems);
        return Showing<TfrmXGS_Prac>();
    }
    static QString Var(TfrmXGS_Prac* practice, const char* name) {
        return StageOf(practice).GetVariable(QLatin1String(name));
    }
    // Counts only modal boxes carrying the practice's own caption, so other modal calls are left
    // out. The records pile up across a test until ClearRecords empties them.
    int Asked() const {
        return static_cast<int>(
            std::count_if(fixture.dialogs.ModalCalls().begin(), fixture.dialogs.ModalCalls().end(),
                          [](const auto& call) {
                              return call.windowTitle == QStringLiteral("[ 古诗练习 ] 说明！");
                          }));
    }

    // Set by OpenPractice; tests use it to check that the poem window steps aside and later comes
    // back.
    Tfrmxgs* poems = nullptr;
};

TEST_F(PoemPracticeTest, EveryQuestionOnceInARandomOrderSkippingOtherElements) {
    TfrmXGS_Prac* practice = OpenPractice(5, true);
    ASSERT_NE(practice, nullptr);
    EXPECT_FALSE(OnScreen(poems));
    // The poem stops: its stage holds the placeholder of the program folder.
    EXPECT_EQ(LessonOf(poems)->Movie(), program->DataFile(QStringLiteral("Data/systxt/key.swf")));
    EXPECT_TRUE(LessonOf(poems)->Movie().startsWith(fixture.folder));
    ASSERT_EQ(practice->LVList.size(), 5);
    // Sorting a copy makes the check hold for any draw: each row appears exactly once, with no gap
    // and no repeat.
    QList<int> order = practice->Order;
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (QList<int>{0, 1, 2, 3, 4}));
    // The first question shown is row Order[0], not row 0. If the draw gave {3, 0, 4, 1, 2}, Topic
    // would read 问题3 and stra 甲3.
    const int row = practice->Order[0];
    EXPECT_EQ(Var(practice, "Topic"), QStringLiteral("问题%1").arg(row));
    EXPECT_EQ(Var(practice, "stra"), QStringLiteral("甲%1").arg(row));
    // The expected key is the same for every row, so it does not depend on which row was drawn.
    EXPECT_EQ(Var(practice, "strkey"), QStringLiteral("a"));
    EXPECT_EQ(Var(practice, "txt_total"), QStringLiteral("5"));
    // txt_cur is 1-based: position 0 shows "1".
    EXPECT_EQ(Var(practice, "txt_cur"), QStringLiteral("1"));
    EXPECT_TRUE(StageOf(practice).IsPlaying());
}

TEST_F(PoemPracticeTest, AnswersMoveOnOnceAndWrongOnesNever) {
    TfrmXGS_Prac* practice = OpenPractice(4);
    // A wrong answer neither advances nor starts the pause timer, so the same question stays up.
    StageOf(practice).Raise(QStringLiteral("btn_wrong"));
    EXPECT_EQ(practice->Position, 0);
    EXPECT_FALSE(practice->tim_chuti.isActive());
    // The stage reports the same right answer twice: one question further only.
    StageOf(practice).Raise(QStringLiteral("btnright"));
    StageOf(practice).Raise(QStringLiteral("btnright"));
    EXPECT_EQ(practice->Position, 1);
    // The counter waits for the pause timer: Position is already 1, but txt_cur still shows 1.
    EXPECT_EQ(Var(practice, "txt_cur"), QStringLiteral("1"));
    // The timer slot is called directly so the test never waits on the real clock. It shows
    // question 2 and leaves the timer stopped.
    practice->tim_chutiTimer();
    EXPECT_EQ(Var(practice, "txt_cur"), QStringLiteral("2"));
    EXPECT_FALSE(practice->tim_chuti.isActive());
}

TEST_F(PoemPracticeTest, BeforeTheFirstQuestionOnlyABoxAndTheQuestionStays) {
    TfrmXGS_Prac* practice = OpenPractice(3);
    // Any reload or frame jump would grow the history, so an unchanged size proves the question
    // stayed as it was.
    const auto before = StageOf(practice).History().size();
    StageOf(practice).Raise(QStringLiteral("btnprev"));
    EXPECT_EQ(practice->Position, 0);
    EXPECT_EQ(StageOf(practice).History().size(), before);
    ASSERT_EQ(fixture.dialogs.Messages().size(), 1);
    EXPECT_EQ(fixture.dialogs.Messages()[0].text, QStringLiteral("当前已经是第一题！"));
    EXPECT_EQ(fixture.dialogs.Messages()[0].kind, MessageKind::Warning);
}

TEST_F(PoemPracticeTest, PastTheLastQuestionOneBoxAsksAndOkStartsTheSameOrderAgain) {
    TfrmXGS_Prac* practice = OpenPractice(2);
    const QList<int> order = practice->Order;
    // A plain copy is captured so the queued handler can reach the window while the box is open.
    TfrmXGS_Prac* inside = practice;
    // While the box is up, the pause timer fires and the child presses "next":
    // neither may ask a second time over it.
    fixture.dialogs.QueueModal([inside](QDialog&) {
        inside->tim_chutiTimer();
        StageOf(inside).Raise(QStringLiteral("btnnext"));
        return static_cast<int>(QMessageBox::Ok);
    });
    // With two questions, next moves to position 1, and the right answer then moves to 2, one past
    // the last row.
    StageOf(practice).Raise(QStringLiteral("btnnext"));
    StageOf(practice).Raise(QStringLiteral("btnright"));
    EXPECT_EQ(practice->Position, 2);
    // The pause timer finds no question left and raises the box; the queued handler runs inside
    // it, fires the timer and presses next again.
    practice->tim_chutiTimer();
    EXPECT_EQ(Asked(), 1);
    // After OK it starts over at position 0 with the same Order, not a newly drawn one.
    EXPECT_EQ(practice->Position, 0);
    EXPECT_EQ(practice->Order, order);
    EXPECT_EQ(Var(practice, "txt_cur"), QStringLiteral("1"));
    EXPECT_TRUE(practice->Visible());
}

TEST_F(PoemPracticeTest, CancelLeavesAndThePoemStartsAgainOnScreen) {
    TfrmXGS_Prac* practice = OpenPractice(1);
    // The QPointer turns null once the window is really destroyed, which the deferred deletion
    // leaves until Settle.
    QPointer<TfrmXGS_Prac> alive = practice;
    StageOf(practice).Raise(QStringLiteral("btnnext")); // no answer queued: cancelled
    EXPECT_EQ(Asked(), 1);
    EXPECT_FALSE(practice->Visible());
    EXPECT_TRUE(OnScreen(poems));
    // OpenPractice pressed next on the poem list, so the second poem, at index 1, is the one that
    // comes back: file 2.dat.
    EXPECT_TRUE(LessonOf(poems)->Movie().endsWith(QStringLiteral("gushi/2.dat")));
    Settle();
    EXPECT_FALSE(alive);
}

TEST_F(PoemPracticeTest, WithoutQuestionsTheBoxAsksAndEvenOkLeaves) {
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // Clearing the records makes Asked count only this round's box.
        fixture.dialogs.ClearRecords();
        if (ok)
            fixture.dialogs.QueueModal(QMessageBox::Ok);
        TfrmXGS_Prac* practice = OpenPractice(-1);
        // The window closed while it was being shown; the poems stay on screen.
        EXPECT_EQ(practice, nullptr);
        EXPECT_EQ(Asked(), 1);
        EXPECT_TRUE(OnScreen(poems));
        // Closing the poem list and then the corner returns the run to main, so the next round's
        // OpenPractice walks the same path.
        StageOf(poems).Raise(QStringLiteral("btnexit"));
        StageOf(program->frmywtd).Raise(QStringLiteral("btnExit"));
        Settle();
    }
}

} // namespace
} // namespace ludora::testing
