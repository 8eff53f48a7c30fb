/*
 * Turns picture spec strings into square transparent images kPictureSize pixels wide.
 * ParsePictureSpec splits the text at the first ':' into a kind and its argument and validates
 * them; RenderPicture then draws by kind: a colour becomes a splash shape, a shape comes from
 * ShapePath, a drawing goes to RenderDrawing, and twemoji and SVG kinds are rendered from SVG
 * bytes the caller passes in. Splash and shape outlines are built in their own coordinates, then
 * Fit scales and centres them and PaintFilled fills, lights and outlines them.
 */
#include "tools/content/Pictures.h"
#include "tools/content/Drawings.h"
#include "tools/content/SourceText.h"

#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cmath>
#include <numbers>

namespace ludora::content {
namespace {

constexpr double kMargin = 44;    // around drawn shapes, inside the outline
constexpr double kSvgMargin = 40; // around rendered emoji and SVGs
// Pen width of the outline; the pen straddles the path, so half of it lies outside the shape,
// within kMargin.
constexpr double kOutline = 12;

// Corners on the unit circle at equal steps from startDegrees; Qt's y axis points down, so -90
// puts the first corner at the top, e.g. a triangle at -90, 30 and 150 degrees.
QPolygonF RegularPolygon(int sides, double startDegrees) {
    QPolygonF polygon;
    for (int i = 0; i < sides; ++i) {
        const double a = (startDegrees + 360.0 * i / sides) * std::numbers::pi / 180.0;
        polygon << QPointF(std::cos(a), std::sin(a));
    }
    return polygon;
}

// closeSubpath joins the last corner back to the first so the outline has no gap.
QPainterPath Closed(const QPolygonF& polygon) {
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

// Scales and centres a path into the picture, keeping its proportions.
QPainterPath Fit(const QPainterPath& path, double margin) {
    const QRectF box = path.boundingRect();
    const double room = kPictureSize - 2 * margin;
    // The longer side sets the scale so both sides fit; e.g. a 2 by 1.2 rectangle fills the room
    // across and is centred top to bottom.
    const double scale = room / std::max(box.width(), box.height());
    QTransform t;
    t.translate(kPictureSize / 2.0, kPictureSize / 2.0);
    t.scale(scale, scale);
    // Transforms apply to points in reverse order of these calls: the box centre moves to the
    // origin, is scaled, then moves to the picture centre.
    t.translate(-box.center().x(), -box.center().y());
    return t.map(path);
}

QColor OutlineOf(QColor color) {
    // A darker shade of the fill; near-black fills get a soft grey edge instead.
    return color.lightness() < 40 ? QColor(90, 90, 90) : color.darker(145);
}

void PaintFilled(QImage& image, const QPainterPath& path, QColor color) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, color);
    // A gentle light from the top left makes flat shapes friendlier.
    const QRectF box = path.boundingRect();
    // The highlight is centred 32% across and 28% down the box with a radius of 55% of its longer
    // side, white at alpha 60 fading to clear, painted over the fill.
    QRadialGradient light(box.left() + box.width() * 0.32, box.top() + box.height() * 0.28,
                          std::max(box.width(), box.height()) * 0.55);
    light.setColorAt(0, QColor(255, 255, 255, 60));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(path, light);
    // The outline is drawn last so it lies on top of both fill and highlight.
    p.setPen(QPen(OutlineOf(color), kOutline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

QImage Transparent() {
    QImage image(kPictureSize, kPictureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

// Every name here has a branch in ShapePath; ParsePictureSpec accepts only these names.
QStringList ShapeNames() {
    return {
        QStringLiteral("circle"),        QStringLiteral("oval"),       QStringLiteral("square"),
        QStringLiteral("rectangle"),     QStringLiteral("triangle"),   QStringLiteral("star"),
        QStringLiteral("heart"),         QStringLiteral("diamond"),    QStringLiteral("trapezoid"),
        QStringLiteral("parallelogram"), QStringLiteral("pentagon"),   QStringLiteral("hexagon"),
        QStringLiteral("octagon"),       QStringLiteral("semicircle"), QStringLiteral("crescent")};
}

std::optional<PictureSpec> ParsePictureSpec(const QString& text, QString* error) {
    // The static expressions are compiled once; code points must be lower-case hex, as the error
    // message tells the user.
    static const QRegularExpression codepoints(QStringLiteral("^[0-9a-f]{2,6}(-[0-9a-f]{2,6})*$"));
    static const QRegularExpression hexColor(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    auto fail = [&](const QString& why) -> std::optional<PictureSpec> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // With no ':' the index is -1, left(-1) returns the whole text, so kind is all of it and rest
    // is empty, which no branch accepts.
    const qsizetype colon = text.indexOf(u':');
    const QString kind = text.left(colon);
    const QString rest = colon < 0 ? QString() : text.mid(colon + 1);
    PictureSpec spec;
    if (kind == u"twemoji") {
        if (!codepoints.match(rest).hasMatch())
            return fail(QStringLiteral("\"%1\": twemoji needs lower-case hex code points "
                                       "joined by '-', e.g. twemoji:1f418")
                            .arg(text));
        spec.kind = PictureSpec::Kind::Twemoji;
        spec.name = rest;
    } else if (kind == u"color") {
        if (!hexColor.match(rest).hasMatch())
            return fail(QStringLiteral("\"%1\": color needs #RRGGBB").arg(text));
        spec.kind = PictureSpec::Kind::Color;
        spec.color = QColor(rest);
    } else if (kind == u"shape") {
        // Example: "shape:star:#ffcc00" gives "star" and "#ffcc00"; one more ':' makes three parts
        // and fails.
        const QStringList parts = rest.split(u':');
        if (parts.size() != 2 || !ShapeNames().contains(parts[0]))
            return fail(QStringLiteral("\"%1\": shape needs shape:<name>:#RRGGBB with a name "
                                       "out of %2")
                            .arg(text, ShapeNames().join(u' ')));
        if (!hexColor.match(parts[1]).hasMatch())
            return fail(QStringLiteral("\"%1\": shape needs a colour #RRGGBB").arg(text));
        spec.kind = PictureSpec::Kind::Shape;
        spec.name = parts[0];
        spec.color = QColor(parts[1]);
    } else if (kind == u"svg") {
        // Only the ".svg" ending and the absence of backslashes are checked; the file itself is
        // not opened here.
        if (!rest.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) || rest.contains(u'\\'))
            return fail(QStringLiteral("\"%1\": svg needs a path to an .svg file relative to "
                                       "the table, with '/'")
                            .arg(text));
        spec.kind = PictureSpec::Kind::Svg;
        spec.name = rest;
    } else if (kind == u"drawn") {
        QString why;
        // CheckDrawing's reason is shown after the whole spec text.
        if (!CheckDrawing(rest, &why))
            return fail(QStringLiteral("\"%1\": %2").arg(text, why));
        spec.kind = PictureSpec::Kind::Drawing;
        spec.name = rest;
    } else {
        return fail(
            QStringLiteral("\"%1\" is not a picture (twemoji:, color:, shape:, svg: or drawn:)")
                .arg(text));
    }
    return spec;
}

// Each shape is built about the origin in its own units (near 1 for most, the heart curve's own
// scale, 300 for the crescent); Fit makes the units irrelevant. An unknown name returns an empty
// path without fitting.
QPainterPath ShapePath(const QString& name) {
    QPainterPath path;
    if (name == u"circle") {
        path.addEllipse(QPointF(0, 0), 1, 1);
    } else if (name == u"oval") {
        path.addEllipse(QPointF(0, 0), 1, 0.66);
    } else if (name == u"square") {
        path.addRoundedRect(QRectF(-1, -1, 2, 2), 0.06, 0.06);
    } else if (name == u"rectangle") {
        path.addRoundedRect(QRectF(-1, -0.6, 2, 1.2), 0.06, 0.06);
    } else if (name == u"triangle") {
        path = Closed(RegularPolygon(3, -90));
    } else if (name == u"star") {
        QPolygonF star;
        // Ten points every 36 degrees from the top, alternating radius 1 and 0.45, give five outer
        // tips.
        for (int i = 0; i < 10; ++i) {
            const double a = (-90 + 36.0 * i) * std::numbers::pi / 180.0;
            const double r = i % 2 == 0 ? 1.0 : 0.45;
            star << QPointF(r * std::cos(a), r * std::sin(a));
        }
        path = Closed(star);
    } else if (name == u"heart") {
        QPolygonF heart;
        for (int i = 0; i < 240; ++i) {
            // The heart curve is sampled at 240 points; y is negated because Qt's y axis points
            // down, so the curve's lowest point (y -17 at t = pi) becomes the bottom tip.
            const double t = 2 * std::numbers::pi * i / 240;
            const double s = std::sin(t);
            heart << QPointF(16 * s * s * s, -(13 * std::cos(t) - 5 * std::cos(2 * t) -
                                               2 * std::cos(3 * t) - std::cos(4 * t)));
        }
        path = Closed(heart);
    } else if (name == u"diamond") {
        path = Closed(QPolygonF{{0, -1}, {0.72, 0}, {0, 1}, {-0.72, 0}});
    } else if (name == u"trapezoid") {
        path = Closed(QPolygonF{{-0.55, -0.7}, {0.55, -0.7}, {1, 0.7}, {-1, 0.7}});
    } else if (name == u"parallelogram") {
        path = Closed(QPolygonF{{-0.55, -0.6}, {1, -0.6}, {0.55, 0.6}, {-1, 0.6}});
    } else if (name == u"pentagon") {
        path = Closed(RegularPolygon(5, -90));
    } else if (name == u"hexagon") {
        path = Closed(RegularPolygon(6, 0));
    } else if (name == u"octagon") {
        path = Closed(RegularPolygon(8, 22.5));
    } else if (name == u"semicircle") {
        path.moveTo(1, 0);
        // Angles run counter-clockwise on screen, so the arc from 0 to 180 degrees passes over the
        // top and the flat side is at the bottom.
        path.arcTo(QRectF(-1, -1, 2, 2), 0, 180);
        path.closeSubpath();
    } else if (name == u"crescent") {
        // Boolean operations flatten curves for pixel sizes: work at that scale.
        QPainterPath disk;
        disk.addEllipse(QPointF(0, 0), 300, 300);
        QPainterPath bite;
        // The bite is a smaller disc shifted right and up, so what remains of the disk is the
        // crescent on its left.
        bite.addEllipse(QPointF(135, -30), 240, 240);
        path = disk.subtracted(bite);
    } else {
        return {};
    }
    return Fit(path, kMargin);
}

QPainterPath SplashPath(QColor color) {
    // The seed comes from the colour's 24 RGB bits, so a given colour always gives the same
    // splash.
    QRandomGenerator random(static_cast<quint32>(color.rgb() & 0xFFFFFF) * 2654435761u + 17u);
    auto uniform = [&](double a, double b) { return a + (b - a) * random.generateDouble(); };
    // The body: a wobbly disc with splatter arms, as paint lands.
    struct Arm {
        double angle, width, length;
    };
    QList<Arm> arms;
    // bounded(3) returns 0 to 2, so there are 7 to 9 arms.
    const int armCount = 7 + int(random.bounded(3));
    for (int i = 0; i < armCount; ++i)
        arms.append({2 * std::numbers::pi * (i + uniform(-0.25, 0.25)) / armCount,
                     uniform(0.10, 0.18), uniform(0.15, 0.42)});
    double wobble[4][2];
    for (auto& w : wobble) {
        w[0] = uniform(0.015, 0.04);
        w[1] = uniform(0, 2 * std::numbers::pi);
    }
    // The edge radius at angle a is 0.72 plus four small sine waves with 3 to 6 bumps per turn,
    // plus one bump per arm.
    auto radius = [&](double a) {
        double r = 0.72;
        for (int k = 0; k < 4; ++k)
            r += wobble[k][0] * std::sin((k + 3) * a + wobble[k][1]);
        for (const Arm& arm : arms) {
            // remainder wraps the difference into -pi..pi so an arm near angle 0 also lifts angles
            // near 2pi; one arm width away d is 1 and the arm adds length times e^-1, about 0.37
            // of its length.
            const double d = std::remainder(a - arm.angle, 2 * std::numbers::pi) / arm.width;
            r += arm.length * std::exp(-d * d);
        }
        return r;
    };
    // Boolean operations flatten curves for pixel sizes: work at that scale.
    constexpr double kScale = 300;
    auto at = [&](double a, double d) {
        return QPointF(kScale * d * std::cos(a), kScale * d * std::sin(a));
    };
    QPolygonF body;
    // 720 samples, one every half degree, keep the wobbly edge smooth.
    constexpr int kSteps = 720;
    for (int i = 0; i < kSteps; ++i) {
        const double a = 2 * std::numbers::pi * i / kSteps;
        body << at(a, radius(a));
    }
    QPainterPath path = Closed(body);
    // A round drop at the end of each longer arm, and a few flung further.
    for (const Arm& arm : arms) {
        // Only arms of length 0.25 or more get a drop at their tip.
        if (arm.length < 0.25)
            continue;
        // The drop sits just inside the arm's tip with a radius of three quarters of the arm
        // width, so it merges with the body.
        const double d = radius(arm.angle) - 0.02;
        const double r = arm.width * 0.75;
        QPainterPath drop;
        drop.addEllipse(at(arm.angle, d), kScale * r, kScale * r);
        path = path.united(drop);
    }
    // Five drops, one in each fifth of the circle, placed 0.12 to 0.25 beyond the edge with radius
    // at most 0.075, so they stay apart from the body.
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * std::numbers::pi * (i + uniform(0.1, 0.9)) / 5;
        const double d = radius(a) + uniform(0.12, 0.25);
        const double r = uniform(0.035, 0.075);
        QPainterPath drop;
        drop.addEllipse(at(a, d), kScale * r, kScale * r);
        path = path.united(drop);
    }
    // simplified merges the overlapping subpaths left by the unions into a single outline before
    // fitting.
    return Fit(path.simplified(), kMargin);
}

QImage RenderPicture(const PictureSpec& spec, const QByteArray& svg) {
    QImage image = Transparent();
    switch (spec.kind) {
    case PictureSpec::Kind::Color:
        PaintFilled(image, SplashPath(spec.color), spec.color);
        break;
    case PictureSpec::Kind::Shape:
        PaintFilled(image, ShapePath(spec.name), spec.color);
        break;
    case PictureSpec::Kind::Drawing:
        // A drawing replaces the transparent image outright with what RenderDrawing returns.
        image = RenderDrawing(spec.name);
        break;
    case PictureSpec::Kind::Twemoji:
    case PictureSpec::Kind::Svg: {
        QSvgRenderer renderer(svg);
        // An unreadable SVG or one without a size throws rather than giving a blank picture.
        if (!renderer.isValid() || renderer.defaultSize().isEmpty())
            throw BuildError(QStringLiteral("\"%1\" is not a usable SVG").arg(spec.name));
        // Keeping the aspect ratio centres a non-square SVG in the square inside kSvgMargin
        // instead of stretching it.
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&p, QRectF(kSvgMargin, kSvgMargin, kPictureSize - 2 * kSvgMargin,
                                   kPictureSize - 2 * kSvgMargin));
        break;
    }
    }
    return image;
}

} // namespace ludora::content
