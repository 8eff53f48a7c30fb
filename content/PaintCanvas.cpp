/*
 * Implements the painting item for movies. Mouse events, tapAt and dragThrough all go through
 * Press, Move and Release, which map item coordinates into board units and apply the current tool
 * to the DrawingBoard. The board is drawn letter-boxed at PageRect, and ToBoard and BoardScale
 * convert between item and board. While a shape tool drags, only from_ and to_ change and paint
 * shows a dashed preview; the shape goes onto the board at release. Edits that can change the
 * board's history emit historyChanged, so canUndo, canRedo and touched are read again.
 */
#include "content/PaintCanvas.h"

#include "content/MovieServices.h"
#include "platform/DataPaths.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace ludora {
namespace {

// Pictures are drawn at this size before they are printed or outlined, so a
// stamp stays sharp at the largest stamp size.
constexpr int kPictureSide = 512;

// Gives a null image for a blank path, a missing file or an unreadable picture. An SVG is rendered
// onto a transparent side-by-side square. A raster picture is scaled, keeping its aspect ratio,
// until it fits that square.
QImage LoadPicture(const QString& path, int side) {
    if (path.trimmed().isEmpty())
        return {};
    const QString file = ResolveAbsolute(MovieServices::LocalPath(path));
    if (!QFileInfo(file).isFile())
        return {};
    if (file.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer svg(file);
        if (!svg.isValid())
            return {};
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        svg.render(&p);
        return image;
    }
    QImage image(file);
    if (image.isNull())
        return {};
    return image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

PaintCanvas::PaintCanvas(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAntialiasing(true);
}

void PaintCanvas::setTool(const QString& tool) {
    if (tool == tool_)
        return;
    tool_ = tool;
    emit toolChanged();
}

void PaintCanvas::setColor(const QColor& color) {
    if (!color.isValid() || color == color_)
        return;
    color_ = color;
    emit colorChanged();
}

void PaintCanvas::setBrushSize(qreal size) {
    // Brush sizes outside 2 to 120 are clamped, so 200 becomes 120; a size equal to the current
    // one emits nothing.
    size = qBound<qreal>(2, size, 120);
    if (qFuzzyCompare(size, brushSize_))
        return;
    brushSize_ = size;
    emit brushSizeChanged();
}

void PaintCanvas::setStamp(const QString& path) {
    if (path == stamp_)
        return;
    stamp_ = path;
    // The picture is loaded once here, not at each stamp. A path that loads nothing leaves a null
    // image for Stamp.
    stampPicture_ = LoadPicture(path, kPictureSide);
    emit stampChanged();
}

void PaintCanvas::undo() {
    if (board_.Undo()) {
        emit historyChanged();
        update();
    }
}

void PaintCanvas::redo() {
    if (board_.Redo()) {
        emit historyChanged();
        update();
    }
}

void PaintCanvas::clear() {
    board_.Clear();
    emit historyChanged();
    update();
}

bool PaintCanvas::colouringPage(const QString& path) {
    // The outline is fitted 40 board pixels shorter than the board, so a board 600 tall gets a
    // picture at most 560 tall.
    const QImage picture = LoadPicture(path, board_.Size().height() - 40);
    if (picture.isNull())
        return false;
    board_.SetOutline(DrawingBoard::OutlineOf(picture));
    emit historyChanged();
    update();
    return true;
}

QString PaintCanvas::pngBase64() const {
    // The composed picture is written into a memory buffer. Base64 output is plain ASCII, so
    // Latin-1 conversion keeps it unchanged.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    board_.Composed().save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

QRectF PaintCanvas::PageRect() const {
    // Example: an 800 by 600 board in a 400 by 400 item gives a 400 by 300 page at (0, 50).
    const QSizeF page =
        QSizeF(board_.Size()).scaled(QSizeF(width(), height()), Qt::KeepAspectRatio);
    return QRectF((width() - page.width()) / 2, (height() - page.height()) / 2, page.width(),
                  page.height());
}

qreal PaintCanvas::BoardScale() const {
    const QRectF page = PageRect();
    // Board units per item pixel: 2 in the example above. It falls back to 1 when the item has no
    // width yet, which avoids dividing by zero.
    return page.width() > 0 ? board_.Size().width() / page.width() : 1.0;
}

QPointF PaintCanvas::ToBoard(QPointF item) const {
    const QRectF page = PageRect();
    // With the example page, item point (100, 150) maps to (100, 100) times 2, which is (200,
    // 200).
    return (item - page.topLeft()) * BoardScale();
}

bool PaintCanvas::ShapeTool() const {
    return tool_ == QLatin1String("line") || tool_ == QLatin1String("rectangle") ||
           tool_ == QLatin1String("ellipse");
}

void PaintCanvas::Press(QPointF item) {
    const QPointF at = ToBoard(item);
    // The brush size is given in item pixels and converted to board units, so a stroke looks the
    // same on screen whatever the item's size. A stamp is printed at five times that size.
    const qreal size = brushSize_ * BoardScale();
    if (tool_ == QLatin1String("fill")) {
        board_.FloodFill(at.toPoint(), color_);
    } else if (tool_ == QLatin1String("stamp")) {
        board_.Stamp(stampPicture_, at, size * 5);
    } else if (ShapeTool()) {
        dragging_ = true;
        from_ = to_ = at;
        // A shape changes nothing on the board until release, so the history signal and repaint
        // are skipped here.
        return;
    } else {
        board_.BeginStroke(at, color_, size, tool_ == QLatin1String("eraser"));
        dragging_ = true;
    }
    emit historyChanged();
    update();
}

void PaintCanvas::Move(QPointF item) {
    // Only a press that started a drag (brush, eraser or shape) takes moves, so moving after a
    // fill or stamp press does nothing.
    if (!dragging_)
        return;
    if (ShapeTool())
        to_ = ToBoard(item);
    else
        board_.ContinueStroke(ToBoard(item));
    update();
}

void PaintCanvas::Release(QPointF item) {
    if (!dragging_)
        return;
    dragging_ = false;
    if (ShapeTool()) {
        to_ = ToBoard(item);
        const DrawingBoard::Shape shape = tool_ == QLatin1String("line") ? DrawingBoard::Shape::Line
                                          : tool_ == QLatin1String("rectangle")
                                              ? DrawingBoard::Shape::Rectangle
                                              : DrawingBoard::Shape::Ellipse;
        // A tap with a shape tool draws a shape of a sensible size.
        if (QLineF(from_, to_).length() < 4)
            to_ = from_ + QPointF(80, 60);
        board_.DrawShape(shape, from_, to_, color_, brushSize_ * BoardScale());
    } else {
        // The release point is added before the stroke ends, so a stroke's last point is where the
        // pointer let go.
        board_.ContinueStroke(ToBoard(item));
        board_.EndStroke();
    }
    emit historyChanged();
    update();
}

void PaintCanvas::tapAt(qreal x, qreal y) {
    // With a shape tool a tap draws the default 80 by 60 shape, because press and release fall on
    // the same point.
    Press({x, y});
    Release({x, y});
}

void PaintCanvas::dragThrough(const QVariantList& points) {
    if (points.isEmpty())
        return;
    // The first point is pressed and then also passed to Move, along with every later point,
    // before the release at the last point.
    Press(points.first().toPointF());
    for (const QVariant& p : points)
        Move(p.toPointF());
    Release(points.last().toPointF());
}

void PaintCanvas::mousePressEvent(QMouseEvent* event) {
    // Takes keyboard focus for the item, so key input goes to it after a click.
    forceActiveFocus();
    Press(event->position());
    event->accept();
}

void PaintCanvas::mouseMoveEvent(QMouseEvent* event) {
    Move(event->position());
    event->accept();
}

void PaintCanvas::mouseReleaseEvent(QMouseEvent* event) {
    Release(event->position());
    event->accept();
}

void PaintCanvas::paint(QPainter* painter) {
    const QRectF page = PageRect();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(page, board_.Paint());
    // The outline is drawn over the paint layer, so colouring never hides the lines of a colouring
    // page.
    painter->drawImage(page, board_.Outline());
    if (dragging_ && ShapeTool()) {
        // s turns board units back into item pixels. The pen keeps brushSize_ in item pixels,
        // which matches the width DrawShape gets in board units at release.
        const qreal s = 1.0 / BoardScale();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(color_, brushSize_, Qt::DashLine, Qt::RoundCap));
        const QPointF a = page.topLeft() + from_ * s, b = page.topLeft() + to_ * s;
        if (tool_ == QLatin1String("line"))
            painter->drawLine(a, b);
        else if (tool_ == QLatin1String("rectangle"))
            painter->drawRect(QRectF(a, b).normalized());
        else
            painter->drawEllipse(QRectF(a, b).normalized());
    }
}

} // namespace ludora
