/*
 * Draws counting pictures. A text spec "count:<scene>;<group>;..." is parsed into a scene and
 * groups of emoji, laid out on a grid inside the scene's region, and painted over the scene's
 * background into a square image of kPictureSize. The mixing of groups and the jitter of places
 * come from a generator seeded by the spec, so a spec gives the same picture on every build.
 * Rendering needs the SVG text of every code from CountingSpec::Emoji() in svgs; a missing or
 * unusable one throws BuildError.
 */
#include "tools/content/CountingPicture.h"

#include "tools/content/Pictures.h"
#include "tools/content/SourceText.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace ludora::content {
namespace {

constexpr double kLargestThing = 240; // one apple should not fill the picture
constexpr double kFill = 0.8;         // of its place; the rest keeps things apart
// The limit on the sum of all group counts, checked by ParseCountingSpec.
constexpr int kMostThings = 40;

// emojiBox is where the background emoji is painted; region is the box the layout centres the
// things in.
struct Scene {
    QString name;
    QString emoji; // drawn behind the things, or empty
    QRectF emojiBox;
    QRectF region; // where the things go
};

// Coordinates are picture pixels. Scenes without an emoji either stay empty (plain) or are painted
// by DrawTree or DrawGrass, chosen by name in RenderCountingPicture.
const QList<Scene>& Scenes() {
    static const QList<Scene> scenes{
        {QStringLiteral("plain"), {}, {}, QRectF(40, 40, 560, 560)},
        {QStringLiteral("basket"), QStringLiteral("1f9fa"), QRectF(60, 120, 520, 480),
         QRectF(150, 110, 340, 170)},
        {QStringLiteral("nest"), QStringLiteral("1fab9"), QRectF(60, 220, 520, 400),
         QRectF(140, 120, 360, 230)},
        {QStringLiteral("plate"), QStringLiteral("1f37d"), QRectF(60, 60, 520, 520),
         QRectF(200, 200, 240, 240)},
        {QStringLiteral("tree"), {}, {}, QRectF(120, 70, 400, 280)},
        {QStringLiteral("baretree"), {}, {}, QRectF(120, 70, 400, 280)},
        {QStringLiteral("grass"), {}, {}, QRectF(60, 250, 520, 340)},
    };
    return scenes;
}

// Returns a pointer into the static list, valid for the program's life, or nullptr for an unknown
// name.
const Scene* FindScene(const QString& name) {
    for (const Scene& scene : Scenes())
        if (scene.name == name)
            return &scene;
    return nullptr;
}

// A seed fixed by the picture's description, so it is drawn the same on every build.
quint32 SeedOf(const CountingSpec& spec) {
    // A byte-wise xor-and-multiply hash over the scene name and, for each group, its count, its
    // emoji joined with '|' and the tint's name, so a change to any of these gives another layout.
    quint32 h = 2166136261u;
    auto mix = [&](const QByteArray& bytes) {
        for (char c : bytes)
            h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    };
    mix(spec.scene.toUtf8());
    for (const CountingGroup& g : spec.groups)
        mix(QByteArray::number(g.count) + g.emoji.join(u'|').toUtf8() + g.tint.name().toUtf8());
    return h;
}

// Turns the colour of the emoji (its most common saturated hue, and hues near
// it) to the tint's hue; greys and outlines stay as they are.
void Tint(QImage& image, QColor tint) {
    // Converted to non-premultiplied ARGB32 so that pixelColor returns straight colours whose
    // saturation and value are not dimmed by alpha.
    image = image.convertToFormat(QImage::Format_ARGB32);
    // There are 36 bins of ten degrees each. Only fairly opaque, saturated pixels with a defined
    // hue vote; achromatic pixels report hue -1.
    QList<int> bins(36, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() > 128 && c.hsvSaturationF() > 0.3f && c.hsvHue() >= 0)
                ++bins[c.hsvHue() / 10];
        }
    // If no pixel voted, every bin is 0 and max_element picks the first, so the main hue is 5.
    // Most votes at hues 120 to 129 give bin 12 and a main hue of 125.
    const int main = static_cast<int>(std::max_element(bins.begin(), bins.end()) - bins.begin());
    const int mainHue = main * 10 + 5;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 0 || c.hsvSaturationF() <= 0.3f || c.hsvHue() < 0)
                continue;
            const int away = std::abs(c.hsvHue() - mainHue);
            // The hue distance is taken round the circle. With a main hue of 5, a pixel at hue 350
            // is 345 apart one way but 15 the other, so it is tinted. Beyond 40 degrees a pixel
            // keeps its colour.
            if (std::min(away, 360 - away) > 40)
                continue;
            // Takes the tint's hue, keeps the pixel's saturation and alpha, and caps the
            // brightness at the tint's value plus 40, so a dark tint also darkens light areas.
            QColor t = QColor::fromHsv(tint.hsvHue(), c.hsvSaturation(),
                                       std::min(c.value(), tint.value() + 40), c.alpha());
            image.setPixelColor(x, y, t);
        }
}

void DrawEmoji(QPainter& p, const QString& code, const QHash<QString, QByteArray>& svgs,
               const QRectF& box, QColor tint, bool mirrored = false) {
    // An unknown code gives an empty byte array and so an invalid renderer, which throws like a
    // broken SVG.
    QSvgRenderer renderer(svgs.value(code));
    if (!renderer.isValid() || renderer.defaultSize().isEmpty())
        throw BuildError(QStringLiteral("Twemoji \"%1\" is not a usable SVG").arg(code));
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    // Rendered into an image of its own, the size of the box rounded up, so that tinting and
    // mirroring touch only this emoji. KeepAspectRatio centres a non-square emoji inside it.
    const QSize size(static_cast<int>(std::ceil(box.width())),
                     static_cast<int>(std::ceil(box.height())));
    QImage one(size, QImage::Format_ARGB32_Premultiplied);
    one.fill(Qt::transparent);
    {
        QPainter q(&one);
        q.setRenderHint(QPainter::Antialiasing);
        renderer.render(&q, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    if (tint.isValid())
        Tint(one, tint);
    if (mirrored)
        one = one.mirrored(true, false);
    // The image is drawn unscaled at the box's corner, so rounding can let up to one pixel spill
    // past the box.
    p.drawImage(box.topLeft(), one);
}

// Uses fixed picture coordinates. The ground ellipse is painted first so that the trunk stands on
// it. A leafy tree gets a crown of one ellipse united with five bumps, outlined once after
// simplified() merges them.
void DrawTree(QPainter& p, bool leafy) {
    const QColor bark(0x8d, 0x55, 0x24);
    p.setBrush(QColor(0x9c, 0xcc, 0x65));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(320, 604), 210, 30);
    QPainterPath trunk;
    trunk.moveTo(282, 606);
    trunk.cubicTo(300, 520, 296, 420, 292, 330);
    trunk.lineTo(348, 330);
    trunk.cubicTo(344, 420, 340, 520, 358, 606);
    trunk.closeSubpath();
    p.setBrush(bark);
    p.setPen(QPen(bark.darker(140), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(trunk);
    if (leafy) {
        QPainterPath crown;
        crown.addEllipse(QPointF(320, 220), 250, 170);
        for (const QPointF& c : {QPointF(130, 250), QPointF(510, 250), QPointF(230, 110),
                                 QPointF(410, 110), QPointF(320, 80)}) {
            QPainterPath bump;
            bump.addEllipse(c, 105, 95);
            crown = crown.united(bump);
        }
        p.setBrush(QColor(0x7c, 0xc4, 0x52));
        p.setPen(QPen(QColor(0x4e, 0x8a, 0x2e), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(crown.simplified());
        return;
    }
    // Bare branches: a tree in winter, with no leaf on it.
    const struct {
        QPointF from, to;
        double width;
    } branches[] = {
        {{320, 430}, {170, 250}, 30}, {{320, 390}, {480, 220}, 30}, {{320, 340}, {260, 130}, 26},
        {{320, 340}, {390, 110}, 26}, {{170, 250}, {100, 190}, 18}, {{170, 250}, {190, 150}, 16},
        {{480, 220}, {560, 170}, 18}, {{480, 220}, {460, 120}, 16}, {{320, 340}, {320, 300}, 40},
    };
    for (const auto& b : branches) {
        p.setPen(QPen(bark, b.width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(b.from, b.to);
    }
}

void DrawGrass(QPainter& p) {
    QPainterPath hill;
    // The hill is a large ellipse reaching below the picture, and only its part inside the picture
    // square is painted.
    hill.addEllipse(QPointF(320, 900), 640, 680);
    QPainterPath picture;
    picture.addRect(0, 0, kPictureSize, kPictureSize);
    const QColor green(0x9c, 0xcc, 0x65);
    p.setBrush(green);
    p.setPen(QPen(green.darker(130), 8));
    p.drawPath(hill.intersected(picture));
    p.setPen(QPen(green.darker(150), 6, Qt::SolidLine, Qt::RoundCap));
    // Nine tufts at x = 60, 124, ... 572. Their heights vary with i % 3 and i % 2 so they do not
    // stand in a line: i=0 at y 290, i=1 at 440, i=2 at 510, i=3 at 330.
    for (int i = 0; i < 9; ++i) {
        const double x = 60 + i * 64;
        const double y = 290 + (i % 3) * 110 + (i % 2) * 40;
        p.drawLine(QPointF(x, y), QPointF(x - 10, y - 30));
        p.drawLine(QPointF(x, y), QPointF(x + 8, y - 34));
    }
}

} // namespace

QStringList CountingScenes() {
    QStringList names;
    for (const Scene& scene : Scenes())
        names.append(scene.name);
    return names;
}

// The background emoji comes first, then each group's codes in order of appearance, without
// duplicates; this is the set svgs must hold.
QStringList CountingSpec::Emoji() const {
    QStringList codes;
    if (const Scene* s = FindScene(scene); s && !s->emoji.isEmpty())
        codes.append(s->emoji);
    for (const CountingGroup& g : groups)
        for (const QString& code : g.emoji)
            if (!codes.contains(code))
                codes.append(code);
    return codes;
}

bool IsCountingSpec(const QString& text) {
    return text.startsWith(QStringLiteral("count:"));
}

// "count:plain;3xab|cd@#112233;2xef" gives the scene plain, a group of three alternating ab and cd
// tinted #112233, and a group of two ef. A spec with only a scene has no groups and is accepted.
std::optional<CountingSpec> ParseCountingSpec(const QString& text, QString* error) {
    static const QRegularExpression group(QStringLiteral(
        "^(\\d{1,2})x([0-9a-f]{2,6}(?:-[0-9a-f]{2,6})*(?:\\|[0-9a-f]{2,6}(?:-[0-9a-f]{2,6})*)*)"
        "(?:@(#[0-9A-Fa-f]{6}))?(:pairs)?$"));
    auto fail = [&](const QString& why) -> std::optional<CountingSpec> {
        if (error)
            *error = QStringLiteral("\"%1\": %2").arg(text, why);
        return std::nullopt;
    };
    if (!IsCountingSpec(text))
        return fail(QStringLiteral("a counting picture starts with count:"));
    // mid(6) drops "count:". The first ';'-separated part is the scene, and each later part is one
    // group.
    const QStringList parts = text.mid(6).split(u';');
    CountingSpec spec;
    spec.scene = parts.first();
    if (!FindScene(spec.scene))
        return fail(QStringLiteral("the scene is one of %1").arg(CountingScenes().join(u' ')));
    int total = 0;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        // The pattern is anchored, so an empty part from a doubled or trailing ';' fails. Counts
        // have at most two digits, and 0 is allowed but adds nothing.
        const QRegularExpressionMatch m = group.match(parts[i]);
        if (!m.hasMatch())
            return fail(QStringLiteral("\"%1\" is not <n>x<emoji>[|<emoji>...][@#RRGGBB][:pairs]")
                            .arg(parts[i]));
        CountingGroup g;
        g.count = m.captured(1).toInt();
        g.emoji = m.captured(2).split(u'|');
        if (m.hasCaptured(3))
            g.tint = QColor(m.captured(3));
        g.pairs = m.hasCaptured(4);
        total += g.count;
        spec.groups.append(g);
    }
    if (total > kMostThings)
        return fail(QStringLiteral("more than %1 things are too many to count").arg(kMostThings));
    // All groups must agree on pairs, because LayoutCounting takes one cell shape from the first
    // group for every thing.
    for (const CountingGroup& g : spec.groups)
        if (g.pairs != spec.groups.first().pairs)
            return fail(QStringLiteral("pairs and single things do not mix"));
    return spec;
}

// Each group contributes count things, cycling through its emoji alternatives: 3xab|cd gives ab,
// cd, ab.
QList<CountingPlace> LayoutCounting(const CountingSpec& spec) {
    QList<CountingPlace> things;
    for (int g = 0; g < spec.groups.size(); ++g) {
        const CountingGroup& group = spec.groups[g];
        for (int i = 0; i < group.count; ++i)
            things.append({g, group.emoji.at(i % group.emoji.size()), {}});
    }
    const Scene* scene = FindScene(spec.scene);
    // With no things, or an unknown scene, the things are returned without boxes.
    if (things.isEmpty() || !scene)
        return things;
    QRandomGenerator random(SeedOf(spec));
    // A single group is left in order, and several groups are shuffled so they mix. The shuffle
    // draws from the same seeded generator before the jitter does, so both are repeatable.
    if (spec.groups.size() > 1)
        std::shuffle(things.begin(), things.end(), random);

    const double aspect = spec.groups.first().pairs ? 2.0 : 1.0;
    const QRectF region = scene->region;
    const int n = static_cast<int>(things.size());
    int cols = 1;
    double side = 0;
    // Tries every column count and keeps the one giving the largest side, with ties keeping fewer
    // columns. For 5 things in 560x560: 1 column gives 112, 2 give min(280, 186.7) and 3 give
    // min(186.7, 280). So 2 columns of side 186.7 win, using 3 rows.
    for (int c = 1; c <= n; ++c) {
        const int r = (n + c - 1) / c;
        const double s = std::min(region.width() / (c * aspect), region.height() / r);
        if (s > side + 1e-9) {
            side = s;
            cols = c;
        }
    }
    // The cap shrinks the cells, but the grid stays centred in the region.
    side = std::min(side, kLargestThing);
    const int rows = (n + cols - 1) / cols;
    const QSizeF cell(side * aspect, side);
    const QSizeF box(cell.width() * kFill, cell.height() * kFill);
    const QSizeF slack = cell - box;
    for (int i = 0; i < n; ++i) {
        const int row = i / cols;
        // The last row holds the remainder and is centred on its own: with 5 things in 2 columns,
        // the third row has one thing in the middle.
        const int inRow = row == rows - 1 ? n - row * cols : cols;
        const double left = region.center().x() - inRow * cell.width() / 2;
        const double top = region.center().y() - rows * cell.height() / 2;
        // A little play inside its place, so the things do not stand in ranks.
        const QPointF play((random.generateDouble() - 0.5) * 0.8 * slack.width(),
                           (random.generateDouble() - 0.5) * 0.8 * slack.height());
        // The jitter is at most 40 percent of the slack each way, so two neighbours moving toward
        // each other close at most 0.16 of a cell against a 0.2 gap and never overlap.
        QRectF place(QPointF(0, 0), box);
        place.moveCenter(
            QPointF(left + (i % cols + 0.5) * cell.width(), top + (row + 0.5) * cell.height()) +
            play);
        things[i].box = place;
    }
    return things;
}

// The background is painted first so that every thing lands over it. A pair's box is twice as wide
// as high, so each of its halves is square.
QImage RenderCountingPicture(const CountingSpec& spec, const QHash<QString, QByteArray>& svgs) {
    QImage image(kPictureSize, kPictureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const Scene* scene = FindScene(spec.scene);
    // Thrown for an unknown scene, for which LayoutCounting would return the things without
    // places.
    if (!scene)
        throw BuildError(QStringLiteral("no scene \"%1\"").arg(spec.scene));
    if (!scene->emoji.isEmpty())
        DrawEmoji(p, scene->emoji, svgs, scene->emojiBox, {});
    else if (scene->name == u"tree" || scene->name == u"baretree")
        DrawTree(p, scene->name == u"tree");
    else if (scene->name == u"grass")
        DrawGrass(p);
    for (const CountingPlace& place : LayoutCounting(spec)) {
        const CountingGroup& group = spec.groups[place.group];
        if (!group.pairs) {
            DrawEmoji(p, place.emoji, svgs, place.box, group.tint);
            continue;
        }
        // A pair: the left one mirrored, both pointing outwards.
        const QRectF& b = place.box;
        DrawEmoji(p, place.emoji, svgs, QRectF(b.left(), b.top(), b.width() / 2, b.height()),
                  group.tint, true);
        DrawEmoji(p, place.emoji, svgs, QRectF(b.center().x(), b.top(), b.width() / 2, b.height()),
                  group.tint);
    }
    return image;
}

} // namespace ludora::content
