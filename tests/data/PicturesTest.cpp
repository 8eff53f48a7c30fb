// Pictures: every kind renders a 640 x 640 picture with a transparent
// background and the subject inside the margin.
#include "tools/content/Pictures.h"
#include "ToolTestSupport.h"

#include <gtest/gtest.h>

namespace ludora::content {
namespace {

struct Coverage {
    int opaque = 0;     // pixels with alpha 255
    int nearColour = 0; // of those, close to the given colour
    QRect box;          // of all visible pixels
};

// The image is converted to ARGB32 so each scan line can be read as QRgb values. The box covers
// every pixel with any alpha, and opaque counts only alpha 255. nearColour counts opaque pixels
// whose summed RGB difference is under 90: against (0x1E,0x88,0xE5), the pixel (0x28,0x80,0xE0)
// differs by 10+8+5=23 and counts. The default colour is invalid, so nearColour stays 0.
Coverage Measure(const QImage& image, QColor colour = {}) {
    Coverage c;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // The bounds start inverted so the first visible pixel sets all four.
    int left = argb.width(), top = argb.height(), right = -1, bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = line[x];
            if (qAlpha(p) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
            if (qAlpha(p) == 255) {
                ++c.opaque;
                if (colour.isValid() && std::abs(qRed(p) - colour.red()) +
                                                std::abs(qGreen(p) - colour.green()) +
                                                std::abs(qBlue(p) - colour.blue()) <
                                            90)
                    ++c.nearColour;
            }
        }
    }
    // If right is still -1, no pixel was visible and box stays a null QRect. Otherwise the
    // two-point QRect includes both corners, so its width is right-left+1.
    if (right >= 0)
        c.box = QRect(QPoint(left, top), QPoint(right, bottom));
    return c;
}

TEST(Pictures, ParsesSpecs) {
    const auto twemoji = ParsePictureSpec(QStringLiteral("twemoji:1f1e8-1f1f3"), nullptr);
    ASSERT_TRUE(twemoji);
    EXPECT_EQ(twemoji->kind, PictureSpec::Kind::Twemoji);
    EXPECT_EQ(twemoji->name, QStringLiteral("1f1e8-1f1f3"));
    const auto color = ParsePictureSpec(QStringLiteral("color:#e53935"), nullptr);
    ASSERT_TRUE(color);
    EXPECT_EQ(color->color, QColor(0xE5, 0x39, 0x35));
    const auto shape = ParsePictureSpec(QStringLiteral("shape:heart:#EC407A"), nullptr);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->name, QStringLiteral("heart"));
    EXPECT_EQ(shape->color, QColor(0xEC, 0x40, 0x7A));
    const auto svg = ParsePictureSpec(QStringLiteral("svg:drawings/a b.svg"), nullptr);
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->name, QStringLiteral("drawings/a b.svg"));

    // Each spec must be refused with a non-empty reason. The list includes an empty spec, kinds
    // with nothing after them, uppercase and suffixed Twemoji codes, a named colour, hex of the
    // wrong length, a shape without a colour, an unlisted shape, non-svg paths and one with a
    // backslash, an unknown kind, and a bare code.
    for (const char* bad : {"", "twemoji:", "twemoji:1F418", "twemoji:1f418.svg", "color:red",
                            "color:#1234567", "shape:star", "shape:star:#12", "shape:blob:#112233",
                            "svg:x.png", "svg:a\\b.svg", "png:x.png", "1f418"}) {
        QString why;
        EXPECT_FALSE(ParsePictureSpec(QString::fromUtf8(bad), &why)) << bad;
        EXPECT_FALSE(why.isEmpty()) << bad;
    }
}

TEST(Pictures, EveryShapeIsFilledInsideTheMargin) {
    const QColor colour(0x1E, 0x88, 0xE5);
    const QStringList names = ShapeNames();
    // These thirteen names must be present; every name ShapeNames returns is then rendered,
    // including any beyond them.
    for (const char* needed :
         {"circle", "oval", "square", "rectangle", "triangle", "star", "heart", "diamond",
          "trapezoid", "pentagon", "hexagon", "semicircle", "crescent"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(needed))) << needed;
    for (const QString& name : names) {
        const QImage image = RenderPicture({PictureSpec::Kind::Shape, name, colour});
        ASSERT_EQ(image.size(), QSize(kPictureSize, kPictureSize)) << name.toStdString();
        const Coverage c = Measure(image, colour);
        // Transparent margin all round, and the shape fills its box.
        EXPECT_GE(c.box.left(), 24) << name.toStdString();
        EXPECT_GE(c.box.top(), 24) << name.toStdString();
        EXPECT_LE(c.box.right(), kPictureSize - 25) << name.toStdString();
        EXPECT_LE(c.box.bottom(), kPictureSize - 25) << name.toStdString();
        // The longer side must span at least 540 of the 592 pixels inside the margins.
        EXPECT_GE(std::max(c.box.width(), c.box.height()), 540) << name.toStdString();
        // More than 40960 pixels, a tenth of the picture, must be opaque and near the colour.
        EXPECT_GT(c.nearColour, kPictureSize * kPictureSize / 10) << name.toStdString();
    }
}

TEST(Pictures, SplashesAreTheirColourAndEachColourHasItsOwn) {
    const QColor red(0xE5, 0x39, 0x35);
    const QImage a = RenderPicture({PictureSpec::Kind::Color, {}, red});
    const Coverage c = Measure(a, red);
    EXPECT_GE(c.box.left(), 24);
    EXPECT_LE(c.box.right(), kPictureSize - 25);
    // More than a sixth of the picture, 68266 pixels, must be opaque and near the colour.
    EXPECT_GT(c.nearColour, kPictureSize * kPictureSize / 6);
    // The same colour always gives the same picture (the cache relies on it);
    // another colour another form.
    EXPECT_EQ(a, RenderPicture({PictureSpec::Kind::Color, {}, red}));
    // Only the bounding boxes of the two splash paths are compared.
    EXPECT_NE(SplashPath(red).boundingRect(), SplashPath(QColor(0x1E, 0x88, 0xE5)).boundingRect());
    // White and black splashes still show an edge.
    for (const QColor extreme : {QColor(Qt::white), QColor(Qt::black)})
        EXPECT_GT(Measure(RenderPicture({PictureSpec::Kind::Color, {}, extreme}), extreme).opaque,
                  kPictureSize * kPictureSize / 6);
}

TEST(Pictures, RendersTwemojiAndRepoSvgs) {
    const QByteArray elephant = testing::ReadAll(
        testing::SourceDir() + QStringLiteral("/third_party/node_modules/@twemoji/svg/1f418.svg"));
    // An empty read means the file is absent; the message says how to fetch it.
    ASSERT_FALSE(elephant.isEmpty()) << "the Twemoji set is missing: run scripts/setup.sh";
    const QByteArray house =
        testing::ReadAll(testing::FixtureDir() + QStringLiteral("/drawings/house.svg"));
    for (const auto& [kind, svg] : {std::pair{PictureSpec::Kind::Twemoji, elephant},
                                    std::pair{PictureSpec::Kind::Svg, house}}) {
        // The SVG bytes are passed in beside the spec rather than read by the renderer.
        const QImage image = RenderPicture({kind, QStringLiteral("x"), {}}, svg);
        ASSERT_EQ(image.size(), QSize(kPictureSize, kPictureSize));
        const Coverage c = Measure(image);
        // These pictures need a wider margin than the shapes: at least 39 transparent pixels on
        // each side. More than a fifth of the picture, 81920 pixels, must be opaque.
        EXPECT_GE(c.box.left(), 39);
        EXPECT_GE(c.box.top(), 39);
        EXPECT_LE(c.box.right(), kPictureSize - 40);
        EXPECT_LE(c.box.bottom(), kPictureSize - 40);
        EXPECT_GT(c.opaque, kPictureSize * kPictureSize / 5);
    }
}

TEST(Pictures, BrokenSvgIsAnError) {
    // An empty buffer, text that is not XML and an unterminated tag must each throw BuildError
    // rather than return an image.
    for (const QByteArray& svg : {QByteArray(), QByteArray("not svg"), QByteArray("<svg")})
        EXPECT_THROW(RenderPicture({PictureSpec::Kind::Svg, QStringLiteral("x.svg"), {}}, svg),
                     BuildError);
}

} // namespace
} // namespace ludora::content
