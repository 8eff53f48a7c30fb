/*
 * Checks drawing descriptions and renders "quantity:" pictures in which each thing's amount sets a
 * visible size, so the comparison a question asks about holds in the picture. ParseQuantity
 * accepts a known kind followed by two to four colour=amount items. CheckDrawing only validates a
 * text by its prefix, "puzzle:" texts going to ParsePuzzle. RenderDrawing parses again, throws
 * BuildError on a refused text, hands puzzles to RenderPuzzle, draws lengths as stacked pencil
 * rows and the other kinds side by side in equal columns, each with a lettered badge below it.
 */
#include "tools/content/Drawings.h"
#include "tools/content/DrawingKit.h"
#include "tools/content/Puzzles.h"
#include "tools/content/SourceText.h"

#include <QHash>
#include <QPainterPath>
#include <QRegularExpression>

#include <cmath>
#include <numbers>

namespace ludora::content {
namespace {

// A colour name as descriptions write it, its Chinese word for question text, and the RGB value it
// is drawn in.
struct Colour {
    const char* name;
    const char16_t* word;
    QRgb rgb;
};
// The order here is the order QuantityColours() lists the names.
const Colour kColours[] = {
    {"red", u"红", 0xE53935},    {"blue", u"蓝", 0x1E88E5},   {"green", u"绿", 0x43A047},
    {"yellow", u"黄", 0xFDD835}, {"purple", u"紫", 0x8E24AA}, {"orange", u"橙", 0xFB8C00},
    {"pink", u"粉", 0xEC407A},
};

// Unknown names draw grey; ParseQuantity only lets listed names through.
QColor ColourOf(const QString& name) {
    for (const Colour& c : kColours)
        if (name == QLatin1String(c.name))
            return QColor(c.rgb);
    return Qt::gray;
}

constexpr double kSize = 640;

// Four places across the picture, each with room for one thing.
double ColumnCentre(int index, int count) {
    // Columns share the width equally: with three things the centres are at 106.7, 320 and 533.3.
    return kSize * (index + 0.5) / count;
}

// Amount 5 gives rows 0, 0, 1, 1, 2, the fifth balloon centred alone at y 310; amount 10 puts the
// top row at y 150, its balloons reaching up to y 116. Strings run from each balloon's bottom to a
// knot on the floor line.
void Balloons(QPainter& p, double cx, const QuantityItem& item) {
    // Two balloons a row, from the bottom up, tied to strings that meet below.
    const QColor colour = ColourOf(item.colour);
    const QPointF knot(cx, 560);
    for (int i = 0; i < item.amount; ++i) {
        const int row = i / 2;
        const bool alone = item.amount % 2 == 1 && i == item.amount - 1;
        const double x = alone ? cx : cx + (i % 2 == 0 ? -32 : 32);
        const double y = 470 - row * 80;
        p.setPen(QPen(QColor(120, 120, 120), 2));
        p.drawLine(QPointF(x, y + 34), knot);
        QPainterPath balloon;
        balloon.addEllipse(QPointF(x, y), 28, 34);
        FillOutlined(p, balloon, colour, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawEllipse(QPointF(x - 9, y - 12), 7, 10);
    }
}

void Ball(QPainter& p, double cx, const QuantityItem& item) {
    // The radius grows with the amount, from 19.6 at 1 to 70 at 10; the centre sits r above y 560
    // so every ball rests on the floor.
    const double r = 14 + 5.6 * item.amount;
    QPainterPath ball;
    ball.addEllipse(QPointF(cx, 560 - r), r, r);
    FillOutlined(p, ball, ColourOf(item.colour), 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QPointF(cx - r * 0.35, 560 - r * 1.4), r * 0.22, r * 0.16);
}

// The length runs from 124 at amount 1 to 520 at amount 10, so the tip ends at x 620 at most,
// inside the 640 picture. The 26 px eraser and the 56 px point are fixed, so only the coloured
// body grows.
void Pencil(QPainter& p, double y, const QuantityItem& item) {
    // Every pencil starts at the same left edge, so the lengths line up.
    const double left = 100, length = 80 + 44 * item.amount, h = 44;
    const double tip = 56;
    QPainterPath eraser;
    eraser.addRoundedRect(QRectF(left, y - h / 2, 26, h), 8, 8);
    FillOutlined(p, eraser, QColor(244, 143, 177), 3);
    QPainterPath body;
    body.addRect(QRectF(left + 26, y - h / 2, length - 26 - tip, h));
    FillOutlined(p, body, ColourOf(item.colour), 3);
    QPainterPath wood;
    const double start = left + length - tip;
    wood.moveTo(start, y - h / 2);
    wood.lineTo(left + length, y);
    wood.lineTo(start, y + h / 2);
    wood.closeSubpath();
    FillOutlined(p, wood, QColor(240, 200, 140), 3);
    QPainterPath lead;
    lead.moveTo(left + length - tip * 0.35, y - h * 0.175);
    lead.lineTo(left + length, y);
    lead.lineTo(left + length - tip * 0.35, y + h * 0.175);
    lead.closeSubpath();
    FillOutlined(p, lead, QColor(60, 60, 60), 2);
}

// The stem rises 70 + 40 × amount from the floor: 110 at amount 1, 470 at amount 10, putting the
// flower's centre at y 90 with petals reaching about 51 above it.
void Flower(QPainter& p, double cx, const QuantityItem& item) {
    const double ground = 560, top = ground - (70 + 40 * item.amount);
    p.setPen(QPen(QColor(67, 160, 71), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx, ground), QPointF(cx, top));
    QPainterPath leaf;
    leaf.addEllipse(QPointF(cx + 18, ground - 40), 18, 8);
    FillOutlined(p, leaf, QColor(102, 187, 106), 2);
    const QColor colour = ColourOf(item.colour);
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * std::numbers::pi * i / 5 - std::numbers::pi / 2;
        QPainterPath petal;
        petal.addEllipse(QPointF(cx + 22 * std::cos(a), top + 22 * std::sin(a)), 17, 17);
        FillOutlined(p, petal, colour, 2);
    }
    QPainterPath heart;
    heart.addEllipse(QPointF(cx, top), 13, 13);
    // Yellow petals get an orange centre so the centre stays visible against them.
    FillOutlined(p, heart, item.colour == u"yellow" ? QColor(255, 143, 0) : QColor(255, 213, 79),
                 2);
}

// The spring length is 40 + 26 × amount, 300 at amount 10, so the box's bottom edge reaches at
// most y 492.
void SpringBox(QPainter& p, double cx, const QuantityItem& item) {
    // The heavier the box, the further its spring stretches; the weight is
    // written on it too.
    const double hook = 96, spring = 40 + 26 * item.amount;
    QPainterPath coil;
    coil.moveTo(cx, hook);
    const int turns = 10;
    // Ten zigzag points alternate 16 px left and right at half-step heights, then the coil returns
    // to the centre line where the box hangs.
    for (int i = 1; i <= turns; ++i)
        coil.lineTo(cx + (i % 2 == 0 ? -16 : 16), hook + spring * (i - 0.5) / turns);
    coil.lineTo(cx, hook + spring);
    p.setPen(QPen(QColor(110, 110, 110), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(coil);
    QPainterPath box;
    box.addRoundedRect(QRectF(cx - 56, hook + spring, 112, 96), 10, 10);
    FillOutlined(p, box, ColourOf(item.colour), 4);
    DrawCentredText(p, QPointF(cx, hook + spring + 48), QStringLiteral("%1千克").arg(item.amount),
                    28, item.colour == u"yellow" ? QColor(59, 42, 26) : QColor(Qt::white));
}

void Cup(QPainter& p, double cx, const QuantityItem& item) {
    const QRectF glass(cx - 60, 200, 100, 360);
    // Dividing by 10.5 rather than 10 keeps a full amount of 10 at about 343 of the 360 px height,
    // below the rim; amount 1 fills about 34 px.
    const double level = glass.height() * item.amount / 10.5;
    QPainterPath water;
    water.addRect(QRectF(glass.left(), glass.bottom() - level, glass.width(), level));
    p.fillPath(water, QColor(100, 181, 246, 200));
    const QColor colour = ColourOf(item.colour);
    p.setPen(QPen(colour.darker(120), 10));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree; -90 to +90 draws the right half of the ellipse as
    // a handle. The glass sits 60 px left and 40 px right of the centre so glass and handle
    // together stay centred in the column.
    p.drawArc(QRectF(glass.right() - 16, glass.center().y() - 42, 48, 84), -90 * 16, 180 * 16);
    p.setPen(QPen(colour.darker(130), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(glass.topLeft(), glass.bottomLeft());
    p.drawLine(glass.bottomLeft(), glass.bottomRight());
    p.drawLine(glass.bottomRight(), glass.topRight());
    p.setPen(QPen(colour, 10, Qt::SolidLine, Qt::RoundCap));
    // The rim is drawn last, in the full colour, over the ends of the side walls.
    p.drawLine(glass.topLeft(), glass.topRight());
}

} // namespace

// The same list validates a kind and is printed in the error message.
QStringList QuantityKinds() {
    return {QStringLiteral("count"),  QStringLiteral("size"),   QStringLiteral("length"),
            QStringLiteral("height"), QStringLiteral("weight"), QStringLiteral("water")};
}

QStringList QuantityColours() {
    QStringList names;
    for (const Colour& c : kColours)
        names.append(QLatin1String(c.name));
    return names;
}

QString QuantityNoun(const QString& kind) {
    static const QHash<QString, QString> nouns{{QStringLiteral("count"), QStringLiteral("气球")},
                                               {QStringLiteral("size"), QStringLiteral("球")},
                                               {QStringLiteral("length"), QStringLiteral("铅笔")},
                                               {QStringLiteral("height"), QStringLiteral("花")},
                                               {QStringLiteral("weight"), QStringLiteral("箱子")},
                                               {QStringLiteral("water"), QStringLiteral("杯子")}};
    // A kind not in the table gives an empty string.
    return nouns.value(kind);
}

QString ColourWord(const QString& colour) {
    for (const Colour& c : kColours)
        if (colour == QLatin1String(c.name))
            return QString::fromUtf16(c.word);
    // An unknown colour gives an empty string.
    return {};
}

std::optional<QuantityDrawing> ParseQuantity(const QString& text, QString* error) {
    auto fail = [&](const QString& why) -> std::optional<QuantityDrawing> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // With no colon, left() returns the whole text; the colon < 0 test refuses that case anyway.
    const qsizetype colon = text.indexOf(u':');
    QuantityDrawing drawing;
    drawing.kind = text.left(colon);
    if (colon < 0 || !QuantityKinds().contains(drawing.kind))
        return fail(
            QStringLiteral("a quantity needs a kind out of %1").arg(QuantityKinds().join(u' ')));
    // Parts are not trimmed, so "red=3, blue=4" fails on its space. "red=0" matches the pattern
    // but fails the range test, and three-digit amounts do not match.
    static const QRegularExpression itemForm(QStringLiteral("^([a-z]+)=([0-9]{1,2})$"));
    for (const QString& part : text.mid(colon + 1).split(u',')) {
        const QRegularExpressionMatch m = itemForm.match(part);
        const int amount = m.hasMatch() ? m.captured(2).toInt() : 0;
        if (!m.hasMatch() || !QuantityColours().contains(m.captured(1)) || amount < 1 ||
            amount > 10)
            return fail(QStringLiteral("\"%1\" is not <colour>=<1..10> with a colour out of %2")
                            .arg(part, QuantityColours().join(u' ')));
        drawing.items.append({m.captured(1), amount});
    }
    // Bad items are reported before the item count, since the count is only checked after every
    // part parses.
    if (drawing.items.size() < 2 || drawing.items.size() > 4)
        return fail(QStringLiteral("a quantity compares two to four things"));
    return drawing;
}

bool CheckDrawing(const QString& text, QString* error) {
    // The offsets 9 and 7 are the lengths of "quantity:" and "puzzle:", so the parsers see only
    // what follows the prefix.
    if (text.startsWith(QStringLiteral("quantity:")))
        return ParseQuantity(text.mid(9), error).has_value();
    if (text.startsWith(QStringLiteral("puzzle:")))
        return ParsePuzzle(text.mid(7), error).has_value();
    if (error)
        *error = QStringLiteral("a drawing is quantity:... or puzzle:...");
    return false;
}

QImage RenderDrawing(const QString& text) {
    QString why;
    if (text.startsWith(QStringLiteral("puzzle:"))) {
        const std::optional<Puzzle> puzzle = ParsePuzzle(text.mid(7), &why);
        if (!puzzle)
            throw BuildError(QStringLiteral("\"%1\" is not a drawing: %2").arg(text, why));
        return RenderPuzzle(*puzzle);
    }
    // A text with neither prefix parses to nothing and so also throws.
    const std::optional<QuantityDrawing> drawing = text.startsWith(QStringLiteral("quantity:"))
                                                       ? ParseQuantity(text.mid(9), &why)
                                                       : std::nullopt;
    if (!drawing)
        throw BuildError(QStringLiteral("\"%1\" is not a drawing: %2").arg(text, why));
    QImage image = DrawingCard();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const int n = static_cast<int>(drawing->items.size());
    const QString& kind = drawing->kind;
    // Pencils stack top to bottom in equal rows, each with its badge at x 50, left of where every
    // pencil starts (x 100).
    if (kind == u"length") {
        for (int i = 0; i < n; ++i) {
            const double y = kSize * (i + 0.5) / n;
            Pencil(p, y, drawing->items[i]);
            DrawLetterBadge(p, QPointF(50, y), i);
        }
        return image;
    }
    // Boxes hang from a beam at y 84..98 that the springs' hook (y 96) lies on; every other kind
    // stands on a floor strip at y 560.
    if (kind != u"weight") {
        // The floor they all stand on.
        p.fillRect(QRectF(0, 560, kSize, 12), QColor(215, 204, 186));
    } else {
        p.fillRect(QRectF(20, 84, kSize - 40, 14), QColor(141, 110, 99));
    }
    for (int i = 0; i < n; ++i) {
        const double cx = ColumnCentre(i, n);
        const QuantityItem& item = drawing->items[i];
        // Any kind that reaches the else branch is drawn as a cup; ParseQuantity lets only "water"
        // get there.
        if (kind == u"count")
            Balloons(p, cx, item);
        else if (kind == u"size")
            Ball(p, cx, item);
        else if (kind == u"height")
            Flower(p, cx, item);
        else if (kind == u"weight")
            SpringBox(p, cx, item);
        else
            Cup(p, cx, item);
        // Badges sit at y 606, below the floor strip.
        DrawLetterBadge(p, QPointF(cx, 606), i);
    }
    return image;
}

} // namespace ludora::content
