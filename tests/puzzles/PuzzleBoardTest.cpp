// The shape puzzle's rules without a screen: grids per level, cutting,
// shuffling, the snap test around half a cell, and what a game counts.
#include "activities/puzzles/PuzzleBoard.h"

#include "platform/Clock.h"
#include "platform/Random.h"

#include <QSet>

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

struct GridCase {
    int level;
    int columns;
    int rows;
};

TEST(PuzzleBoard, EachLevelCutsFiner) {
    // Levels 0 and 7 lie outside 1..4 and are expected to give the nearest level's grid: 3 x 3
    // like level 1, and 4 x 5 like level 4.
    const GridCase cases[] = {{1, 3, 3}, {2, 3, 4}, {3, 4, 4}, {4, 4, 5}, {0, 3, 3}, {7, 4, 5}};
    for (const GridCase& c : cases) {
        const PuzzleGrid grid = GridForLevel(c.level);
        EXPECT_EQ(grid.columns, c.columns) << "level " << c.level;
        EXPECT_EQ(grid.rows, c.rows) << "level " << c.level;
    }
}

struct CutCase {
    QSize picture;
    PuzzleGrid grid;
    int cellWidth;
    int cellHeight;
};

TEST(PuzzleBoard, CuttingDividesThePictureAndLaysBothGridsOutWithAPixelBetween) {
    // The expected cell size is the picture size divided by the grid, rounded down. For example,
    // 246 / 4 = 61.5 gives 61, 328 / 5 = 65.6 gives 65, and 346 / 4 = 86.5 gives 86.
    const CutCase cases[] = {
        {QSize(260, 246), {3, 3}, 86, 82},
        {QSize(260, 246), {3, 4}, 86, 61},
        {QSize(346, 328), {4, 4}, 86, 82},
        {QSize(346, 328), {4, 5}, 86, 65},
    };
    const QPoint left(10, 20), right(400, 30);
    for (const CutCase& c : cases) {
        PuzzleBoard board;
        board.Cut(c.picture, c.grid, left, right);
        const int n = c.grid.columns * c.grid.rows;
        ASSERT_EQ(board.Count(), n);
        EXPECT_EQ(board.PiecesLeft(), n);
        EXPECT_EQ(board.CellWidth(), c.cellWidth);
        EXPECT_EQ(board.CellHeight(), c.cellHeight);
        for (int k = 0; k < n; ++k) {
            const int column = k % c.grid.columns, row = k / c.grid.columns;
            // Pieces and slots step by a cell plus one pixel. In a 3 x 3 grid, piece 5 (column 2,
            // row 1) sits at left + (2·87, 1·83) = (184, 103).
            const QPoint step(column * (c.cellWidth + 1), row * (c.cellHeight + 1));
            EXPECT_EQ(board.PiecePos(k), left + step) << k;
            EXPECT_EQ(board.SlotPos(k), right + step) << k;
            // Cell origins are picture coordinates with no gap between cells, unlike the on-screen
            // positions.
            EXPECT_EQ(board.CellOrigin(k), QPoint(column * c.cellWidth, row * c.cellHeight)) << k;
        }
        // The last cell ends inside the picture.
        EXPECT_LE(board.CellOrigin(n - 1).x() + c.cellWidth, c.picture.width());
        EXPECT_LE(board.CellOrigin(n - 1).y() + c.cellHeight, c.picture.height());
    }
}

TEST(PuzzleBoard, ShuffleKeepsEveryPlaceOnceAndPlacesNothing) {
    ManualClock clock;
    Random random(clock);
    for (quint32 seed : {1u, 7u, 12345u}) {
        // A fixed seed on a manual clock makes each shuffle repeat exactly, so a failure can be
        // traced by its seed.
        random.Seed(seed);
        PuzzleBoard board;
        board.Cut(QSize(260, 246), {4, 5}, QPoint(0, 0), QPoint(500, 0));
        QSet<QPair<int, int>> before;
        for (int k = 0; k < board.Count(); ++k)
            before.insert({board.PiecePos(k).x(), board.PiecePos(k).y()});
        board.Shuffle(random);
        QSet<QPair<int, int>> after;
        int moved = 0;
        for (int k = 0; k < board.Count(); ++k) {
            after.insert({board.PiecePos(k).x(), board.PiecePos(k).y()});
            // The cells here are 260/4 = 65 by 246/5 = 49, so the unshuffled step is 66 by 50.
            // This counts the pieces that left their cut position.
            moved += board.PiecePos(k) != QPoint((k % 4) * 66, (k / 4) * 50);
            EXPECT_FALSE(board.Placed(k));
        }
        // The same set of positions before and after means the shuffle only swaps places: none is
        // lost or doubled.
        EXPECT_EQ(after, before) << "seed " << seed;
        EXPECT_GT(moved, 0) << "seed " << seed;
        EXPECT_EQ(board.PiecesLeft(), board.Count());
    }
}

struct SnapCase {
    int dx;
    int dy;
    bool snaps;
};

TEST(PuzzleBoard, APieceSnapsOnlyCloserThanHalfACellOnBothAxes) {
    PuzzleBoard board;
    board.Cut(QSize(260, 246), {3, 3}, QPoint(0, 0), QPoint(400, 100)); // cells 86 x 82
    // Half a cell is 86/2 = 43 by 82/2 = 41. A piece snaps only when it is strictly closer on both
    // axes, so exactly 43 or 41 fails.
    const int hw = 43, hh = 41;
    const SnapCase cases[] = {
        {0, 0, true},       {hw - 1, 0, true},      {hw, 0, false},      {-(hw - 1), 0, true},
        {-hw, 0, false},    {0, hh - 1, true},      {0, hh, false},      {0, -(hh - 1), true},
        {0, -hh, false},    {hw - 1, hh - 1, true}, {hw - 1, hh, false}, {hw, hh - 1, false},
        {-200, 300, false},
    };
    // Piece 4 is the middle cell of the 3 x 3 grid.
    const int k = 4;
    for (const SnapCase& c : cases) {
        const QPoint at = board.SlotPos(k) + QPoint(c.dx, c.dy);
        EXPECT_EQ(board.Snaps(k, at), c.snaps) << c.dx << "," << c.dy;
    }
}

TEST(PuzzleBoard, ADropThatMissesGoesBackAndOneThatSnapsStays) {
    PuzzleBoard board;
    board.Cut(QSize(260, 246), {3, 3}, QPoint(0, 0), QPoint(400, 100));
    const QPoint from = board.PiecePos(0);

    // Exactly on another piece's slot: not its own, so back where it was.
    EXPECT_FALSE(board.Drop(0, board.SlotPos(1), from));
    EXPECT_EQ(board.PiecePos(0), from);
    EXPECT_EQ(board.PiecesLeft(), 9);

    // Half a cell off: back as well.
    EXPECT_FALSE(board.Drop(0, board.SlotPos(0) + QPoint(43, 0), from));
    EXPECT_EQ(board.PiecePos(0), from);

    // Near its slot: placed exactly on it.
    EXPECT_TRUE(board.Drop(0, board.SlotPos(0) + QPoint(-20, 30), from));
    EXPECT_EQ(board.PiecePos(0), board.SlotPos(0));
    EXPECT_TRUE(board.Placed(0));
    EXPECT_EQ(board.PiecesLeft(), 8);

    // A placed piece cannot be picked up or counted again.
    EXPECT_FALSE(board.CanPick(0));
    EXPECT_FALSE(board.Drop(0, board.SlotPos(0), from));
    EXPECT_EQ(board.PiecePos(0), board.SlotPos(0));
    EXPECT_EQ(board.PiecesLeft(), 8);

    // Pieces that do not exist.
    for (int k : {-1, 9, 20}) {
        EXPECT_FALSE(board.CanPick(k)) << k;
        EXPECT_FALSE(board.Drop(k, QPoint(), QPoint())) << k;
    }
}

TEST(PuzzleGame, LevelsComeEveryThreePicturesAndTheGameEndsAfterTwelve) {
    PuzzleGame game;
    EXPECT_EQ(game.level, 0);
    game.Start();
    EXPECT_EQ(game.state, PuzzleGame::State::Playing);
    // The levels match (pictureCount - 1) / 3 + 1. For example, picture 4 gives 3 / 3 + 1 = 2, and
    // picture 12 gives 11 / 3 + 1 = 4.
    const int levels[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
    for (int picture = 1; picture <= 12; ++picture) {
        EXPECT_FALSE(game.Finished());
        const bool levelUp = game.NextPicture();
        EXPECT_EQ(game.pictureCount, picture);
        EXPECT_EQ(game.level, levels[picture - 1]) << "picture " << picture;
        // The level message comes after pictures 3, 6 and 9, never at the start.
        EXPECT_EQ(levelUp, picture == 4 || picture == 7 || picture == 10) << "picture " << picture;
    }
    EXPECT_TRUE(game.Finished());
}

TEST(PuzzleGame, ARestartAfterTheTimeRanOutBringsNoLevelMessage) {
    PuzzleGame game;
    game.Start();
    for (int i = 0; i < 5; ++i)
        game.NextPicture();
    ASSERT_EQ(game.level, 2);
    // The count is set by hand here. The next picture recomputes level 1 from the count, and the
    // drop from level 2 is not reported as a level change.
    game.pictureCount = 0; // what the restart does
    EXPECT_FALSE(game.NextPicture());
    EXPECT_EQ(game.level, 1);
    EXPECT_EQ(game.pictureCount, 1);
}

struct PictureCase {
    int available;
    int pictureCount;
    int number;
};

TEST(PuzzleGame, PicturesAreUsedInTurnWhenThereAreFewerThanAGameNeeds) {
    // The expected numbers match (pictureCount - 1) % available + 1. For example, 5 pictures at
    // picture 12 give 11 % 5 + 1 = 2. With 0 available the answer is 0, not a division by zero.
    const PictureCase cases[] = {
        {12, 1, 1}, {12, 12, 12}, {5, 5, 5}, {5, 6, 1},
        {5, 12, 2}, {1, 7, 1},    {0, 3, 0}, {20, 12, 12},
    };
    for (const PictureCase& c : cases) {
        PuzzleGame game;
        game.pictureCount = c.pictureCount;
        EXPECT_EQ(game.PictureNumber(c.available), c.number)
            << c.available << " pictures, picture " << c.pictureCount;
    }
}

} // namespace
} // namespace ludora::testing
