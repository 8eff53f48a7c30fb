// The creative lists' content in the generated Data/: every game's catalogue
// picture, Twemoji and spoken words are there, and every drawing in the tables
// can be played (dots far enough apart to press, regions and places on the
// board, folding steps that draw paper).
#include "ToolTestSupport.h"
#include "activities/chinese/Udzg.h"
#include "tools/content/ContentTable.h"
#include "tools/content/Pipeline.h"

#include <QFileInfo>
#include <QPointF>
#include <QRegularExpression>

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

namespace ludora::content {
namespace {

using testing::GeneratedData;
using testing::SourceDir;

// The path is relative to the generated data root. Only a regular file counts, so a directory of
// the same name does not.
bool InData(const QString& relative) {
    return QFileInfo(GeneratedData() + u'/' + relative).isFile();
}

// Keeps only the tables that FindSources lists under activities/creative/stories. A table that
// fails to load is reported and skipped while the rest still load, so the first test's count of
// four fails as well.
std::vector<ContentTable> CreativeTables() {
    std::vector<ContentTable> tables;
    for (const QString& path : FindSources(SourceDir()).tables) {
        if (!path.contains(QStringLiteral("/activities/creative/stories/")))
            continue;
        SourceErrors errors;
        if (auto table = LoadContentTable(path, path, errors))
            tables.push_back(std::move(*table));
        else
            ADD_FAILURE() << path.toStdString();
    }
    return tables;
}

// "x,y" pairs separated by blanks; nullopt when any is not a pair of numbers.
std::optional<QList<QPointF>> Points(const QString& text) {
    // For example, "10,20 30,40" gives two points, while "10,20,30" or "a,5" gives nullopt. Blank
    // or empty text gives an empty list rather than nullopt, so callers check the size themselves.
    QList<QPointF> points;
    for (const QString& pair : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(u',');
        bool okX = false, okY = false;
        if (xy.size() != 2)
            return std::nullopt;
        points << QPointF(xy[0].toDouble(&okX), xy[1].toDouble(&okY));
        if (!okX || !okY)
            return std::nullopt;
    }
    return points;
}

// The board runs from 0 to 100 on both axes, ends included. So (100,0) is on it and (100.5,50) is
// not.
bool OnGrid(QPointF p) {
    return p.x() >= 0 && p.x() <= 100 && p.y() >= 0 && p.y() <= 100;
}

TEST(CreativeLists, EveryListHasItsGamesPicturesAndWords) {
    const std::vector<ContentTable> tables = CreativeTables();
    ASSERT_EQ(tables.size(), 4u);
    // A code is one or more groups of two to five lowercase hex digits joined by hyphens; an
    // uppercase digit fails. The spoken columns are ChineseName, @ask, @done and @s followed by
    // one digit.
    static const QRegularExpression code(QStringLiteral("^[0-9a-f]{2,5}(-[0-9a-f]{2,5})*$"));
    static const QRegularExpression spoken(QStringLiteral("^(ChineseName|@ask|@done|@s\\d)$"));
    for (const ContentTable& table : tables) {
        SCOPED_TRACE(table.file.toStdString());
        EXPECT_GE(table.rows.size(), 8u);
        const StoryList* list = FindStoryList(table.listName);
        ASSERT_NE(list, nullptr) << "not a list of the story window";
        // Rows are numbered from 1. For example, nine rows need 1.dat to 9.dat and no 10.dat, so
        // the game files match the rows one for one.
        const int rows = int(table.rows.size());
        for (int n = 1; n <= rows; ++n)
            EXPECT_TRUE(InData(QStringLiteral("RES/%1/%2.dat").arg(list->folder).arg(n))) << n;
        EXPECT_FALSE(InData(QStringLiteral("RES/%1/%2.dat").arg(list->folder).arg(rows + 1)))
            << "a game without its list entry";
        EXPECT_TRUE(InData(QStringLiteral("XML/%1.xml").arg(table.listName)));
        for (const TableRow& row : table.rows) {
            SCOPED_TRACE(row.line);
            const QString name = table.Value(row, QStringLiteral("ChineseName"));
            EXPECT_TRUE(InData(QStringLiteral("picture/LookRec/%1.png").arg(name)))
                << "the catalogue has no picture for " << name.toStdString();
            // Codes come from the @emoji column and, in item tables, from @base before its '@'
            // (except empty or "snowman"). They also come from each item, between its first '='
            // and the next '@'. For example, "hat=abc@10,20,5" gives abc.
            QStringList codes;
            if (table.Column(QStringLiteral("@emoji")) >= 0)
                codes << table.Value(row, QStringLiteral("@emoji"));
            if (table.Column(QStringLiteral("@items")) >= 0) {
                const QString base = table.Value(row, QStringLiteral("@base")).section(u'@', 0, 0);
                if (!base.isEmpty() && base != u"snowman") {
                    codes << base;
                }
                for (const QString& item :
                     table.Value(row, QStringLiteral("@items")).split(u';', Qt::SkipEmptyParts)) {
                    codes << item.section(u'=', 1).section(u'@', 0, 0);
                }
            }
            for (const QString& c : codes) {
                EXPECT_TRUE(code.match(c).hasMatch()) << c.toStdString();
                EXPECT_TRUE(InData(QStringLiteral("picture/ui/%1.svg").arg(c))) << c.toStdString();
            }
            // Every spoken column with text needs an .mp3 named by that text itself, so editing
            // the words without recording them fails.
            for (const QString& column : table.header) {
                const QString text = table.Value(row, column);
                if (spoken.match(column).hasMatch() && !text.isEmpty()) {
                    EXPECT_TRUE(InData(QStringLiteral("Sound/movie/cr/%1.mp3").arg(text)))
                        << "no voice for " << text.toStdString();
                }
            }
        }
    }
}

TEST(CreativeLists, EveryDrawingCanBePlayed) {
    // Each kind of drawing is checked only in tables that have its column, so one row may pass
    // several of the checks below.
    for (const ContentTable& table : CreativeTables()) {
        SCOPED_TRACE(table.file.toStdString());
        for (const TableRow& row : table.rows) {
            SCOPED_TRACE(row.line);
            if (table.Column(QStringLiteral("@dots")) >= 0) {
                const auto dots = Points(table.Value(row, QStringLiteral("@dots")));
                // A malformed dots string stops this test at once, since the checks below
                // dereference the parsed list.
                ASSERT_TRUE(dots);
                EXPECT_GE(dots->size(), 5);
                // Dots are pressed with a finger: no two closer than a target's width.
                for (int i = 0; i < dots->size(); ++i) {
                    EXPECT_TRUE(OnGrid(dots->at(i))) << i + 1;
                    for (int j = i + 1; j < dots->size(); ++j) {
                        // Every pair is compared. For example, (10,10) and (20,20) are 14.14 apart
                        // and pass, while (10,10) and (20,19) are 13.45 apart and fail.
                        const QPointF d = dots->at(i) - dots->at(j);
                        EXPECT_GE(std::hypot(d.x(), d.y()), 14.0) << i + 1 << " and " << j + 1;
                    }
                }
            }
            if (table.Column(QStringLiteral("@regions")) >= 0) {
                const QStringList regions =
                    table.Value(row, QStringLiteral("@regions")).split(u';', Qt::SkipEmptyParts);
                EXPECT_GE(regions.size(), 3);
                for (const QString& region : regions) {
                    // A region is name=shape. The letter after '=' picks the kind, and the rest is
                    // split on spaces and commas. For example, "sun=e 50,20 10,10" gives four
                    // numbers. A 'p' shape needs an even count of at least six, which is three or
                    // more x,y pairs.
                    const QString shape = region.section(u'=', 1).trimmed();
                    EXPECT_FALSE(region.section(u'=', 0, 0).trimmed().isEmpty()) << "no name";
                    QStringList numbers = shape.mid(1).split(
                        QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts);
                    if (shape.startsWith(u'e')) {
                        EXPECT_EQ(numbers.size(), 4) << region.toStdString();
                    } else if (shape.startsWith(u'p')) {
                        EXPECT_TRUE(numbers.size() >= 6 && numbers.size() % 2 == 0)
                            << region.toStdString();
                    } else {
                        ADD_FAILURE()
                            << "neither an ellipse nor a polygon: " << region.toStdString();
                    }
                }
            }
            if (table.Column(QStringLiteral("@items")) >= 0) {
                const QStringList items =
                    table.Value(row, QStringLiteral("@items")).split(u';', Qt::SkipEmptyParts);
                EXPECT_GE(items.size(), 4);
                for (const QString& item : items) {
                    // The place is what follows the item's first '@': x,y on the board and a
                    // positive third value. A third value that is not a number reads as 0 and
                    // fails.
                    const QStringList place = item.section(u'@', 1).split(u',');
                    // This is an ASSERT so that place[0..2] are never read when there are fewer
                    // than three parts.
                    ASSERT_EQ(place.size(), 3) << item.toStdString();
                    EXPECT_TRUE(OnGrid(QPointF(place[0].toDouble(), place[1].toDouble())))
                        << item.toStdString();
                    EXPECT_GT(place[2].toDouble(), 0) << item.toStdString();
                }
            }
            if (table.Column(QStringLiteral("@g1")) >= 0) {
                int steps = 0;
                for (int k = 1; k <= 6; ++k) {
                    const QString words = table.Value(row, QStringLiteral("@s%1").arg(k));
                    const QString drawing = table.Value(row, QStringLiteral("@g%1").arg(k));
                    EXPECT_EQ(words.isEmpty(), drawing.isEmpty()) << "step " << k;
                    if (words.isEmpty())
                        continue;
                    ++steps;
                    int layers = 0;
                    for (const QString& part : drawing.split(u'/', Qt::SkipEmptyParts)) {
                        if (part.startsWith(u'*') || part.startsWith(u'~'))
                            continue;
                        const auto layer = Points(part);
                        ASSERT_TRUE(layer) << part.toStdString();
                        EXPECT_GE(layer->size(), 3);
                        for (QPointF p : *layer)
                            EXPECT_TRUE(OnGrid(p)) << part.toStdString();
                        ++layers;
                    }
                    EXPECT_GE(layers, 1) << "step " << k << " draws no paper";
                }
                EXPECT_GE(steps, 3);
            }
        }
    }
}

} // namespace
} // namespace ludora::content
