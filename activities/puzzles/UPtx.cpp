/*
 * Runs the shape puzzle on widgets laid over the stage: slots, draggable pieces, a help picture
 * and intro pictures, all made once in FormCreate. Stage commands start, restart or end games.
 * NextPicture loads a picture, or draws stripes, and cuts it through PuzzleBoard. Pieces report
 * press and release to PickUp and DropPiece, which consult the board, and PiecePlaced moves on or
 * ends the game. While Ask or Tell shows a box, asking_ blocks commands and drags.
 */
#include "activities/puzzles/UPtx.h"

#include "activities/puzzles/AskBox.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/USound.h"

#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace ludora {
namespace {

// A piece: follows the pointer from press to release. The window decides
// whether it may be picked up and where it lands.
class PuzzlePiece final : public QLabel {
public:
    PuzzlePiece(Tfrmptx* window, int index) : QLabel(window), window_(window), index_(index) {
        setScaledContents(true);
        setCursor(Qt::OpenHandCursor);
        setAccessibleName(QStringLiteral("拼图块"));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // The window refuses while another piece is dragged or a question is up. grab_ is the
        // pointer's offset inside the piece and stays fixed while it moves.
        if (dragging_ || !window_->PickUp(index_))
            return;
        dragging_ = true;
        grab_ = event->position().toPoint();
        raise();
        setCursor(Qt::ClosedHandCursor);
    }
    // mapToParent turns the pointer into window coordinates; subtracting grab_ keeps the spot
    // first pressed under the pointer.
    void mouseMoveEvent(QMouseEvent* event) override {
        if (dragging_)
            move(mapToParent(event->position().toPoint()) - grab_);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!dragging_)
            return;
        dragging_ = false;
        setCursor(Qt::OpenHandCursor);
        // This last move happens before reporting, so DropPiece sees the release spot. The window
        // then moves the piece to wherever the board puts it.
        move(mapToParent(event->position().toPoint()) - grab_);
        window_->DropPiece(index_, pos());
    }

private:
    Tfrmptx* window_;
    int index_;
    bool dragging_ = false;
    QPoint grab_;
};

const QColor kSlotColour(0x67, 0x8C, 0xF3); // 15961447 as the window colour: BGR
const QString kCaption = QStringLiteral("[拼图形]说明！");
constexpr int kSecondsPerPicture = 300;
constexpr int kMostPictures = 99;
const QRect kLeftDesign(87, 150, 260, 246);
const QRect kRightDesign(433, 150, 260, 246);

// Auto-fill is needed for the palette's Window colour to paint the frame.
QFrame* Panel(QWidget* parent, const QColor& colour) {
    auto* panel = new QFrame(parent);
    panel->setAutoFillBackground(true);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, colour);
    panel->setPalette(pal);
    panel->hide();
    return panel;
}

// Stands in for a missing picture so a game can still be played: bold
// stripes of colour, each piece different from its neighbours.
QImage StripedPicture(QSize size, int n) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    static const QColor colours[] = {0xffbe0b, 0xfb5607, 0xff006e, 0x8338ec, 0x3a86ff, 0x06d6a0};
    // Stripes slant down-left by the full height, so they start up to width + height along the top
    // to cover the bottom right. For 260 x 246 this gives bands of 43 and stripes i = 0..11. n
    // shifts the colours.
    const int band = qMax(1, size.width() / 6);
    for (int i = 0; i * band < size.width() + size.height(); ++i) {
        p.setBrush(colours[(i + n) % 6]);
        p.setPen(Qt::NoPen);
        const QPoint a(i * band, 0);
        p.drawPolygon(
            QPolygon({a, a + QPoint(band, 0), a + QPoint(band - size.height(), size.height()),
                      a + QPoint(-size.height(), size.height())}));
    }
    return image;
}

} // namespace

Tfrmptx::Tfrmptx(Program& program_, StageForm* camp)
    : StageForm(program_, QStringLiteral("拼图形"), QSize(924, 566), CloseAction::Free),
      Camp(camp) {}

void Tfrmptx::FormCreate() {
    LoadMovie(QStringLiteral("Data/DLL/PTX.Dll"));
    ApplyScreenMode();
    // Creation order sets the first stacking, with later siblings drawn over earlier ones: left
    // board, slots, help picture, pieces, then the intro pictures on top.
    pnlleft = Panel(this, kSlotColour.darker(115));
    for (int k = 0; k < PuzzleBoard::kMaxPieces; ++k) {
        Slots[k] = Panel(this, kSlotColour);
        Slots[k]->setFrameShape(QFrame::Box);
    }
    pnlright = new QLabel(this);
    pnlright->setScaledContents(true);
    pnlright->hide();
    for (int k = 0; k < PuzzleBoard::kMaxPieces; ++k) {
        Pieces[k] = new PuzzlePiece(this, k);
        Pieces[k]->installEventFilter(this);
        Pieces[k]->hide();
    }
    pnlimg1 = new QLabel(this);
    pnlimg2 = new QLabel(this);
    for (QLabel* intro : {pnlimg1, pnlimg2})
        intro->setScaledContents(true);
}

QRect Tfrmptx::LeftBoard() const {
    return DesignToClient(kLeftDesign, QSize(ClientWidth(), ClientHeight()));
}

QRect Tfrmptx::RightBoard() const {
    return DesignToClient(kRightDesign, QSize(ClientWidth(), ClientHeight()));
}

int Tfrmptx::AvailablePictures() const {
    int n = 0;
    // Counts up from 1 and stops at the first missing number, at most 99. With pictures 1 to 5 and
    // 7, the count is 5, so picture 7 is never played.
    while (n < kMostPictures && !PictureFile(n + 1).isEmpty())
        ++n;
    return n;
}

QString Tfrmptx::PictureFile(int n) const {
    // The first extension found wins, so a bitmap hides a drawing with the same number.
    for (const char* ext : {".bmp", ".png", ".svg"}) {
        const QString path = program.DataFile(
            QStringLiteral("DATA/picture/ptx/%1%2").arg(n).arg(QLatin1String(ext)));
        if (QFile::exists(path))
            return path;
    }
    return {};
}

QImage Tfrmptx::LoadPicture(int n, QSize size) const {
    const QString path = n < 1 ? QString() : PictureFile(n);
    if (path.isEmpty() || size.isEmpty())
        return {};
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        // Drawn at the board's size, so every piece is sharp.
        QSvgRenderer svg(path);
        if (!svg.isValid())
            return {};
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        svg.render(&p);
        return image;
    }
    QImageReader reader(path);
    const QImage image = reader.read();
    // Bitmaps are stretched to exactly the board's size, ignoring aspect, so the cells CutPicture
    // copies match the board. A failed read stays null.
    return image.isNull() ? image
                          : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Tfrmptx::HideBoards() {
    for (int k = 0; k < PuzzleBoard::kMaxPieces; ++k) {
        Pieces[k]->hide();
        Slots[k]->hide();
    }
}

void Tfrmptx::FormShow() {
    // Every showing begins with no game: a fresh PuzzleGame, empty timer text, level 0 and frame
    // 1, with only the intro pictures visible.
    Game = PuzzleGame();
    dragging_ = false;
    Flashbg->SetVariable(QStringLiteral("txt_total"), QString());
    Flashbg->SetVariable(QStringLiteral("txtgk"), QStringLiteral("0"));
    Flashbg->GotoFrame(1);
    HideBoards();
    pnlleft->setGeometry(LeftBoard());
    pnlright->setGeometry(RightBoard());
    pnlimg1->setGeometry(LeftBoard());
    pnlimg2->setGeometry(RightBoard());
    const QImage intro = LoadPicture(program.random().draw(1, 5), RightBoard().size());
    pnlimg1->setPixmap(QPixmap::fromImage(intro));
    pnlimg2->setPixmap(QPixmap::fromImage(intro));
    pnlimg1->setVisible(!intro.isNull());
    pnlimg2->setVisible(!intro.isNull());
    pnlleft->hide();
    pnlright->hide();
    Flashbg->SetFocus();
}

void Tfrmptx::FormClose(CloseAction& action) {
    action = CloseAction::Free;
    if (Camp)
        Camp->FlipOffScreen();
}

void Tfrmptx::FlashbgFSCommand(const QString& command, const QString& args) {
    // A question is up: its answer decides what happens next, and a second
    // command must not start or end a game under it.
    if (asking_)
        return;
    if (command == QLatin1String("btnexit")) {
        Close();
    } else if (command == QLatin1String("btnkeyin")) {
        // Before the first game there is no picture to show. args "true" shows the whole picture,
        // anything else hides it, and raising keeps it over the pieces.
        if (Game.level == 0)
            return;
        pnlright->setVisible(args == QLatin1String("true"));
        pnlright->raise();
    } else if (command == QLatin1String("btnbegin")) {
        if (Game.state == PuzzleGame::State::Playing &&
            !Ask(QStringLiteral("重新开始新游戏？"),
                 QStringLiteral("小朋友，本次游戏还没有结束，你真的要重新开始游戏吗？\n\n"
                                "点击[确定]按钮，可以重新开始游戏！")))
            return;
        StartGame();
    } else if (command == QLatin1String("btnlose")) {
        // Only a countdown of a game in play can run out.
        if (Game.state != PuzzleGame::State::Playing)
            return;
        // The game is marked over before the question, so a later countdown end is ignored until a
        // game is in play again.
        Game.state = PuzzleGame::State::NotPlaying;
        if (Ask(kCaption,
                QStringLiteral("小朋友，在本次拼图形中，你没有在规定的时间内完成任务噢。\n\n"
                               "你是否要重新开始呢？\n\n点击[确定]按钮，可以重新开始游戏！")))
            RestartGame();
        else
            Close();
    }
}

void Tfrmptx::StartGame() {
    Game.Start();
    pnlimg1->hide();
    pnlimg2->hide();
    pnlright->hide();
    pnlleft->show();
    NextPicture();
}

void Tfrmptx::RestartGame() {
    pnlimg1->hide();
    pnlimg2->hide();
    // Unlike StartGame, this does not call Game.Start: only the picture count goes back to 0, and
    // the rest of Game stays as it is.
    Game.pictureCount = 0;
    pnlright->hide();
    pnlleft->show();
    NextPicture();
}

void Tfrmptx::NextPicture() {
    // When Game.NextPicture returns true, a random cheer plays and a box names Game.level before
    // the new picture comes up.
    if (Game.NextPicture()) {
        program.sounds().PlayEffect(QStringLiteral("right_%1").arg(program.random().draw(6)),
                                    QStringLiteral("bguse"));
        Tell(QStringLiteral("过关提示！"),
             QStringLiteral("小朋友，你真聪明，本关中的各小关你已经顺利通过！\n\n\n"
                            "点击[确定]按钮进入第【 %1 】关！")
                 .arg(Game.level));
    }
    Flashbg->SetVariable(QStringLiteral("txt_total"), QString::number(kSecondsPerPicture));
    Flashbg->SetVariable(QStringLiteral("txtgk"), QString::number(Game.level));

    const QRect right = RightBoard();
    picture_ = LoadPicture(Game.PictureNumber(AvailablePictures()), right.size());
    // Stripes replace a missing or unreadable picture. They are seeded by the picture count, so
    // consecutive fallbacks differ in colour.
    if (picture_.isNull())
        picture_ = StripedPicture(right.size(), Game.pictureCount);
    pnlleft->setGeometry(LeftBoard());
    pnlright->setGeometry(right);
    pnlright->hide();
    pnlright->setPixmap(QPixmap::fromImage(picture_));
    CutPicture(GridForLevel(Game.level));
}

void Tfrmptx::CutPicture(PuzzleGrid grid) {
    // The board cuts and shuffles the picture. Any drag in progress is forgotten because the
    // pieces are about to move.
    Board.Cut(picture_.size(), grid, LeftBoard().topLeft(), RightBoard().topLeft());
    Board.Shuffle(program.random());
    dragging_ = false;
    HideBoards();
    const QSize cell(Board.CellWidth(), Board.CellHeight());
    // Only the board's Count() pieces and slots are shown; the rest stay hidden from HideBoards.
    // Each piece is copied from picture_ at its cell origin, so picture_ must already be at the
    // right board's size.
    for (int k = 0; k < Board.Count(); ++k) {
        Slots[k]->setGeometry(QRect(Board.SlotPos(k), cell));
        Slots[k]->show();
        Pieces[k]->setPixmap(QPixmap::fromImage(picture_.copy(QRect(Board.CellOrigin(k), cell))));
        Pieces[k]->resize(cell);
        MovePiece(k);
        Pieces[k]->show();
        Pieces[k]->raise();
    }
    pnlright->raise();
}

void Tfrmptx::MovePiece(int k) {
    Pieces[k]->move(Board.PiecePos(k));
}

bool Tfrmptx::PickUp(int k) {
    // One drag at a time, none while a box is up, and only pieces the board allows. The start
    // position is kept so the board can use it on the drop.
    if (asking_ || dragging_ || !Board.CanPick(k))
        return false;
    dragging_ = true;
    dragStart_ = Board.PiecePos(k);
    return true;
}

void Tfrmptx::DropPiece(int k, QPoint at) {
    if (!dragging_)
        return;
    dragging_ = false;
    // The board decides whether the piece landed. Either way, the widget is moved to the position
    // the board now holds for it.
    const bool placed = Board.Drop(k, at, dragStart_);
    MovePiece(k);
    if (placed)
        PiecePlaced();
}

void Tfrmptx::PiecePlaced() {
    // Nothing happens until the last piece is placed. Then the next picture comes, or, when Game
    // reports the game finished, the child is asked whether to play again.
    if (Board.PiecesLeft() > 0)
        return;
    if (!Game.Finished()) {
        NextPicture();
        return;
    }
    Game.state = PuzzleGame::State::NotPlaying;
    if (Ask(QStringLiteral("[拼图游戏]说明！"),
            QStringLiteral(
                "小朋友，你真聪明，拼图游戏你已经通关了！\n\n你是否要继续玩本游戏呢？\n\n"
                "点击[确定]按钮，可以重新开始游戏！")))
        StartGame();
    else
        Close();
}

bool Tfrmptx::Ask(const QString& caption, const QString& text) {
    // The flag is set before the modal box and cleared after it, so commands and drags that arrive
    // meanwhile are dropped and the stage is told to pause.
    asking_ = true;
    Flashbg->SetVariable(QStringLiteral("txtpause"), QStringLiteral("true"));
    const bool ok = AskOkCancel(program.dialogs(), this, caption, text);
    Flashbg->SetVariable(QStringLiteral("txtpause"), QStringLiteral("false"));
    asking_ = false;
    return ok;
}

void Tfrmptx::Tell(const QString& caption, const QString& text) {
    asking_ = true;
    Flashbg->SetVariable(QStringLiteral("txtpause"), QStringLiteral("true"));
    // A box of its own (not a plain message), so that it holds the countdown
    // and the commands exactly as the questions do.
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, this);
    program.dialogs().ShowModal(box);
    Flashbg->SetVariable(QStringLiteral("txtpause"), QStringLiteral("false"));
    asking_ = false;
}

} // namespace ludora
