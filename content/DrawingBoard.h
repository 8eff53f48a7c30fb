#pragma once
// The page of a painting movie: brush strokes, eraser, shapes, stamps and flood
// fill on a bitmap, with undo and redo. A colouring page keeps its outline on a
// layer of its own, above the paint: the eraser and the brush never remove it,
// and a fill stops at its lines. No screen is needed, so every tool is tested
// on its own (PaintCanvas shows it in a movie).
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

#include <vector>

namespace ludora {

class DrawingBoard {
public:
    enum class Shape { Line, Rectangle, Ellipse };

    static constexpr int kUndoDepth = 20;
    static constexpr QSize kDefaultSize{840, 540};

    explicit DrawingBoard(QSize size = kDefaultSize);

    QSize Size() const { return page_.size(); }
    // The picture as it is seen: the paint with the outline over it.
    QImage Composed() const;
    const QImage& Paint() const { return page_; }
    const QImage& Outline() const { return outline_; }
    // False while nothing was drawn on the page since it was last cleared.
    bool Touched() const { return touched_; }

    // Each of these is one step that Undo takes back.
    void Clear();                         // a blank white page, outline gone
    void SetOutline(const QImage& lines); // a clear page with these lines on top (scaled to fit)
    void BeginStroke(QPointF at, const QColor& color, qreal width, bool eraser = false);
    void ContinueStroke(QPointF to);
    void EndStroke();
    void DrawShape(Shape shape, QPointF from, QPointF to, const QColor& color, qreal width);
    void Stamp(const QImage& picture, QPointF centre, qreal size);
    // Fills the area of similar colour around `at` (as seen, outline included).
    // False when nothing changes: outside the page, on a line, or the same colour.
    bool FloodFill(QPoint at, const QColor& color, int tolerance = 48);

    // The outline of a coloured picture (a Twemoji drawn large): dark lines where
    // colours meet, transparent elsewhere; a colouring page to fill in.
    static QImage OutlineOf(const QImage& picture);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    bool Undo();
    bool Redo();

private:
    struct Snapshot {
        QImage page, outline;
        bool touched;
    };
    void Checkpoint();
    Snapshot Now() const { return {page_, outline_, touched_}; }
    void Restore(const Snapshot& s);

    QImage page_;    // opaque paint
    QImage outline_; // transparent but for the colouring page's lines
    bool touched_ = false;
    bool stroking_ = false;
    QPointF last_;
    QColor strokeColor_;
    qreal strokeWidth_ = 1;
    bool erasing_ = false;
    std::vector<Snapshot> undo_, redo_;
};

} // namespace ludora
