#pragma once
// The painting surface a movie places (`PaintCanvas` of LudoraNative 1.0): it
// shows a DrawingBoard letter-boxed in its rectangle and turns presses into the
// chosen tool. The movie picks tools and colours; the picture leaves it only as
// PNG bytes (`pngBase64`) that the window saves: the movie writes no file.
#include "content/DrawingBoard.h"

#include <QQuickPaintedItem>

namespace ludora {

class PaintCanvas : public QQuickPaintedItem {
    Q_OBJECT
    // "brush", "eraser", "fill", "line", "rectangle", "ellipse", "stamp"
    Q_PROPERTY(QString tool READ tool WRITE setTool NOTIFY toolChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal brushSize READ brushSize WRITE setBrushSize NOTIFY brushSizeChanged)
    // A picture path in any form the windows pass; the stamp tool prints it.
    Q_PROPERTY(QString stamp READ stamp WRITE setStamp NOTIFY stampChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY historyChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY historyChanged)
    Q_PROPERTY(bool touched READ touched NOTIFY historyChanged)

public:
    explicit PaintCanvas(QQuickItem* parent = nullptr);

    QString tool() const { return tool_; }
    void setTool(const QString& tool);
    QColor color() const { return color_; }
    void setColor(const QColor& color);
    qreal brushSize() const { return brushSize_; }
    void setBrushSize(qreal size);
    QString stamp() const { return stamp_; }
    void setStamp(const QString& path);
    bool canUndo() const { return board_.CanUndo(); }
    bool canRedo() const { return board_.CanRedo(); }
    bool touched() const { return board_.Touched(); }

    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    Q_INVOKABLE void clear();
    // A colouring page: the outline of the picture at `path`; false when there
    // is no such picture (the page stays as it was).
    Q_INVOKABLE bool colouringPage(const QString& path);
    // The picture as PNG, Base64.
    Q_INVOKABLE QString pngBase64() const;
    // The tool applied at a point of the item (what a tap does), for keys and tests.
    Q_INVOKABLE void tapAt(qreal x, qreal y);
    // A stroke or shape through points of the item, for keys and tests.
    Q_INVOKABLE void dragThrough(const QVariantList& points);

    const DrawingBoard& board() const { return board_; }
    void paint(QPainter* painter) override;

signals:
    void toolChanged();
    void colorChanged();
    void brushSizeChanged();
    void stampChanged();
    void historyChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF PageRect() const;
    QPointF ToBoard(QPointF item) const;
    qreal BoardScale() const;
    void Press(QPointF item);
    void Move(QPointF item);
    void Release(QPointF item);
    bool ShapeTool() const;

    DrawingBoard board_;
    QString tool_ = QStringLiteral("brush");
    QColor color_ = QColor(0xef, 0x47, 0x6f);
    qreal brushSize_ = 12;
    QString stamp_;
    QImage stampPicture_;
    bool dragging_ = false;
    QPointF from_, to_; // a shape being drawn, in board units
};

} // namespace ludora
