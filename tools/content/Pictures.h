#pragma once
// Pictures of content entries: Twemoji and repo SVGs rendered, colour splashes
// and shapes drawn by code. All 640 x 640 with a transparent background.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QStringList>

#include <optional>

namespace ludora::content {

constexpr int kPictureSize = 640;

struct PictureSpec {
    enum class Kind { Twemoji, Color, Shape, Svg, Drawing };
    Kind kind = Kind::Color;
    QString name; // codepoints, shape name, SVG path (relative to the table) or drawing
    QColor color;
};

// "twemoji:1f418", "color:#RRGGBB", "shape:star:#RRGGBB", "svg:pics/x.svg",
// "drawn:<drawing>" (tools/content/Drawings.h).
std::optional<PictureSpec> ParsePictureSpec(const QString& text, QString* error);

QStringList ShapeNames();
// The outline of a shape, fitted into the picture with its margin.
QPainterPath ShapePath(const QString& name);
// The splash outline of a colour; the colour seeds its form, so each colour
// has its own, always the same.
QPainterPath SplashPath(QColor color);

// Draws the picture. Twemoji and SVG pictures take the SVG document's bytes.
// Throws BuildError when the SVG cannot be rendered.
QImage RenderPicture(const PictureSpec& spec, const QByteArray& svg = {});

} // namespace ludora::content
