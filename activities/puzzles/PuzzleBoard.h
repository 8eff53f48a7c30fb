#pragma once
// The shape puzzle without widgets: how a picture is cut into a grid, where
// the pieces and their slots lie, the shuffle, the snap test and what a game
// has counted. Positions are the pieces' top-left corners in the window's
// client coordinates; the window only mirrors them.
#include <QPoint>
#include <QSize>
#include <QVector>

namespace ludora {

class Random;

struct PuzzleGrid {
    int columns;
    int rows;
};

// The grid of a level: 1 → 3 x 3, 2 → 3 x 4, 3 → 4 x 4, 4 and above → 4 x 5.
PuzzleGrid GridForLevel(int level);

class PuzzleBoard {
public:
    static constexpr int kMaxPieces = 20;

    // Cuts a picture of `picture` pixels into the grid: cells of picture / grid
    // (integer division), pieces laid out row by row from leftOrigin and slots
    // from rightOrigin, one pixel between cells. Pieces are not shuffled yet.
    void Cut(QSize picture, PuzzleGrid grid, QPoint leftOrigin, QPoint rightOrigin);
    // Every piece trades places with a random piece (draw(1, n + 1)).
    void Shuffle(Random& random);

    int Count() const { return static_cast<int>(pieces_.size()); }
    int PiecesLeft() const { return left_; }
    int CellWidth() const { return cell_.width(); }
    int CellHeight() const { return cell_.height(); }
    PuzzleGrid Grid() const { return grid_; }
    // The cell of the picture piece k shows (k from 0, row-major).
    QPoint CellOrigin(int k) const;
    QPoint PiecePos(int k) const { return pieces_.value(k); }
    QPoint SlotPos(int k) const { return slots_.value(k); }
    bool Placed(int k) const;

    // Whether piece k may be picked up: it exists and is not on its slot.
    bool CanPick(int k) const;
    // A piece dropped with its corner at `at` snaps when it is closer to its
    // own slot than half a cell on both axes.
    bool Snaps(int k, QPoint at) const;
    // Drops piece k at `at`, having been picked up at `from`: on its slot when
    // it snaps (one piece fewer left), otherwise back at `from`. True when it
    // snapped.
    bool Drop(int k, QPoint at, QPoint from);

private:
    QSize cell_;
    PuzzleGrid grid_{0, 0};
    QVector<QPoint> pieces_;
    QVector<QPoint> slots_;
    int left_ = 0;
};

// What one game of the shape puzzle has counted: pictures started, the level
// reached, and whether it is being played.
class PuzzleGame {
public:
    static constexpr int kPicturesPerLevel = 3;
    static constexpr int kPictures = 12;

    enum class State { NotPlaying, Playing };

    State state = State::NotPlaying;
    int pictureCount = 0; // pictures started in this game
    int level = 0;        // the level shown; 0 before the first game

    // A new game: nothing started, level 1.
    void Start();
    // Starts the next picture. Returns true when this picture begins a level
    // the child has just reached (never the first level).
    bool NextPicture();
    // The picture file to load for the current picture, given how many
    // numbered pictures there are: they are used in turn, so a game with
    // fewer pictures still ends after kPictures. 0 when there are none.
    int PictureNumber(int available) const;
    bool Finished() const { return pictureCount >= kPictures; }
};

} // namespace ludora
