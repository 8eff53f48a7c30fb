#pragma once
// The shape puzzle: a picture cut into a grid whose pieces the child drags
// from the left board onto their slots on the right board, twelve pictures a
// game, three per level, each level cut finer. The stage draws the scene, the
// buttons and the countdown; the boards are widgets laid over it, and the
// rules are PuzzleBoard's.
#include "activities/puzzles/PuzzleBoard.h"
#include "shell/StageForm.h"

#include <QImage>
#include <QPointer>

#include <array>

class QFrame;
class QLabel;

namespace ludora {

class Tfrmptx final : public StageForm {
    Q_OBJECT
public:
    // `camp` is brought back when this window closes.
    Tfrmptx(Program& program, StageForm* camp);

    QPointer<StageForm> Camp;
    PuzzleBoard Board;
    PuzzleGame Game;

    // The pieces and their slots (index k is piece k + 1 of the grid).
    std::array<QLabel*, PuzzleBoard::kMaxPieces> Pieces{};
    std::array<QFrame*, PuzzleBoard::kMaxPieces> Slots{};
    QLabel* pnlimg1 = nullptr; // intro pictures before the first game
    QLabel* pnlimg2 = nullptr;
    QFrame* pnlleft = nullptr;  // the left board
    QLabel* pnlright = nullptr; // the whole picture over the right board

    // The boards in client coordinates, from the stage's letter-boxed scene.
    QRect LeftBoard() const;
    QRect RightBoard() const;
    // How many numbered pictures there are, counting from 1.
    int AvailablePictures() const;
    // The file of picture n (a bitmap, or its drawing), empty when missing.
    QString PictureFile(int n) const;
    // Picture n drawn to `size`; a null image when there is no such picture.
    QImage LoadPicture(int n, QSize size) const;

    // Dragging, as the piece widgets report it (k from 0).
    bool PickUp(int k);
    void DropPiece(int k, QPoint at);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    void StartGame();
    void RestartGame();
    void NextPicture();
    void CutPicture(PuzzleGrid grid);
    void PiecePlaced();
    void HideBoards();
    void MovePiece(int k);
    // An OK / Cancel question; the countdown waits and commands are held
    // off while it is up. True for OK.
    bool Ask(const QString& caption, const QString& text);
    void Tell(const QString& caption, const QString& text);

    QImage picture_; // the current picture at the right board's size
    QPoint dragStart_;
    bool dragging_ = false;
    bool asking_ = false;
};

} // namespace ludora
