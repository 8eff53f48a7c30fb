#pragma once
// What the drawn pictures share: the light card they lie on, the lettered
// badges that name the choices, and plain text in the program's face.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace ludora::content {

// A 640 x 640 picture on a soft paper card; the painter draws antialiased.
QImage DrawingCard();
// A round badge with the letter "A".."D" of choice `index`, centred at `at`.
void DrawLetterBadge(QPainter& p, QPointF at, int index, double radius = 24);
// Bold text centred on `at`.
void DrawCentredText(QPainter& p, QPointF at, const QString& text, int pixelSize,
                     QColor color = QColor(59, 42, 26));
// A filled outline with a darker edge, as the shapes of the pictures are drawn.
void FillOutlined(QPainter& p, const QPainterPath& path, QColor fill, double edge = 4);

} // namespace ludora::content
