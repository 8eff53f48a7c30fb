// The counting pictures of learn numbers: every picture a counting question can
// name is in the built Data/, its table row carries the sentence the program
// reads with it, and it shows exactly the number of things that sentence asks
// about, each where nothing hides it, in the colour the sentence names.
#include "ToolTestSupport.h"
#include "activities/maths/U_Pub_Chuti.h"
#include "tools/content/ContentTable.h"
#include "tools/content/CountingPicture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace ludora::content {
namespace {

using testing::GeneratedData;
using testing::SourceDir;

struct Picture {
    int n = 0;
    int k = 0;
    QString name; // without ".png"
};

// Every picture the counting questions can ask for: n 0..9 with five
// variants, 10..18 with one.
QList<Picture> AllPictures() {
    QList<Picture> all;
    for (int n = 0; n <= 18; ++n)
        for (int k = 0; k < (n <= 9 ? 5 : 1); ++k)
            all.append({n, k, NumberQuestions::CountingPicture(n, k).chopped(4)});
    return all;
}

enum class Hue { Other, Blue, Yellow };

// The colour most of a thing's strongly coloured pixels have.
Hue HueOf(const QImage& image, const QRectF& box) {
    int blue = 0, yellow = 0;
    const QRect r = box.toRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 200 || c.hsvSaturationF() < 0.4f)
                continue;
            const int h = c.hsvHue();
            blue += h >= 190 && h <= 250;
            yellow += h >= 35 && h <= 65;
        }
    if (blue == 0 && yellow == 0)
        return Hue::Other;
    return blue > yellow ? Hue::Blue : Hue::Yellow;
}

// Whether the middle of a box has something drawn in it.
bool Drawn(const QImage& image, const QRectF& box) {
    QRectF middle(0, 0, box.width() / 2, box.height() / 2);
    middle.moveCenter(box.center());
    const QRect r = middle.toRect().intersected(image.rect());
    int opaque = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            opaque += image.pixelColor(x, y).alpha() > 200;
    return opaque * 4 > r.width() * r.height();
}

class CountingPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        SourceErrors errors;
        const QString path = SourceDir() + QStringLiteral("/activities/maths/tables/xueshu.tsv");
        table_ = new std::optional<ContentTable>(LoadContentTable(path, path, errors));
    }
    static void TearDownTestSuite() { delete table_; }
    static const TableRow* Row(const QString& name) {
        for (const TableRow& row : (*table_)->rows)
            if ((*table_)->Value(row, QStringLiteral("Name")) == name)
                return &row;
        return nullptr;
    }
    static std::optional<ContentTable>* table_;
};

std::optional<ContentTable>* CountingPictures::table_ = nullptr;

TEST_F(CountingPictures, EachRowCarriesTheSentenceTheProgramReadsWithIt) {
    ASSERT_TRUE(table_->has_value());
    for (const Picture& p : AllPictures()) {
        const TableRow* row = Row(p.name);
        ASSERT_NE(row, nullptr) << p.name.toStdString();
        EXPECT_EQ(
            (*table_)->Value(*row, QStringLiteral("Sentence")),
            NumberQuestions::CountingQuestions().value(NumberQuestions::CountingSentence(p.n, p.k)))
            << p.name.toStdString();
    }
}

TEST_F(CountingPictures, EachShowsExactlyTheThingsItsSentenceAsksAbout) {
    ASSERT_TRUE(table_->has_value());
    for (const Picture& p : AllPictures()) {
        SCOPED_TRACE(p.name.toStdString());
        const TableRow* row = Row(p.name);
        ASSERT_NE(row, nullptr);
        const QString sentence = (*table_)->Value(*row, QStringLiteral("Sentence"));
        QString why;
        const auto spec =
            ParseCountingSpec((*table_)->Value(*row, QStringLiteral("@picture")), &why);
        ASSERT_TRUE(spec.has_value()) << why.toStdString();

        const QImage image(GeneratedData() + QStringLiteral("/picture/xueshu/") + p.name +
                           QStringLiteral(".png"));
        ASSERT_EQ(image.size(), QSize(640, 640));

        const QList<CountingPlace> places = LayoutCounting(*spec);
        int asked = 0, blue = 0, yellow = 0;
        for (qsizetype i = 0; i < places.size(); ++i) {
            const QRectF& box = places[i].box;
            EXPECT_TRUE(QRectF(0, 0, 640, 640).contains(box)) << i;
            EXPECT_TRUE(Drawn(image, box)) << "nothing drawn at thing " << i;
            for (qsizetype j = 0; j < i; ++j)
                EXPECT_FALSE(box.intersects(places[j].box)) << i << " covers " << j;
            asked += places[i].group == 0;
            const Hue hue = HueOf(image, box);
            blue += hue == Hue::Blue;
            yellow += hue == Hue::Yellow;
        }
        EXPECT_EQ(asked, p.n);
        // Where the sentence names a colour, the things of that colour are the
        // ones counted, and others are there to tell apart.
        if (sentence.contains(QStringLiteral("蓝色"))) {
            EXPECT_EQ(blue, p.n);
            EXPECT_GT(yellow, 0);
        }
        if (sentence.contains(QStringLiteral("黄色"))) {
            EXPECT_EQ(yellow, p.n);
            EXPECT_GT(blue, 0);
        }
        // Shoes come in pairs: one pair is one thing to count.
        if (sentence.contains(QStringLiteral("双"))) {
            EXPECT_TRUE(spec->groups.value(0).pairs);
        }
    }
}

TEST(CountingPictureSpec, ReadsScenesGroupsTintsAndPairs) {
    QString why;
    const auto bulbs =
        ParseCountingSpec(QStringLiteral("count:plain;4x1f4a1@#2f6fe0;3x1f4a1"), &why);
    ASSERT_TRUE(bulbs.has_value()) << why.toStdString();
    EXPECT_EQ(bulbs->Asked(), 4);
    ASSERT_EQ(bulbs->groups.size(), 2);
    EXPECT_EQ(bulbs->groups[0].tint, QColor(QStringLiteral("#2f6fe0")));
    EXPECT_FALSE(bulbs->groups[1].tint.isValid());
    EXPECT_EQ(bulbs->Emoji(), QStringList{QStringLiteral("1f4a1")});

    const auto basket = ParseCountingSpec(QStringLiteral("count:basket"), &why);
    ASSERT_TRUE(basket.has_value());
    EXPECT_EQ(basket->Asked(), 0);
    EXPECT_EQ(basket->Emoji(), QStringList{QStringLiteral("1f9fa")});
    EXPECT_TRUE(LayoutCounting(*basket).isEmpty());

    const auto shoes = ParseCountingSpec(QStringLiteral("count:plain;18x1f45f:pairs"), &why);
    ASSERT_TRUE(shoes.has_value());
    EXPECT_TRUE(shoes->groups[0].pairs);
    // A pair's place is twice as wide as it is high.
    const QList<CountingPlace> places = LayoutCounting(*shoes);
    ASSERT_FALSE(places.isEmpty());
    EXPECT_DOUBLE_EQ(places[0].box.width(), 2 * places[0].box.height());

    const auto mixed = ParseCountingSpec(QStringLiteral("count:tree;3x1f34e|1f350"), &why);
    ASSERT_TRUE(mixed.has_value());
    const QList<CountingPlace> fruit = LayoutCounting(*mixed);
    ASSERT_EQ(fruit.size(), 3);
    EXPECT_EQ(fruit[0].emoji, QStringLiteral("1f34e"));
    EXPECT_EQ(fruit[1].emoji, QStringLiteral("1f350"));
    EXPECT_EQ(fruit[2].emoji, QStringLiteral("1f34e"));
}

TEST(CountingPictureSpec, RefusesWhatItCannotDraw) {
    for (const char* bad : {
             "count:",                            // no scene
             "count:garden;3x1f34e",              // unknown scene
             "count:plain;3",                     // no emoji
             "count:plain;x1f34e",                // no number
             "count:plain;-3x1f34e",              // negative
             "count:plain;3x1F34E",               // code points are lower case
             "count:plain;3x1f34e@blue",          // a tint is #RRGGBB
             "count:plain;3x1f34e:pair",          // misspelt
             "count:plain;3x../x",                // a path
             "count:plain;30x1f34e;11x1f350",     // too many to count
             "count:plain;2x1f45f:pairs;2x1f34e", // pairs mixed with single things
             "twemoji:1f34e",
         }) {
        QString why;
        EXPECT_FALSE(ParseCountingSpec(QString::fromUtf8(bad), &why).has_value()) << bad;
        if (QByteArray(bad).startsWith("count")) {
            EXPECT_FALSE(why.isEmpty()) << bad;
        }
    }
}

TEST(CountingPictureSpec, ThingsStayApartInEveryScene) {
    for (const QString& scene : CountingScenes()) {
        // Scenes with a basket, a nest or a tree hold a few things; only the
        // plain picture is given as many as forty.
        for (int n : scene == u"plain" ? QList<int>{1, 2, 7, 18, 40} : QList<int>{1, 2, 7, 18}) {
            QString why;
            const auto spec =
                ParseCountingSpec(QStringLiteral("count:%1;%2x1f34e").arg(scene).arg(n), &why);
            ASSERT_TRUE(spec.has_value()) << why.toStdString();
            const QList<CountingPlace> places = LayoutCounting(*spec);
            ASSERT_EQ(places.size(), n);
            for (qsizetype i = 0; i < places.size(); ++i) {
                EXPECT_TRUE(QRectF(0, 0, 640, 640).contains(places[i].box))
                    << scene.toStdString() << " " << n;
                EXPECT_GE(places[i].box.height(), 30) << scene.toStdString() << " " << n;
                for (qsizetype j = 0; j < i; ++j)
                    EXPECT_FALSE(places[i].box.intersects(places[j].box))
                        << scene.toStdString() << " " << n;
            }
        }
    }
}

} // namespace
} // namespace ludora::content
