/*
 * Helpers shared by the drawn pictures: a blank paper card, bold centred text, lettered round
 * badges and filled shapes with a darker outline. Each helper that draws saves and restores the
 * painter, so the caller's pen, brush and font are unchanged afterwards.
 */
#include "tools/content/DrawingKit.h"

#include <QFont>
#include <QPainterPath>

namespace ludora::content {
namespace {
const QColor kInk(59, 42, 26);
const QColor kBadges[] = {QColor(255, 159, 28), QColor(6, 170, 130), QColor(17, 138, 178),
                          QColor(239, 71, 111)};
} // namespace

QImage DrawingCard() {
    QImage image(640, 640, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(255, 253, 246));
    return image;
}

void DrawCentredText(QPainter& p, QPointF at, const QString& text, int pixelSize, QColor color) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.save();
    p.setFont(font);
    p.setPen(color);
    // The box is 800 px wide and two text heights tall, centred on `at`, so Qt::AlignCenter
    // centres the text on that point both ways.
    const QRectF box(at.x() - 400, at.y() - pixelSize, 800, 2.0 * pixelSize);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

void DrawLetterBadge(QPainter& p, QPointF at, int index, double radius) {
    p.save();
    p.setPen(QPen(Qt::white, 3));
    // Colours repeat every four badges, while the letter keeps counting: index 4 gives "E" in the
    // colour of "A".
    p.setBrush(kBadges[index % 4]);
    p.drawEllipse(at, radius, radius);
    p.restore();
    DrawCentredText(p, at, QString(QChar(u'A' + index)), int(radius * 1.2), Qt::white);
}

void FillOutlined(QPainter& p, const QPainterPath& path, QColor fill, double edge) {
    p.save();
    // darker() of a near-black fill stays near-black, so very dark fills (lightness under 40) get
    // a grey edge to keep their outline visible.
    p.setPen(QPen(fill.lightness() < 40 ? QColor(90, 90, 90) : fill.darker(150), edge,
                  Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

} // namespace ludora::content
