// The story lists' content in the generated Data/: every list the window's
// corners open reaches its count, every lesson has its movie, and every
// Twemoji picture a page or a game round names is there.
#include "ToolTestSupport.h"
#include "activities/chinese/Udzg.h"
#include "content/UReadXML.h"
#include "tools/content/ContentTable.h"
#include "tools/content/Pipeline.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace ludora::content {
namespace {

using testing::GeneratedData;
using testing::GeneratedFile;
using testing::SourceDir;

QStringList Titles(const QString& list) {
    // A missing or unreadable list gives no titles, so the caller's count check fails with 0
    // instead of the test stopping.
    try {
        return ListAttributeRaw(GeneratedFile(QStringLiteral("XML/%1.xml").arg(list)),
                                QStringLiteral("list"), QStringLiteral("ChineseName"));
    } catch (const ContentFileError&) {
        return {};
    }
}

TEST(StoryContent, EveryFilledListReachesItsCountWithAMoviePerLesson) {
    const struct {
        const char* list;
        int atLeast;
    } counts[] = {
        {"童话故事", 12},   {"寓言故事", 12}, {"弟子规", 25},    {"语文游戏", 8},
        {"数学游戏", 8},    {"图形天地", 8},  {"空间与方位", 8}, {"英语故事", 12},
        {"轻松说口语", 12}, {"趣味游戏", 8},  {"七巧板", 12},
    };
    // Each list must be known to the story window, which supplies its RES folder. Lesson n must
    // have RES/<folder>/n.dat, and n+1 must not exist.
    for (const auto& c : counts) {
        const QString list = QString::fromUtf8(c.list);
        SCOPED_TRACE(c.list);
        const StoryList* entry = FindStoryList(list);
        ASSERT_NE(entry, nullptr) << "not a list of the story window";
        const QStringList titles = Titles(list);
        EXPECT_GE(titles.size(), c.atLeast);
        for (int n = 1; n <= titles.size(); ++n)
            EXPECT_TRUE(
                QFileInfo(GeneratedFile(QStringLiteral("RES/%1/%2.dat").arg(entry->folder).arg(n)))
                    .isFile())
                << n;
        EXPECT_FALSE(QFileInfo::exists(GeneratedFile(
            QStringLiteral("RES/%1/%2.dat").arg(entry->folder).arg(titles.size() + 1))))
            << "a movie without its list entry";
    }
}

// The codes of a page's pictures ("1f407 1f4a8"), of a dialogue's speakers
// and of a game's prompts and picture answers ("e:1f34e*3", "e:1f431|c _ t",
// "s:1f408@上面@1f4e6", "=e:1f436|dog").
QStringList CodesIn(const QString& column, const QString& value) {
    // A code is one or more groups of 2 to 5 lower-case hex digits joined by '-'.
    static const QRegularExpression code(QStringLiteral("^[0-9a-f]{2,5}(-[0-9a-f]{2,5})*$"));
    QStringList parts;
    // Pool items are separated by ';' and split at their last '='. For "=e:1f436|dog" the prompt
    // is empty and the answer gives "1f436". The prompt "e:1f34e*3" gives "1f34e", because the
    // part after '*' is dropped. The prompt "s:1f408@上面@1f4e6" gives its first and third '@'
    // fields. An item with no '=' counts as both prompt and answer, because left(-1) and mid(0)
    // each return the whole item.
    if (column == u"@pool") {
        for (const QString& item : value.split(u';')) {
            const QString prompt = item.left(item.lastIndexOf(u'='));
            const QString answer = item.mid(item.lastIndexOf(u'=') + 1);
            if (answer.startsWith(u"e:"))
                parts << answer.mid(2).section(u'|', 0, 0).trimmed();
            if (prompt.startsWith(u"e:"))
                for (const QString& p :
                     prompt.mid(2).section(u'|', 0, 0).split(u' ', Qt::SkipEmptyParts))
                    parts << p.section(u'*', 0, 0);
            else if (prompt.startsWith(u"s:"))
                parts << prompt.mid(2).section(u'@', 0, 0) << prompt.mid(2).section(u'@', 2, 2);
        }
    } else {
        // Page picture columns and speaker columns hold plain space-separated codes.
        parts = value.split(u' ', Qt::SkipEmptyParts);
    }
    // Every code must also match the pattern, and a failure names its column. The codes are
    // returned so the caller can look up each picture.
    for (const QString& p : parts)
        EXPECT_TRUE(code.match(p).hasMatch()) << column.toStdString() << ": " << p.toStdString();
    return parts;
}

TEST(StoryContent, EveryPictureAPageOrARoundNamesIsThere) {
    // This matches "@e" followed by one digit, "@pool" and "@who".
    static const QRegularExpression pictureColumn(QStringLiteral("^@(e\\d|pool|who)$"));
    int checked = 0;
    const Sources sources = FindSources(SourceDir());
    for (const QString& path : sources.tables) {
        // Only the Chinese and English story tables are checked.
        if (!path.contains(QStringLiteral("/activities/chinese/stories/")) &&
            !path.contains(QStringLiteral("/activities/english/stories/")))
            continue;
        SourceErrors errors;
        const auto table = LoadContentTable(path, path, errors);
        ASSERT_TRUE(table) << path.toStdString();
        for (const TableRow& row : table->rows)
            for (const QString& column : table->header) {
                if (!pictureColumn.match(column).hasMatch())
                    continue;
                for (const QString& c : CodesIn(column, table->Value(row, column))) {
                    ++checked;
                    EXPECT_TRUE(QFileInfo(GeneratedFile(QStringLiteral("picture/ui/%1.svg").arg(c)))
                                    .isFile())
                        << table->file.toStdString() << ":" << row.line << ": " << c.toStdString();
                }
            }
    }
    // This guards against passing with nothing checked, for example when the story folders move.
    EXPECT_GT(checked, 0) << "no story table found";
}

// The dialogue movie plays the first speaker's lines from talk/a and the
// second's from talk/b: the table must speak each line into its speaker's folder.
TEST(StoryContent, EveryDialogueLineIsSpokenWhereItsSpeakerIsPlayedFrom) {
    // The speaker's folder follows from the column number: odd columns (@l1, @l3…) go to talk/a,
    // even ones to talk/b. Each sound file is named by the line's own text.
    const QString path = SourceDir() + QStringLiteral("/activities/english/stories/talks.tsv");
    SourceErrors errors;
    const auto table = LoadContentTable(path, path, errors);
    ASSERT_TRUE(table) << path.toStdString();
    int lines = 0;
    for (const TableRow& row : table->rows)
        for (int k = 1; table->header.contains(QStringLiteral("@l%1").arg(k)); ++k) {
            const QString text = table->Value(row, QStringLiteral("@l%1").arg(k));
            if (text.isEmpty())
                continue;
            ++lines;
            const QString sound =
                QStringLiteral("Sound/movie/talk/%1/%2.mp3")
                    .arg(k % 2 == 1 ? QStringLiteral("a") : QStringLiteral("b"), text);
            EXPECT_TRUE(QFileInfo(GeneratedFile(sound)).isFile())
                << row.line << ": " << sound.toStdString();
        }
    // This requires at least 48 spoken lines in the whole table, so a table that lost its rows or
    // columns does not pass.
    EXPECT_GE(lines, 12 * 4);
}

} // namespace
} // namespace ludora::content
