#pragma once
// Counting pictures: things to count, each in a place of its own so that none
// hides another, sometimes with other things mixed in, or in a basket, a nest
// or a tree. The things the question asks about are the first group, so the
// number in the picture is right by construction.
#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

namespace ludora::content {

// Bump when the drawing of counting pictures changes, so that they are drawn again.
inline constexpr char kCountingRecipe[] = "counting 2";

struct CountingGroup {
    int count = 0;
    QStringList emoji;  // Twemoji code points, drawn in turn
    QColor tint;        // when valid, the coloured parts of the emoji take its hue
    bool pairs = false; // each thing is a pair (shoes), drawn side by side
};

struct CountingSpec {
    QString scene;               // one of CountingScenes()
    QList<CountingGroup> groups; // the first is the one the question asks about
    int Asked() const { return groups.isEmpty() ? 0 : groups.first().count; }
    // Every Twemoji the picture draws, the scene's included.
    QStringList Emoji() const;
};

struct CountingPlace {
    int group = 0;
    QString emoji;
    QRectF box;
};

QStringList CountingScenes();
bool IsCountingSpec(const QString& text);
// "count:<scene>[;<n>x<emoji>[|<emoji>...][@#RRGGBB][:pairs]]...",
// e.g. "count:tree;8x1f351" or "count:plain;4x1f4a1@#2f6fe0;3x1f4a1".
std::optional<CountingSpec> ParseCountingSpec(const QString& text, QString* error);
// Where each thing is drawn: boxes apart from one another inside the
// picture. Groups are mixed, always the same way for the same spec.
QList<CountingPlace> LayoutCounting(const CountingSpec& spec);
// `svgs` holds the SVG bytes of every code point of spec.Emoji().
// Throws BuildError when one cannot be rendered.
QImage RenderCountingPicture(const CountingSpec& spec, const QHash<QString, QByteArray>& svgs);

} // namespace ludora::content
