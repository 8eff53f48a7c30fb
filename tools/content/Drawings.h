#pragma once
// Pictures drawn from a description, so that what a question asks about is
// true of its picture by construction, and the content check can work the
// right answer out of the same description:
//   quantity:<kind>:<colour>=<amount>,...   two to four things compared
//   puzzle:<kind>;...                      an observation puzzle (Puzzles.h)
#include <QImage>
#include <QList>
#include <QString>

#include <optional>

namespace ludora::content {

struct QuantityItem {
    QString colour; // a name out of QuantityColours()
    int amount;     // 1..10
};

struct QuantityDrawing {
    // "count" (balloons), "size" (balls), "length" (pencils), "height"
    // (flowers), "weight" (boxes on springs) or "water" (cups).
    QString kind;
    QList<QuantityItem> items; // left to right (top to bottom for lengths)
};

QStringList QuantityKinds();
QStringList QuantityColours();
// What a child calls the things of a kind and a colour: "气球", "红".
QString QuantityNoun(const QString& kind);
QString ColourWord(const QString& colour);

std::optional<QuantityDrawing> ParseQuantity(const QString& text, QString* error);

// Part of every drawn picture's cache key: bump it when the drawing code
// changes what it draws, so that the drawings are made again.
inline constexpr char kDrawingRecipe[] = "drawing 3";

// Whether `text` (after "drawn:") describes a drawing; `error` says why not.
bool CheckDrawing(const QString& text, QString* error);
// The drawing, 640 x 640 on a light background. Throws BuildError for a text
// CheckDrawing refuses.
QImage RenderDrawing(const QString& text);

} // namespace ludora::content
