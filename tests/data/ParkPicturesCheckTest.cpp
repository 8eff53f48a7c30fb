// The mathematics park's drawn pictures against its questions: every sense of
// quantity key names the thing its picture makes the most or the least, every
// observation key names the option its puzzle's construction makes right, and
// every picture is in the generated Data/.
#include "ToolTestSupport.h"
#include "activities/maths/U_Pub_ZhaoGuiLu.h"
#include "tools/content/ContentTable.h"
#include "tools/content/Drawings.h"
#include "tools/content/Puzzles.h"

#include <QFileInfo>
#include <QImageReader>
#include <QSet>

#include <algorithm>

#include <gtest/gtest.h>

namespace ludora::content {
namespace {

using testing::GeneratedData;
using testing::SourceDir;

// Loads a table from the source tree. Each source error becomes a non-fatal failure. A table that
// does not load yields an empty ContentTable with no rows, so the row loops do nothing and the
// size and count checks fail instead.
ContentTable LoadTable(const QString& relative) {
    SourceErrors errors;
    const auto table = LoadContentTable(SourceDir() + u'/' + relative, relative, errors);
    for (const SourceError& e : errors)
        ADD_FAILURE() << e.Text().toStdString();
    return table.value_or(ContentTable{});
}

// Only the image header is read. A missing or unreadable file gives an invalid QSize, which fails
// every comparison with 640 x 640.
QSize PictureSize(const QString& relative) {
    return QImageReader(GeneratedData() + u'/' + relative).size();
}

// Keeps what follows "drawn:" in the @picture column and gives an empty string for any other
// picture spec. For example, "drawn:puzzle:grid;3x3;9,10,13,14" gives
// "puzzle:grid;3x3;9,10,13,14".
QString DrawingOf(const ContentTable& table, const TableRow& row) {
    const QString text = table.Value(row, QStringLiteral("@picture"));
    return text.startsWith(QStringLiteral("drawn:")) ? text.mid(6) : QString();
}

// What each kind of quantity is asked with: the words for the most and the least.
struct Asking {
    // Compared with the drawing's kind; both words are then searched for in the row's Topic.
    const char* kind;
    const char16_t* most;
    const char16_t* least;
};
// Six kinds in all; count and water are asked with the same words. The end of the first test
// requires every kind to be asked both ways somewhere in the table.
const Asking kAskings[] = {
    {"count", u"最多", u"最少"},  {"size", u"最大", u"最小"},   {"length", u"最长", u"最短"},
    {"height", u"最高", u"最矮"}, {"weight", u"最重", u"最轻"}, {"water", u"最多", u"最少"},
};

TEST(ParkPictures, EveryQuantityKeyNamesTheClearlyLargestOrSmallest) {
    const ContentTable table = LoadTable(QStringLiteral("activities/maths/tables/LDGZ_DS.tsv"));
    EXPECT_EQ(table.listName, QStringLiteral("LDGZ_DS"));
    EXPECT_GE(table.rows.size(), 40);
    // Holds entries such as "length1" or "length-1". Six kinds times two directions gives the
    // twelve combinations checked after the loop.
    QSet<QString> asked; // kind + most/least
    for (const TableRow& row : table.rows) {
        const std::string where = "LDGZ_DS.tsv:" + std::to_string(row.line);
        QString why;
        // The section from field 1 onward drops the leading "quantity" word and leaves
        // "kind:colour=amount,...". On a refusal, why holds the reason.
        const auto drawing = ParseQuantity(DrawingOf(table, row).section(u':', 1), &why);
        ASSERT_TRUE(drawing) << where << ": " << why.toStdString();
        // Exactly four, because the answers are stra to strd and the key is a single letter A to
        // D.
        ASSERT_EQ(drawing->items.size(), 4) << where;
        const QString topic = table.Value(row, QStringLiteral("Topic"));
        EXPECT_TRUE(topic.contains(QuantityNoun(drawing->kind))) << where;
        // 1 means the most is asked and -1 the least. The most word is tried first, so a topic
        // containing both counts as most. Only the entry whose kind matches is consulted.
        int direction = 0;
        for (const Asking& a : kAskings) {
            if (drawing->kind != QLatin1String(a.kind))
                continue;
            if (topic.contains(QString::fromUtf16(a.most)))
                direction = 1;
            else if (topic.contains(QString::fromUtf16(a.least)))
                direction = -1;
        }
        ASSERT_NE(direction, 0) << where << ": asks neither the most nor the least";
        asked.insert(drawing->kind + QString::number(direction));

        // The answers name the things in the order they stand.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(table.Value(row, QStringLiteral("str") + QChar(u'a' + i)),
                      ColourWord(drawing->items[i].colour) + QuantityNoun(drawing->kind))
                << where << " answer " << i;
        // Multiplying by direction makes the wanted item the largest either way. For least with
        // amounts 3,7,5,9 the list becomes -3,-7,-5,-9 and sorts to -9,-7,-5,-3. The winner is -3,
        // at index 0, and it leads -5 by 2.
        QList<int> amounts;
        for (const QuantityItem& item : drawing->items)
            amounts.append(direction * item.amount);
        QList<int> sorted = amounts;
        std::sort(sorted.begin(), sorted.end());
        // One clear winner: two steps ahead of the next, so a child can see it.
        EXPECT_GE(sorted[3] - sorted[2], 2) << where;
        const QString key = table.Value(row, QStringLiteral("strkey")).toUpper();
        ASSERT_EQ(key.size(), 1) << where;
        // The key letter minus 'A' is the item's index, so 'C' is 2. indexOf finds the first item
        // holding the top amount; the gap of two already rules out a tie there.
        EXPECT_EQ(key[0].unicode() - u'A', amounts.indexOf(sorted[3])) << where;

        const QString picture = table.Value(row, QStringLiteral("Pic"));
        // The Pic column names a jpg under picture/LDGZ/ in the generated data.
        EXPECT_EQ(PictureSize(QStringLiteral("picture/LDGZ/") + picture + ".jpg"), QSize(640, 640))
            << where;
    }
    // Every kind must have been asked for both its most and its least across the table.
    for (const Asking& a : kAskings)
        for (int direction : {1, -1})
            EXPECT_TRUE(asked.contains(QLatin1String(a.kind) + QString::number(direction)))
                << a.kind << " " << direction;
}

TEST(ParkPictures, EveryObservationKeyIsTheOptionItsPuzzleMakesRight) {
    const ContentTable table = LoadTable(QStringLiteral("activities/maths/tables/GuanCha.tsv"));
    // Keyed by the numeric Name. A non-numeric Name becomes 0, and a repeated Name keeps only its
    // last row.
    QHash<int, QString> drawings;
    for (const TableRow& row : table.rows)
        drawings.insert(table.Value(row, QStringLiteral("Name")).toInt(), DrawingOf(table, row));
    const auto questions = ludora::ObservationQuestions();
    // Thirty-one questions share the 28 pictures counted at the end, so some pictures carry more
    // than one question.
    ASSERT_EQ(questions.size(), 31u);
    QSet<int> pictures;
    for (size_t i = 0; i < questions.size(); ++i) {
        const ObservationEntry& q = questions[i];
        pictures.insert(q.picture);
        // An unknown picture number gives an empty string, which then fails the prefix check.
        const QString drawing = drawings.value(q.picture);
        ASSERT_TRUE(drawing.startsWith(QStringLiteral("puzzle:"))) << "entry " << i;
        QString why;
        // mid(7) drops the seven characters of "puzzle:".
        const auto puzzle = ParsePuzzle(drawing.mid(7), &why);
        ASSERT_TRUE(puzzle) << "entry " << i << ": " << why.toStdString();
        // The question text is passed because some puzzle kinds pick their answer by it. The key
        // letter 'a' to 'd' minus 'a' is the expected index. A failure returns -1 and explains
        // itself in why.
        EXPECT_EQ(PuzzleAnswer(*puzzle, q.question, &why), q.key - 'a')
            << "entry " << i << " (picture " << q.picture << "): " << why.toStdString();
        EXPECT_EQ(PictureSize(QStringLiteral("picture/GuanCha/%1.png").arg(q.picture)),
                  QSize(640, 640))
            << "picture " << q.picture;
    }
    // The questions must use exactly 28 distinct pictures, and the table must hold exactly 28
    // distinct names.
    EXPECT_EQ(pictures.size(), 28);
    EXPECT_EQ(drawings.size(), 28);
}

TEST(ParkPictures, EveryObservationQuestionHasItsRecording) {
    for (const ObservationEntry& q : ludora::ObservationQuestions()) {
        const QFileInfo sound(GeneratedData() + QStringLiteral("/Sound/biaoti/") + q.question +
                              QStringLiteral(".mp3"));
        // The size floor rejects an empty or near-empty file under Sound/biaoti named after the
        // question.
        EXPECT_TRUE(sound.isFile() && sound.size() > 1000) << q.question.toStdString();
    }
}

} // namespace
} // namespace ludora::content
