// The doodle's page: flood fill stays inside lines (painted ones and the
// colouring page's outline), the eraser never removes the outline, and undo and
// redo walk the history within its depth.
#include "content/DrawingBoard.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace ludora {
namespace {

// Fixed opaque colours, so filled pixels can be compared exactly with rgb().
const QColor kRed(0xef, 0x47, 0x6f);
const QColor kBlue(0x11, 0x8a, 0xb2);
const QColor kInk(0x3b, 0x2a, 0x1a);

// The alpha bits are forced to 0xff, so comparisons with opaque rgb() values do not depend on the
// composed image's alpha.
QRgb At(const DrawingBoard& board, int x, int y) {
    return board.Composed().pixel(x, y) | 0xff000000;
}

// A board with a closed box drawn from (50,50) to (150,150).
DrawingBoard Boxed() {
    // A 300 by 200 page with a 6-wide box outline. (50,100) lies on its left edge, and (100,100)
    // lies inside it.
    DrawingBoard board(QSize(300, 200));
    board.DrawShape(DrawingBoard::Shape::Rectangle, {50, 50}, {150, 150}, kInk, 6);
    return board;
}

TEST(DrawingBoardTest, FloodFillStaysOnItsSideOfTheLines) {
    // filled is checked only when changes is true. untouched must keep the colour it had before
    // the fill in every case.
    struct Case {
        const char* label;
        QPoint at;
        bool changes;
        QPoint filled, untouched;
    };
    // x=300 is one past the last column of a 300-wide page, so that fill and the negative one both
    // return false.
    const Case cases[] = {
        {"inside the box", {100, 100}, true, {60, 60}, {20, 20}},
        {"outside the box", {20, 20}, true, {290, 190}, {100, 100}},
        {"on a painted line it recolours the line", {50, 100}, true, {50, 60}, {100, 100}},
        {"off the page", {300, 10}, false, {}, {100, 100}},
        {"negative", {-1, -1}, false, {}, {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DrawingBoard board = Boxed();
        const QRgb before = At(board, c.untouched.x(), c.untouched.y());
        EXPECT_EQ(board.FloodFill(c.at, kRed), c.changes);
        if (c.changes) {
            EXPECT_EQ(At(board, c.filled.x(), c.filled.y()), kRed.rgb());
        }
        EXPECT_EQ(At(board, c.untouched.x(), c.untouched.y()), before);
    }
}

TEST(DrawingBoardTest, FillingWithTheSameColourChangesNothing) {
    DrawingBoard board(QSize(40, 30));
    // The page starts white, so filling white changes nothing, returns false and records no undo
    // step.
    EXPECT_FALSE(board.FloodFill({5, 5}, Qt::white));
    EXPECT_FALSE(board.CanUndo());
    EXPECT_TRUE(board.FloodFill({5, 5}, kBlue));
    // Blue spreads from (5,5) over the whole blank page down to the far corner (39,29).
    EXPECT_EQ(At(board, 39, 29), kBlue.rgb());
    EXPECT_FALSE(board.FloodFill({20, 20}, kBlue));
}

TEST(DrawingBoardTest, AColouringPageOutlineHoldsFillsAndSurvivesTheEraser) {
    QImage ring(200, 200, QImage::Format_ARGB32_Premultiplied);
    ring.fill(Qt::transparent);
    {
        QPainter p(&ring);
        p.setPen(QPen(Qt::black, 8));
        p.drawEllipse(QRect(40, 40, 120, 120));
    }
    DrawingBoard board(QSize(200, 200));
    // A stroke made before SetOutline is gone afterwards, and Touched is false, so setting an
    // outline starts a fresh page.
    board.BeginStroke({10, 10}, kBlue, 10);
    board.EndStroke();
    board.SetOutline(ring);
    EXPECT_FALSE(board.Touched()); // a new page
    EXPECT_EQ(At(board, 10, 10), 0xffffffff);

    EXPECT_TRUE(board.FloodFill({100, 100}, kRed));
    EXPECT_EQ(At(board, 100, 100), kRed.rgb());
    // (10,190) lies outside the ring and stays white, showing that the fill inside did not leak
    // past the outline.
    EXPECT_EQ(At(board, 10, 190), 0xffffffffu);
    // The ellipse spans y 40..160 with an 8-wide pen, so (100,40) lies on the outline and the fill
    // is refused.
    EXPECT_FALSE(board.FloodFill({100, 40}, kBlue)); // on the outline

    const QRgb line = At(board, 100, 40);
    // The eraser runs along the outline itself. The line pixel and the red fill inside must both
    // come through unchanged.
    board.BeginStroke({60, 40}, kBlue, 20, /*eraser=*/true);
    board.ContinueStroke({140, 40});
    board.EndStroke();
    EXPECT_EQ(At(board, 100, 40), line);
    EXPECT_EQ(board.Composed().pixel(100, 100) | 0xff000000, kRed.rgb());
}

TEST(DrawingBoardTest, OutlineOfAPictureIsItsEdges) {
    QImage disc(100, 100, QImage::Format_ARGB32_Premultiplied);
    disc.fill(Qt::transparent);
    {
        QPainter p(&disc);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(Qt::yellow));
        p.drawEllipse(QRect(20, 20, 60, 60));
        p.setBrush(QColor(Qt::blue));
        p.drawRect(QRect(45, 45, 10, 10));
    }
    // OutlineOf marks opaque pixels where colour changes, and leaves uniform areas and the
    // background transparent.
    const QImage lines = DrawingBoard::OutlineOf(disc);
    // The disc spans y 20..80, so (50,20) is its top edge.
    EXPECT_EQ(qAlpha(lines.pixel(50, 20)), 255); // the disc's edge
    // (45,50) is the left edge of the blue square drawn at 45..55.
    EXPECT_EQ(qAlpha(lines.pixel(45, 50)), 255); // yellow meets blue
    EXPECT_EQ(qAlpha(lines.pixel(50, 35)), 0);   // inside yellow
    EXPECT_EQ(qAlpha(lines.pixel(5, 5)), 0);     // background
}

TEST(DrawingBoardTest, UndoAndRedoWalkTheHistory) {
    DrawingBoard board(QSize(120, 80));
    EXPECT_FALSE(board.Undo());
    EXPECT_FALSE(board.Redo());
    const QImage blank = board.Composed();

    // Two steps are recorded, a stroke and then a fill, so exactly two undos lead back to the
    // blank page.
    board.BeginStroke({10, 10}, kBlue, 8);
    board.ContinueStroke({100, 60});
    board.EndStroke();
    const QImage stroked = board.Composed();
    ASSERT_NE(stroked, blank);
    board.FloodFill({5, 70}, kRed);
    const QImage filled = board.Composed();

    ASSERT_TRUE(board.Undo());
    EXPECT_EQ(board.Composed(), stroked);
    ASSERT_TRUE(board.Undo());
    EXPECT_EQ(board.Composed(), blank);
    // Undoing every step leaves the page untouched again, not merely equal in pixels.
    EXPECT_FALSE(board.Touched());
    EXPECT_FALSE(board.CanUndo());
    ASSERT_TRUE(board.Redo());
    ASSERT_TRUE(board.Redo());
    EXPECT_EQ(board.Composed(), filled);
    EXPECT_FALSE(board.Redo());

    // A new step after an undo drops what could be redone.
    board.Undo();
    // Stamp after an undo is a new step, and it discards the fill that Redo could have brought
    // back.
    board.Stamp(QImage(10, 10, QImage::Format_RGB32), {60, 40}, 20);
    EXPECT_FALSE(board.CanRedo());

    // A blank page is a step too.
    board.Clear();
    EXPECT_EQ(board.Composed(), blank);
    ASSERT_TRUE(board.Undo());
    EXPECT_NE(board.Composed(), blank);
}

TEST(DrawingBoardTest, HistoryKeepsOnlyItsDepth) {
    DrawingBoard board(QSize(60, 40));
    const QColor colours[] = {kRed, kBlue};
    // The colours alternate so every fill changes the page; repeating one colour would return
    // false and add no step.
    for (int i = 0; i < DrawingBoard::kUndoDepth + 5; ++i)
        ASSERT_TRUE(board.FloodFill({1, 1}, colours[i % 2]));
    int undone = 0;
    while (board.Undo())
        ++undone;
    // Only the last kUndoDepth steps can be undone, so the earliest fills are lost and the blank
    // page cannot be reached.
    EXPECT_EQ(undone, DrawingBoard::kUndoDepth);
    // The oldest steps are gone: the page is not blank again.
    EXPECT_NE(At(board, 1, 1), 0xffffffffu);
}

TEST(DrawingBoardTest, NothingHappensWithoutAPicture) {
    DrawingBoard board(QSize(60, 40));
    // A null image and a stamp of size 0 are both ignored.
    board.Stamp(QImage(), {30, 20}, 20);
    board.Stamp(QImage(4, 4, QImage::Format_RGB32), {30, 20}, 0);
    // ContinueStroke without BeginStroke is also ignored, so none of these three calls adds a step
    // or touches the page.
    board.ContinueStroke({10, 10}); // no stroke begun
    EXPECT_FALSE(board.CanUndo());
    EXPECT_FALSE(board.Touched());
    // A zero-size board falls back to kDefaultSize.
    EXPECT_EQ(DrawingBoard(QSize(0, 0)).Size(), DrawingBoard::kDefaultSize);
}

} // namespace
} // namespace ludora
