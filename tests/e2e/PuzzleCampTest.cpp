// From the main menu through the puzzle camp on the real program and its real
// movies: a shape puzzle picture solved by dragging its pieces with the mouse,
// a brain teaser and the next, a picture riddle answered, and home again.
#include "EndToEndFixture.h"

#include "activities/WindowRoutes.h"
#include "activities/puzzles/UCyc.h"
#include "activities/puzzles/UJzw.h"
#include "activities/puzzles/UPtx.h"
#include "activities/puzzles/UYzxly.h"
#include "shell/UMain.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

namespace ludora::testing {
namespace {

// The visible window of a kind that is made on demand.
template <class T> T* ShowingWindow(Program& program) {
    return dynamic_cast<T*>(LiveWindow<T>(program));
}

// Presses a piece, moves it so its corner lands on `corner`, and lets go.
void Drag(QLabel* piece, QPoint corner) {
    const QPoint grab(piece->width() / 2, piece->height() / 2);
    QTest::mousePress(piece, Qt::LeftButton, {}, grab);
    const QPoint to = corner - piece->pos() + grab;
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(piece->mapToGlobal(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(piece, &move);
    QTest::mouseRelease(piece, Qt::LeftButton, {}, grab);
}

TEST_F(EndToEnd, ThePuzzleCampAShapePuzzleATeaserAndHomeAgain) {
    TfrmMain* main = program->frmMain;
    const QPoint home(main->Left(), main->Top());
    Press(main, "btnYZXLY");
    Tfrmyzxly* camp = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        camp = ShowingWindow<Tfrmyzxly>(*program);
        return camp && OnScreen(camp) && !OnScreen(main);
    }));

    // The shape puzzle: start, and put every piece of the first picture in place.
    Press(camp, "btnptx");
    Tfrmptx* puzzle = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        puzzle = ShowingWindow<Tfrmptx>(*program);
        return puzzle && OnScreen(puzzle) && !OnScreen(camp);
    }));
    ASSERT_GE(puzzle->AvailablePictures(), 12);
    Press(puzzle, "btnbegin");
    ASSERT_EQ(puzzle->Board.Count(), 9);
    EXPECT_EQ(Variable(puzzle, "txtgk"), QStringLiteral("1"));
    Settle();
    // A piece let go far from its slot goes back; near it, it snaps.
    QLabel* first = puzzle->Pieces[0];
    const QPoint start = first->pos();
    Drag(first, puzzle->Board.SlotPos(0) + QPoint(puzzle->Board.CellWidth(), 0));
    EXPECT_EQ(first->pos(), start);
    for (int k = 0; k < 9; ++k)
        Drag(puzzle->Pieces[k], puzzle->Board.SlotPos(k) + QPoint(4, -4));
    EXPECT_EQ(puzzle->Game.pictureCount, 2);
    EXPECT_EQ(puzzle->Board.PiecesLeft(), 9);
    Press(puzzle, "btnexit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(camp) && !ShowingWindow<Tfrmptx>(*program); }));

    // A brain teaser from the real table, then the next one.
    Press(camp, "btnjzw");
    Tfrmjzw* teasers = camp->frmjzw;
    ASSERT_TRUE(WaitFor([&] { return OnScreen(teasers) && !OnScreen(camp); }));
    EXPECT_EQ(teasers->windowTitle(), QStringLiteral("急转弯"));
    const int shown = teasers->Selected();
    EXPECT_FALSE(Variable(teasers, "txttopic").trimmed().isEmpty());
    Press(teasers, "btnanswer");
    Press(teasers, "btnnext");
    EXPECT_EQ(teasers->Selected(), shown + 1 < 200 ? shown + 1 : shown);
    EXPECT_FALSE(Variable(teasers, "txttopic").trimmed().isEmpty());
    Press(teasers, "btnexit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(camp); }));

    // A picture riddle from the real table: its right picture brings the next.
    Press(camp, "btncyc");
    Tfrmcyc* riddles = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        riddles = ShowingWindow<Tfrmcyc>(*program);
        return riddles && OnScreen(riddles) && !OnScreen(camp);
    }));
    ASSERT_GE(riddles->LVList.size(), 40);
    const int riddle = riddles->Shown;
    ASSERT_GE(riddle, 0);
    const auto key = QStringLiteral("ABCD").indexOf(riddles->LVList[riddle].key);
    ASSERT_GE(key, 0);
    Press(riddles, QStringLiteral("choice%1").arg(key).toLatin1().constData());
    ASSERT_TRUE(riddles->tim_chuti.isActive());
    riddles->tim_chutiTimer();
    EXPECT_NE(riddles->Shown, riddle);
    Press(riddles, "btnexit");
    ASSERT_TRUE(WaitFor([&] { return OnScreen(camp) && !ShowingWindow<Tfrmcyc>(*program); }));

    Press(camp, "btnexit");
    EXPECT_TRUE(OnScreen(main));
    EXPECT_EQ(QPoint(main->Left(), main->Top()), home);
    EXPECT_FALSE(camp->Visible());
    EXPECT_EQ(fixture.quits, 0);
    EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
}

} // namespace
} // namespace ludora::testing
