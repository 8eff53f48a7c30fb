/*
 * Keeps two images of one size: opaque paint in page_ and a transparent outline_ layer that
 * Composed draws over it. Every editing call first ends any open stroke, then Checkpoint copies
 * both images and the touched flag onto the undo stack before any pixel changes, so one Undo
 * returns to the state before that call. A stroke checkpoints only in BeginStroke, so its later
 * ContinueStroke segments go back together. Only SetOutline and Clear change the outline layer;
 * FloodFill chooses its area from the composed picture but writes only to page_.
 */
#include "content/DrawingBoard.h"

#include <QPainter>
#include <QPainterPath>

#include <cstdlib>

namespace ludora {
namespace {

constexpr QRgb kWhite = 0xffffffff;

// Sum of absolute red, green and blue differences, alpha ignored: (10,20,30) against (0,0,0) gives
// 60, outside a tolerance of 48; a tolerance of 0 means an exact match.
bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b)) <=
           tolerance;
}

} // namespace

DrawingBoard::DrawingBoard(QSize size)
    : page_(size.isValid() && !size.isEmpty() ? size : kDefaultSize, QImage::Format_RGB32),
      outline_(page_.size(), QImage::Format_ARGB32_Premultiplied) {
    page_.fill(kWhite);
    outline_.fill(Qt::transparent);
}

QImage DrawingBoard::Composed() const {
    QImage out = page_.convertToFormat(QImage::Format_RGB32);
    QPainter p(&out);
    p.drawImage(0, 0, outline_);
    return out;
}

void DrawingBoard::Checkpoint() {
    undo_.push_back(Now());
    // The 21st snapshot pushes out the oldest, leaving kUndoDepth (20).
    if (undo_.size() > static_cast<size_t>(kUndoDepth))
        undo_.erase(undo_.begin());
    // Any new step drops the redo history.
    redo_.clear();
}

void DrawingBoard::Restore(const Snapshot& s) {
    page_ = s.page;
    outline_ = s.outline;
    touched_ = s.touched;
}

bool DrawingBoard::Undo() {
    // Refused between BeginStroke and EndStroke; the current state goes onto the other stack
    // first, so Redo can come back to it.
    if (undo_.empty() || stroking_)
        return false;
    redo_.push_back(Now());
    Restore(undo_.back());
    undo_.pop_back();
    return true;
}

bool DrawingBoard::Redo() {
    if (redo_.empty() || stroking_)
        return false;
    undo_.push_back(Now());
    Restore(redo_.back());
    redo_.pop_back();
    return true;
}

void DrawingBoard::Clear() {
    EndStroke();
    Checkpoint();
    page_.fill(kWhite);
    outline_.fill(Qt::transparent);
    touched_ = false;
}

void DrawingBoard::SetOutline(const QImage& lines) {
    EndStroke();
    Checkpoint();
    page_.fill(kWhite);
    outline_.fill(Qt::transparent);
    touched_ = false;
    // A null picture still leaves a blank page as one undoable step.
    if (lines.isNull())
        return;
    // Kept in proportion and centred: 420x420 into 840x540 becomes 540x540 drawn at x 150, y 0.
    const QImage scaled = lines.scaled(page_.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter p(&outline_);
    p.drawImage((page_.width() - scaled.width()) / 2, (page_.height() - scaled.height()) / 2,
                scaled);
}

void DrawingBoard::BeginStroke(QPointF at, const QColor& color, qreal width, bool eraser) {
    EndStroke();
    Checkpoint();
    stroking_ = true;
    last_ = at;
    // The eraser paints white on page_ only, so the outline layer survives it; the width is held
    // between 1 and 200.
    strokeColor_ = eraser ? QColor(Qt::white) : color;
    strokeWidth_ = qBound<qreal>(1, width, 200);
    erasing_ = eraser;
    // A tap leaves a dot.
    QPainter p(&page_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(strokeColor_);
    p.drawEllipse(at, strokeWidth_ / 2, strokeWidth_ / 2);
    // Erasing never sets touched_, nor clears it.
    touched_ = touched_ || !erasing_;
}

void DrawingBoard::ContinueStroke(QPointF to) {
    if (!stroking_)
        return;
    QPainter p(&page_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(strokeColor_, strokeWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(last_, to);
    // Each segment starts where the last one ended, and round caps hide the joins.
    last_ = to;
}

void DrawingBoard::EndStroke() {
    stroking_ = false;
}

void DrawingBoard::DrawShape(Shape shape, QPointF from, QPointF to, const QColor& color,
                             qreal width) {
    EndStroke();
    Checkpoint();
    QPainter p(&page_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(color, qBound<qreal>(1, width, 200), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Normalised so that a drag in any direction gives the same box; the line alone uses the raw
    // end points.
    const QRectF box = QRectF(from, to).normalized();
    switch (shape) {
    case Shape::Line:
        p.drawLine(from, to);
        break;
    case Shape::Rectangle:
        p.drawRoundedRect(box, 6, 6);
        break;
    case Shape::Ellipse:
        p.drawEllipse(box);
        break;
    }
    touched_ = true;
}

void DrawingBoard::Stamp(const QImage& picture, QPointF centre, qreal size) {
    // A null picture or a size of zero or less changes nothing and records no undo step.
    if (picture.isNull() || size <= 0)
        return;
    EndStroke();
    Checkpoint();
    QPainter p(&page_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // A 200x100 picture at size 80 fits as 80x40, centred on centre.
    const QSizeF fit = QSizeF(picture.size()).scaled(QSizeF(size, size), Qt::KeepAspectRatio);
    p.drawImage(QRectF(centre.x() - fit.width() / 2, centre.y() - fit.height() / 2, fit.width(),
                       fit.height()),
                picture);
    touched_ = true;
}

bool DrawingBoard::FloodFill(QPoint at, const QColor& color, int tolerance) {
    if (!page_.rect().contains(at) || !color.isValid())
        return false;
    // Lines of the colouring page are walls.
    if (qAlpha(outline_.pixel(at)) > 96)
        return false;
    // The area is chosen on this copy taken before filling, so pixels painted during the fill do
    // not change the test; done keeps each pixel from being visited twice.
    const QImage seen = Composed();
    const QRgb target = seen.pixel(at);
    const QRgb fill = color.rgb() | 0xff000000;
    // Clicking an area already of exactly the fill colour returns before Checkpoint, so no undo
    // step is recorded.
    if (Near(target, fill, 0))
        return false;

    EndStroke();
    Checkpoint();
    const int w = page_.width(), h = page_.height();
    // One byte per pixel: 840x540 needs 453600 bytes.
    std::vector<unsigned char> done(static_cast<size_t>(w) * h, 0);
    auto inside = [&](int x, int y) {
        const size_t i = static_cast<size_t>(y) * w + x;
        if (done[i])
            return false;
        if (qAlpha(outline_.pixel(x, y)) > 96)
            return false;
        return Near(seen.pixel(x, y), target, tolerance);
    };
    // Scanline fill with an explicit stack: no recursion, whatever the size.
    std::vector<QPoint> stack{at};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        int x = p.x();
        const int y = p.y();
        if (!inside(x, y))
            continue;
        // Walk left to the start of the run, then fill it rightwards.
        while (x > 0 && inside(x - 1, y))
            --x;
        bool upOpen = false, downOpen = false;
        for (; x < w && inside(x, y); ++x) {
            done[static_cast<size_t>(y) * w + x] = 1;
            page_.setPixel(x, y, fill);
            // One seed is pushed per open span above and below, not per pixel: upOpen and downOpen
            // remember whether the span was already seeded.
            if (y > 0) {
                const bool open = inside(x, y - 1);
                if (open && !upOpen)
                    stack.emplace_back(x, y - 1);
                upOpen = open;
            }
            if (y + 1 < h) {
                const bool open = inside(x, y + 1);
                if (open && !downOpen)
                    stack.emplace_back(x, y + 1);
                downOpen = open;
            }
        }
    }
    touched_ = true;
    return true;
}

QImage DrawingBoard::OutlineOf(const QImage& picture) {
    // Converted so that pixel() returns non-premultiplied colour.
    const QImage src = picture.convertToFormat(QImage::Format_ARGB32);
    QImage lines(src.size(), QImage::Format_ARGB32_Premultiplied);
    lines.fill(Qt::transparent);
    const int w = src.width(), h = src.height();
    // Where a colour meets a clearly different one (or the background), a line.
    auto differs = [&](QRgb a, QRgb b) {
        // Alpha above 128 counts as picture: picture beside background is always an edge, two
        // background pixels never are.
        const bool ia = qAlpha(a) > 128, ib = qAlpha(b) > 128;
        if (ia != ib)
            return true;
        return ia && !Near(a, b, 120);
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb here = src.pixel(x, y);
            // Each pixel is compared with its right and lower neighbour only, so every pair is
            // tested once.
            const bool edge = (x + 1 < w && differs(here, src.pixel(x + 1, y))) ||
                              (y + 1 < h && differs(here, src.pixel(x, y + 1)));
            if (!edge)
                continue;
            // Two pixels thick, so a fill cannot leak through a diagonal gap.
            for (int dy = 0; dy < 2 && y + dy < h; ++dy)
                for (int dx = 0; dx < 2 && x + dx < w; ++dx)
                    lines.setPixel(x + dx, y + dy, 0xff3b2a1a);
        }
    }
    return lines;
}

} // namespace ludora
