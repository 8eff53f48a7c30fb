/*
 * Holds the shape puzzle without widgets. GridForLevel picks a grid, Cut lays out pieces and
 * slots, Shuffle mixes the pieces, and Drop settles them one at a time while PiecesLeft counts
 * down. PuzzleGame separately counts pictures and levels.
 */
#include "activities/puzzles/PuzzleBoard.h"

#include "platform/Random.h"

#include <cstdlib>

namespace ludora {

PuzzleGrid GridForLevel(int level) {
    switch (level) {
    case 1:
        return {3, 3};
    case 2:
        return {3, 4};
    case 3:
        return {4, 4};
    default:
        // Level 0 or below falls back to 3 x 3.
        return level < 1 ? PuzzleGrid{3, 3} : PuzzleGrid{4, 5};
    }
}

void PuzzleBoard::Cut(QSize picture, PuzzleGrid grid, QPoint leftOrigin, QPoint rightOrigin) {
    // A 300 x 240 picture on a 3 x 4 grid gives cells of 100 x 60 and 12 pieces. Piece 4 (column
    // 1, row 1) lies at leftOrigin + (101, 61). Grids of more than 20 cells keep only the first
    // 20.
    grid_ = {qMax(1, grid.columns), qMax(1, grid.rows)};
    cell_ = QSize(qMax(1, picture.width() / grid_.columns), qMax(1, picture.height() / grid_.rows));
    const int n = qMin(kMaxPieces, grid_.columns * grid_.rows);
    pieces_.resize(n);
    slots_.resize(n);
    for (int k = 0; k < n; ++k) {
        const QPoint step((k % grid_.columns) * (cell_.width() + 1),
                          (k / grid_.columns) * (cell_.height() + 1));
        pieces_[k] = leftOrigin + step;
        slots_[k] = rightOrigin + step;
    }
    left_ = n;
}

void PuzzleBoard::Shuffle(Random& random) {
    const int n = Count();
    for (int k = 0; k < n; ++k)
        std::swap(pieces_[k], pieces_[random.draw(1, n + 1) - 1]);
}

QPoint PuzzleBoard::CellOrigin(int k) const {
    return {(k % qMax(1, grid_.columns)) * cell_.width(),
            (k / qMax(1, grid_.columns)) * cell_.height()};
}

bool PuzzleBoard::Placed(int k) const {
    return k >= 0 && k < Count() && pieces_[k] == slots_[k];
}

bool PuzzleBoard::CanPick(int k) const {
    return k >= 0 && k < Count() && !Placed(k);
}

bool PuzzleBoard::Snaps(int k, QPoint at) const {
    if (k < 0 || k >= Count())
        return false;
    // The piece must be strictly closer than half a cell: with cells 100 wide, 49 pixels off snaps
    // and 50 does not.
    return std::abs(at.x() - slots_[k].x()) < cell_.width() / 2 &&
           std::abs(at.y() - slots_[k].y()) < cell_.height() / 2;
}

bool PuzzleBoard::Drop(int k, QPoint at, QPoint from) {
    if (!CanPick(k))
        return false;
    if (Snaps(k, at)) {
        pieces_[k] = slots_[k];
        --left_;
        return true;
    }
    pieces_[k] = from;
    return false;
}

void PuzzleGame::Start() {
    state = State::Playing;
    pictureCount = 0;
    level = 1;
}

bool PuzzleGame::NextPicture() {
    // After Start, the first call finds count 0 and level 1, so there is no level-up. The fourth
    // call finds count 3, reaches level 2 and returns true.
    const int reached = pictureCount / kPicturesPerLevel + 1;
    const bool levelUp = level < reached;
    level = reached;
    state = State::Playing;
    ++pictureCount;
    return levelUp;
}

int PuzzleGame::PictureNumber(int available) const {
    if (available <= 0)
        return 0;
    // With 4 pictures available, counts 1 to 4 load pictures 1 to 4, and count 5 loads picture 1
    // again. A count of 0 is taken as 1.
    return (qMax(1, pictureCount) - 1) % available + 1;
}

} // namespace ludora
