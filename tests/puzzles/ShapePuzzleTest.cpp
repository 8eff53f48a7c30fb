// The camp and the shape puzzle window on a program of doubles: opening and
// closing, levels and their boxes, the countdown against the boxes, dragging
// pieces with the mouse, and games with fewer pictures than they need.
#include "PuzzleFixture.h"

#include "activities/puzzles/UJzw.h"
#include "activities/puzzles/UPtx.h"
#include "activities/puzzles/UYzxly.h"
#include "platform/audio/AudioLibrary.h"
#include "shell/UMain.h"
#include "shell/USound.h"

#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

namespace ludora::testing {
namespace {

// Fixture for the shape puzzle window (Tfrmptx); its helpers open the window through the camp,
// drive a game by dropping pieces, and read back the modal boxes the fixture's dialogs recorded.
class ShapePuzzleTest : public PuzzleTest {
protected:
    // Writes the requested number of pictures before the window opens so it can find them, then
    // goes through the camp's btnptx command; the result is null when no Tfrmptx ends up showing.
    Tfrmptx* OpenPuzzle(int pictures = 12) {
        WritePictures(pictures);
        OpenCamp();
        OpenFromCamp("btnptx");
        return Showing<Tfrmptx>();
    }
    // Drops every piece of the current picture on its slot, as the mouse would.
    static void SolvePicture(Tfrmptx* puzzle) {
        // The piece count is read once, before any drop, so the loop covers the picture being
        // solved even if the last drop moves the game on to the next picture.
        const int n = puzzle->Board.Count();
        for (int k = 0; k < n; ++k) {
            // A failed pick-up ends SolvePicture at once through ASSERT_TRUE, and the remaining
            // pieces are not dropped.
            ASSERT_TRUE(puzzle->PickUp(k));
            // The drop lands 2 pixels right of and 3 above the slot, well inside the
            // under-half-a-cell snap distance the mouse test checks, so every piece counts as
            // placed.
            puzzle->DropPiece(k, puzzle->Board.SlotPos(k) + QPoint(2, -3));
        }
    }
    // Counts the slot frames that are not hidden; the tests read a level's board size this way: 9,
    // 12, 16 or 20.
    int VisibleSlots(Tfrmptx* puzzle) const {
        int n = 0;
        for (QFrame* slot : puzzle->Slots)
            n += !slot->isHidden();
        return n;
    }
    // Window titles of every modal box recorded so far, in the order they were shown;
    // fixture.dialogs.ClearRecords empties this list.
    QStringList BoxTitles() const {
        QStringList titles;
        for (const auto& call : fixture.dialogs.ModalCalls())
            titles << call.windowTitle;
        return titles;
    }
};

TEST_F(ShapePuzzleTest, TheCampOpensThePuzzleWhichBringsItBackAndTheCampTheMenu) {
    OpenCamp();
    EXPECT_TRUE(OnScreen(camp));
    EXPECT_FALSE(OnScreen(program->frmMain));
    // Each stage is checked by the tail of its movie path, so the folder the fixture runs from
    // does not matter.
    EXPECT_TRUE(StageOf(camp).Movie().endsWith(QStringLiteral("Data/DLL/YZXL.dll")));

    OpenFromCamp("btnptx");
    Tfrmptx* puzzle = Showing<Tfrmptx>();
    ASSERT_NE(puzzle, nullptr);
    EXPECT_TRUE(StageOf(puzzle).Movie().endsWith(QStringLiteral("Data/DLL/PTX.Dll")));
    EXPECT_FALSE(OnScreen(camp));

    StageOf(puzzle).Raise(QStringLiteral("btnexit"));
    // Settle runs pending events so that the puzzle's closing and the camp's return have taken
    // effect before the checks.
    Settle();
    EXPECT_EQ(Showing<Tfrmptx>(), nullptr);
    EXPECT_TRUE(OnScreen(camp));

    StageOf(camp).Raise(QStringLiteral("btntxz")); // ignored
    EXPECT_TRUE(OnScreen(camp));
    StageOf(camp).Raise(QStringLiteral("btnexit"));
    // The camp's own exit is checked without Settle: the camp is hidden and the main menu shown by
    // the time Raise returns.
    EXPECT_FALSE(camp->Visible());
    EXPECT_TRUE(OnScreen(program->frmMain));
}

TEST_F(ShapePuzzleTest, TheCampStaysWhenTheWindowItOpensIsNotThere) {
    OpenCamp();
    // With frmjzw cleared there is no window for btnjzw to open, so the camp must neither start
    // its tim_form timer nor leave the screen.
    camp->frmjzw = nullptr;
    StageOf(camp).Raise(QStringLiteral("btnjzw"));
    EXPECT_FALSE(camp->tim_form.isActive());
    EXPECT_TRUE(OnScreen(camp));
}

TEST_F(ShapePuzzleTest, ShownItWaitsWithTheIntroPictureAndNoPreview) {
    Tfrmptx* puzzle = OpenPuzzle();
    ASSERT_NE(puzzle, nullptr);
    FakeStage& stage = StageOf(puzzle);
    // Before btnbegin the level field reads 0, the total is empty, a goto to frame 1 has been
    // sent, no slot is visible, and only the intro picture pnlimg1 is up with a pixmap loaded.
    EXPECT_EQ(stage.GetVariable(QStringLiteral("txtgk")), QStringLiteral("0"));
    EXPECT_EQ(stage.GetVariable(QStringLiteral("txt_total")), QString());
    EXPECT_TRUE(stage.Frames().contains(qMakePair(QStringLiteral("goto"), 1)));
    EXPECT_EQ(VisibleSlots(puzzle), 0);
    EXPECT_FALSE(puzzle->pnlimg1->isHidden());
    EXPECT_FALSE(puzzle->pnlimg1->pixmap().isNull());

    // The preview does nothing before a game has begun.
    stage.Raise(QStringLiteral("btnkeyin"), QStringLiteral("true"));
    EXPECT_TRUE(puzzle->pnlright->isHidden());
    // Nor can the time run out.
    stage.Raise(QStringLiteral("btnlose"));
    // No box appears and the window does not start closing, so a btnlose before any game has no
    // effect.
    EXPECT_TRUE(fixture.dialogs.ModalCalls().isEmpty());
    EXPECT_FALSE(puzzle->Closing());
}

TEST_F(ShapePuzzleTest, AGameGoesThroughFourLevelsWithABoxBetweenThemAndAsksAtTheEnd) {
    Tfrmptx* puzzle = OpenPuzzle();
    FakeStage& stage = StageOf(puzzle);
    stage.Raise(QStringLiteral("btnbegin"));
    EXPECT_TRUE(fixture.dialogs.ModalCalls().isEmpty()); // no box at the first start
    // The first btnbegin sets level 1 and a total of 300, hides the intro picture and lays out 9
    // slots.
    EXPECT_EQ(stage.GetVariable(QStringLiteral("txtgk")), QStringLiteral("1"));
    EXPECT_EQ(stage.GetVariable(QStringLiteral("txt_total")), QStringLiteral("300"));
    EXPECT_TRUE(puzzle->pnlimg1->isHidden());
    EXPECT_EQ(VisibleSlots(puzzle), 9);

    // Slots per level, indexed by level - 1.
    const int slotsPerLevel[] = {9, 12, 16, 20};
    for (int picture = 1; picture <= 12; ++picture) {
        // Three pictures per level: picture 7 gives (7 - 1) / 3 + 1 = 3, so 16 slots, and pictures
        // 10 to 12 are level 4 with 20.
        const int level = (picture - 1) / 3 + 1;
        EXPECT_EQ(VisibleSlots(puzzle), slotsPerLevel[level - 1]) << "picture " << picture;
        EXPECT_EQ(stage.GetVariable(QStringLiteral("txtgk")), QString::number(level));
        // Only the twelfth picture gets a queued answer; the boxes after pictures 3, 6 and 9 are
        // still recorded.
        if (picture == 12)
            fixture.dialogs.QueueModal(QMessageBox::Cancel);
        SolvePicture(puzzle);
    }
    // Three level boxes, after pictures 3, 6 and 9, then the end-of-game question after picture
    // 12; pictures within a level raise no box.
    EXPECT_EQ(BoxTitles(),
              (QStringList{QStringLiteral("过关提示！"), QStringLiteral("过关提示！"),
                           QStringLiteral("过关提示！"), QStringLiteral("[拼图游戏]说明！")}));
    // Cancel on the final question closes the window.
    EXPECT_TRUE(puzzle->Closing());
}

TEST_F(ShapePuzzleTest, OKAfterTheLastPictureStartsANewGameWithNineSlots) {
    Tfrmptx* puzzle = OpenPuzzle();
    StageOf(puzzle).Raise(QStringLiteral("btnbegin"));
    // Every third picture ends a level and raises a box, answered Ok here; picture 12 also gets
    // Ok, which goes to the end-of-game question.
    for (int picture = 1; picture <= 12; ++picture) {
        if (picture == 12)
            fixture.dialogs.QueueModal(QMessageBox::Ok);
        else if (picture % 3 == 0)
            fixture.dialogs.QueueModal(QMessageBox::Ok);
        SolvePicture(puzzle);
    }
    // Ok on the final question starts over at picture 1 and level 1 with 9 slots, and the window
    // stays open.
    EXPECT_FALSE(puzzle->Closing());
    EXPECT_EQ(puzzle->Game.pictureCount, 1);
    EXPECT_EQ(puzzle->Game.level, 1);
    EXPECT_EQ(VisibleSlots(puzzle), 9);
}

TEST_F(ShapePuzzleTest, WithFivePicturesTheyComeRoundAgainAndTheGameStillEnds) {
    Tfrmptx* puzzle = OpenPuzzle(5);
    // The game still runs twelve pictures with only five available.
    EXPECT_EQ(puzzle->AvailablePictures(), 5);
    StageOf(puzzle).Raise(QStringLiteral("btnbegin"));
    for (int picture = 1; picture <= 12; ++picture) {
        // Pictures are reused in turn: picture 7 shows (7 - 1) % 5 + 1 = 2, and picture 12 shows
        // 11 % 5 + 1 = 2 as well.
        EXPECT_EQ(puzzle->Game.PictureNumber(5), (picture - 1) % 5 + 1);
        if (picture == 12)
            fixture.dialogs.QueueModal(QMessageBox::Cancel);
        SolvePicture(puzzle);
    }
    EXPECT_TRUE(BoxTitles().contains(QStringLiteral("[拼图游戏]说明！")));
    EXPECT_TRUE(puzzle->Closing());
}

TEST_F(ShapePuzzleTest, WithoutAnyPictureTheGameIsStillPlayable) {
    // With no picture written, the intro picture stays hidden, yet btnbegin still lays out 9 slots
    // whose pieces carry a pixmap.
    Tfrmptx* puzzle = OpenPuzzle(0);
    EXPECT_EQ(puzzle->AvailablePictures(), 0);
    EXPECT_TRUE(puzzle->pnlimg1->isHidden());
    StageOf(puzzle).Raise(QStringLiteral("btnbegin"));
    EXPECT_EQ(VisibleSlots(puzzle), 9);
    EXPECT_FALSE(puzzle->Pieces[0]->pixmap().isNull());
    SolvePicture(puzzle);
    // Solving that picture moves the count on to 2, as it does when real pictures exist.
    EXPECT_EQ(puzzle->Game.pictureCount, 2);
}

TEST_F(ShapePuzzleTest, TheCountdownRunningOutDuringALevelBoxChangesNothing) {
    Tfrmptx* puzzle = OpenPuzzle();
    FakeStage& stage = StageOf(puzzle);
    stage.Raise(QStringLiteral("btnbegin"));
    // Two pictures are solved; the third finishes level 1 and brings up the level box handled
    // below.
    SolvePicture(puzzle);
    SolvePicture(puzzle);
    QString pausedInBox;
    // Runs while the level box is open: it records txtpause, then raises the countdown's end and a
    // restart, both of which the checks below show to be ignored.
    fixture.dialogs.QueueModal([&](QDialog&) {
        pausedInBox = stage.GetVariable(QStringLiteral("txtpause"));
        stage.Raise(QStringLiteral("btnlose"));
        stage.Raise(QStringLiteral("btnbegin"));
        return int(QMessageBox::Ok);
    });
    SolvePicture(puzzle);
    // The countdown was paused while the box was up and resumed after it.
    EXPECT_EQ(pausedInBox, QStringLiteral("true"));
    EXPECT_EQ(stage.GetVariable(QStringLiteral("txtpause")), QStringLiteral("false"));
    // Only the level box was shown; neither btnlose nor btnbegin raised a box of its own during
    // it.
    EXPECT_EQ(fixture.dialogs.ModalCalls().size(), 1);
    // The game moved on normally: picture 4 opens level 2 with 12 slots.
    EXPECT_EQ(puzzle->Game.pictureCount, 4);
    EXPECT_EQ(puzzle->Game.level, 2);
    EXPECT_EQ(stage.GetVariable(QStringLiteral("txtgk")), QStringLiteral("2"));
    EXPECT_EQ(VisibleSlots(puzzle), 12);
    EXPECT_FALSE(puzzle->Closing());
}

TEST_F(ShapePuzzleTest, TimeRunningOutAsksAndOKRestartsFromTheFirstPicture) {
    Tfrmptx* puzzle = OpenPuzzle();
    FakeStage& stage = StageOf(puzzle);
    stage.Raise(QStringLiteral("btnbegin"));
    // Three pictures, with Ok on the level box after the third, bring the game to level 2.
    for (int i = 0; i < 3; ++i) {
        if (i == 2)
            fixture.dialogs.QueueModal(QMessageBox::Ok);
        SolvePicture(puzzle);
    }
    ASSERT_EQ(puzzle->Game.level, 2);
    // Clearing the records leaves BoxTitles holding only the box that btnlose brings up.
    fixture.dialogs.ClearRecords();
    fixture.dialogs.QueueModal(QMessageBox::Ok);
    stage.Raise(QStringLiteral("btnlose"));
    ASSERT_EQ(BoxTitles(), QStringList{QStringLiteral("[拼图形]说明！")});
    // Ok on the time-out question restarts from picture 1 at level 1 with 9 slots, and the game is
    // still playing.
    EXPECT_EQ(puzzle->Game.pictureCount, 1);
    EXPECT_EQ(puzzle->Game.level, 1);
    EXPECT_EQ(puzzle->Game.state, PuzzleGame::State::Playing);
    EXPECT_EQ(VisibleSlots(puzzle), 9);

    // Cancel on the same question closes the window.
    fixture.dialogs.QueueModal(QMessageBox::Cancel);
    stage.Raise(QStringLiteral("btnlose"));
    EXPECT_TRUE(puzzle->Closing());
}

TEST_F(ShapePuzzleTest, StartingAgainDuringAGameAsksFirst) {
    Tfrmptx* puzzle = OpenPuzzle();
    FakeStage& stage = StageOf(puzzle);
    stage.Raise(QStringLiteral("btnbegin"));
    SolvePicture(puzzle);
    // After one solved picture a game is in progress, and that is what makes btnbegin ask first.
    ASSERT_EQ(puzzle->Game.pictureCount, 2);

    fixture.dialogs.QueueModal(QMessageBox::Cancel);
    stage.Raise(QStringLiteral("btnbegin"));
    EXPECT_EQ(BoxTitles(), QStringList{QStringLiteral("重新开始新游戏？")});
    // Cancel on the restart question keeps the current picture.
    EXPECT_EQ(puzzle->Game.pictureCount, 2);

    fixture.dialogs.QueueModal(QMessageBox::Ok);
    stage.Raise(QStringLiteral("btnbegin"));
    // Ok restarts at picture 1.
    EXPECT_EQ(puzzle->Game.pictureCount, 1);
}

TEST_F(ShapePuzzleTest, ThePreviewCoversTheRightBoardOnlyWhileAsked) {
    Tfrmptx* puzzle = OpenPuzzle();
    FakeStage& stage = StageOf(puzzle);
    stage.Raise(QStringLiteral("btnbegin"));
    // btnkeyin with true shows pnlright exactly over RightBoard(), and false hides it again.
    stage.Raise(QStringLiteral("btnkeyin"), QStringLiteral("true"));
    EXPECT_FALSE(puzzle->pnlright->isHidden());
    EXPECT_EQ(puzzle->pnlright->geometry(), puzzle->RightBoard());
    stage.Raise(QStringLiteral("btnkeyin"), QStringLiteral("false"));
    EXPECT_TRUE(puzzle->pnlright->isHidden());
}

TEST_F(ShapePuzzleTest, DraggingWithTheMouseSnapsNearTheSlotAndOtherwiseGoesBack) {
    Tfrmptx* puzzle = OpenPuzzle();
    StageOf(puzzle).Raise(QStringLiteral("btnbegin"));
    // Moves the fixture's clock forward by StageForm::kInputGuardMs before any mouse event, so the
    // drags below come after that period.
    fixture.Advance(StageForm::kInputGuardMs);
    QLabel* piece = puzzle->Pieces[0];
    const QPoint start = piece->pos();
    // The piece is grabbed 5 pixels in from its top-left corner and keeps that offset while it
    // moves.
    const QPoint grab(5, 5);
    // Presses on the piece, moves it so its top-left corner would sit at corner (local point
    // corner - pos + grab), then releases, all as one mouse drag.
    auto drag = [&](QPoint corner) {
        QTest::mousePress(piece, Qt::LeftButton, {}, grab);
        QMouseEvent move(QEvent::MouseMove, QPointF(corner - piece->pos() + grab),
                         QPointF(piece->mapToGlobal(corner - piece->pos() + grab)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(piece, &move);
        QTest::mouseRelease(piece, Qt::LeftButton, {}, grab);
    };

    // Dropped exactly half a cell to the right of its slot: back to its place.
    const QPoint slot = puzzle->Board.SlotPos(0);
    // The snap distance is strictly under half a cell: with a cell 60 wide, 30 pixels off sends
    // the piece back and 29 places it.
    drag(slot + QPoint(puzzle->Board.CellWidth() / 2, 0));
    EXPECT_EQ(piece->pos(), start);
    // A piece sent back leaves all 9 pieces of level 1 still to place.
    EXPECT_EQ(puzzle->Board.PiecesLeft(), 9);
    EXPECT_EQ(program->sounds().EffectStream, 0u); // wrong drops are silent

    // One pixel closer: on its slot.
    drag(slot + QPoint(puzzle->Board.CellWidth() / 2 - 1, 0));
    // The piece ends exactly at the slot position, and one fewer piece is left.
    EXPECT_EQ(piece->pos(), slot);
    EXPECT_EQ(puzzle->Board.PiecesLeft(), 8);

    // Placed: it cannot be picked up again.
    drag(start);
    EXPECT_EQ(piece->pos(), slot);
    EXPECT_EQ(puzzle->Board.PiecesLeft(), 8);
}

TEST_F(ShapePuzzleTest, AFinishedLevelPlaysThePraise) {
    Tfrmptx* puzzle = OpenPuzzle();
    fixture.WriteSound(QStringLiteral("Data/Sound/bguse/right_0.mp3"), 0.3);
    StageOf(puzzle).Raise(QStringLiteral("btnbegin"));
    SolvePicture(puzzle);
    SolvePicture(puzzle);
    // Pictures 1 and 2 end no level, so no praise plays even though right_0 exists.
    EXPECT_EQ(program->sounds().EffectStream, 0u);
    // The random source is seeded and all six files right_0 to right_5 are written, so a sound
    // exists whichever one is drawn.
    fixture.random.Seed(1);
    for (int i = 0; i < 6; ++i)
        fixture.WriteSound(QStringLiteral("Data/Sound/bguse/right_%1.mp3").arg(i), 0.3);
    SolvePicture(puzzle);
    // Finishing picture 3 ends level 1 and starts an effect stream.
    EXPECT_NE(program->sounds().EffectStream, 0u);
}

} // namespace
} // namespace ludora::testing
