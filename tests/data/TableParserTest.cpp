// Content tables: what the parser takes from a table, and the errors that
// stop a build, each naming its line.
#include "ToolTestSupport.h"
#include "tools/content/ContentTable.h"

#include <gmock/gmock.h>

namespace ludora::content {
namespace {

using ::testing::HasSubstr;

TEST(TableParser, ReadsTheSampleTableWithEveryDirective) {
    SourceErrors errors;
    const auto table = LoadContentTable(testing::FixtureDir() + QStringLiteral("/sample.tsv"),
                                        QStringLiteral("sample.tsv"), errors);
    ASSERT_TRUE(table) << (errors.isEmpty() ? "" : errors.first().Text().toStdString());
    EXPECT_EQ(table->listName, QStringLiteral("样例/认识样例"));
    EXPECT_EQ(table->header, QStringList({"ChineseName", "EnglishName", "PingYin", "JianJie",
                                          "Note", "@picture", "@comment"}));
    EXPECT_EQ(table->base64, QStringList({"EnglishName", "PingYin", "JianJie"}));
    ASSERT_EQ(table->speech.size(), 2);
    EXPECT_EQ(table->speech[0].column, QStringLiteral("ChineseName"));
    EXPECT_EQ(table->speech[0].voice, QStringLiteral("cmn"));
    EXPECT_EQ(table->speech[0].folder, QStringLiteral("zici"));
    EXPECT_EQ(table->speech[0].fromColumn, QStringLiteral("PingYin"));
    EXPECT_EQ(table->speech[1].fromColumn, QString());
    EXPECT_EQ(table->speech[0].speed, 0);
    ASSERT_EQ(table->pictures.size(), 1);
    EXPECT_EQ(table->pictures[0].folder, QStringLiteral("ktrw"));
    ASSERT_EQ(table->rows.size(), 4);
    // Row lines are 1-based file lines, and they count directives, comments and the header too.
    EXPECT_EQ(table->rows[0].line, 9);
    // Markup characters are kept raw in the parsed value.
    EXPECT_EQ(table->Value(table->rows[0], QStringLiteral("Note")),
              QStringLiteral("a & b < c > \"d\""));
    // Escapes, and the blanks around a value are dropped.
    EXPECT_EQ(table->Value(table->rows[1], QStringLiteral("JianJie")),
              QStringLiteral("第一行\r\n第二行"));
    EXPECT_EQ(table->Value(table->rows[1], QStringLiteral("Note")), QStringLiteral("tab\there"));
    // An empty cell reads as an empty string.
    EXPECT_EQ(table->Value(table->rows[2], QStringLiteral("@comment")), QString());
}

TEST(TableParser, AcceptsCrLfLinesAndAByteOrderMark) {
    SourceErrors errors;
    // The line count reaches 5 for the one row: "!list", the comment, the blank line and the
    // header come first. The byte order mark and the CR of each line are dropped.
    const auto table = ParseContentTable(
        QStringLiteral("\uFEFF!list a\r\n# c\r\n\r\nA\tB\r\nx\ty\r\n"), "t.tsv", ".", errors);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->header, QStringList({"A", "B"}));
    ASSERT_EQ(table->rows.size(), 1);
    EXPECT_EQ(table->rows[0].values, QStringList({"x", "y"}));
    EXPECT_EQ(table->rows[0].line, 5);
}

// "name" names the test case. A "line" of 0 means the error belongs to the whole file. "message"
// only has to appear within the first error's message.
struct BadTable {
    const char* name;
    const char* text;
    int line;
    const char* message;
};

// This makes gtest print a case by its name instead of as the raw bytes of the struct.
void PrintTo(const BadTable& c, std::ostream* os) {
    *os << c.name;
}

class TableParserErrors : public ::testing::TestWithParam<BadTable> {};

TEST_P(TableParserErrors, NameTheFileAndLine) {
    const BadTable& c = GetParam();
    SourceErrors errors;
    const auto table =
        ParseContentTable(QString::fromUtf8(c.text), QStringLiteral("area/bad.tsv"), ".", errors);
    EXPECT_FALSE(table);
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors.first().file, QStringLiteral("area/bad.tsv"));
    EXPECT_EQ(errors.first().line, c.line);
    EXPECT_THAT(errors.first().message.toStdString(), HasSubstr(c.message));
    // An error with a line number must read "file:line: " in its text. Errors about the whole file
    // are not checked for this.
    if (c.line > 0) {
        EXPECT_THAT(errors.first().Text().toStdString(),
                    HasSubstr("area/bad.tsv:" + std::to_string(c.line) + ": "));
    }
}

// Some cases show where an error is reported. The column checks of "!base64" and "!picture" are
// reported on the directive's line, even though the header comes after it. A missing "@picture"
// column is reported on the header line. A bad picture value and a control character are reported
// on their row. A trailing tab adds an empty third column.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableParserErrors,
    ::testing::Values(
        BadTable{"NoHeader", "!list a\n# only a comment\n", 0, "no header line"},
        BadTable{"NoList", "A\tB\nx\ty\n", 0, "no \"!list <name>\""},
        BadTable{"TooFewColumns", "!list a\nA\tB\nx\n", 3, "1 columns, but the header has 2"},
        BadTable{"TooManyColumns", "!list a\nA\tB\nx\ty\tz\n", 3,
                 "3 columns, but the header has 2"},
        BadTable{"TrailingTab", "!list a\nA\tB\nx\ty\t\n", 3, "3 columns"},
        BadTable{"UnknownDirective", "!lst a\nA\nx\n", 1, "unknown directive \"!lst\""},
        BadTable{"DirectiveAfterHeader", "!list a\nA\n!base64 A\nx\n", 3, "after the header"},
        BadTable{"SecondList", "!list a\n!list b\nA\n", 2, "a second \"!list\""},
        BadTable{"ListLeavesTheFolder", "!list ../a\nA\n", 1, "needs a list name"},
        BadTable{"Base64OfMissingColumn", "!list a\n!base64 B\nA\nx\n", 2, "names column \"B\""},
        BadTable{"Base64OfSourceOnlyColumn", "!list a\n!base64 @n\nA\t@n\nx\ty\n", 2,
                 "source-only"},
        BadTable{"UnknownVoice", "!list a\n!speech A fr zici\nA\nx\n", 2, "unknown voice \"fr\""},
        BadTable{"SpeechArguments", "!list a\n!speech A cmn\nA\nx\n", 2, "needs: <column> <voice>"},
        BadTable{"SpeechFromMissingColumn", "!list a\n!speech A cmn zici from=P\nA\nx\n", 2,
                 "names column \"P\""},
        BadTable{"SpeechFolderLeavesData", "!list a\n!speech A cmn ../x\nA\nx\n", 2, "bad folder"},
        BadTable{"SpeechTooSlow", "!list a\n!speech A cmn x speed=20\nA\nx\n", 2, "speed needs"},
        BadTable{"SpeechSpeedNoNumber", "!list a\n!speech A cmn x speed=fast\nA\nx\n", 2,
                 "speed needs"},
        BadTable{"PictureWithoutPictureColumn", "!list a\n!picture A ktrw\nA\nx\n", 3,
                 "needs a \"@picture\" column"},
        BadTable{"PictureOfMissingColumn",
                 "!list a\n!picture B ktrw\nA\t@picture\nx\tcolor:#000000\n", 2,
                 "names column \"B\""},
        BadTable{"UnknownPictureKind", "!list a\n!picture A ktrw\nA\t@picture\nx\tpng:x.png\n", 4,
                 "is not a picture"},
        BadTable{"ShortColour", "!list a\n!picture A ktrw\nA\t@picture\nx\tcolor:#12345\n", 4,
                 "color needs #RRGGBB"},
        BadTable{"UnknownShape", "!list a\n!picture A ktrw\nA\t@picture\nx\tshape:blob:#112233\n",
                 4, "shape needs shape:<name>"},
        BadTable{"UpperCaseCodepoints", "!list a\n!picture A ktrw\nA\t@picture\nx\ttwemoji:1F418\n",
                 4, "lower-case hex"},
        BadTable{"DuplicateColumn", "!list a\nA\tA\n", 2, "appears twice"},
        BadTable{"EmptyColumnName", "!list a\nA\t\tB\n", 2, "empty column name"},
        BadTable{"InvalidAttributeName", "!list a\n1A\tB\n", 2, "not a valid attribute name"},
        BadTable{"ControlCharacter", "!list a\nA\nx\x01y\n", 3, "control character"}),
    [](const ::testing::TestParamInfo<BadTable>& info) { return std::string(info.param.name); });

// The folder comes third among the positional arguments. "from=" and "speed=" follow as key=value
// options.
TEST(TableParser, ASpeechMayHaveItsOwnPace) {
    SourceErrors errors;
    const auto table = ParseContentTable(
        QStringLiteral("!list a\n!speech A cmn slow from=B speed=100\nA\tB\nx\ty\n"), "t.tsv", ".",
        errors);
    ASSERT_TRUE(table) << (errors.isEmpty() ? "" : errors.first().Text().toStdString());
    ASSERT_EQ(table->speech.size(), 1);
    EXPECT_EQ(table->speech[0].speed, 100);
    EXPECT_EQ(table->speech[0].fromColumn, QStringLiteral("B"));
    EXPECT_EQ(table->speech[0].folder, QStringLiteral("slow"));
}

// "\n" becomes CRLF, "\t" becomes a tab, and "\\" becomes one backslash. So a, two backslashes, n,
// b ends as a, backslash, n, b. A lone trailing backslash and an unknown escape such as "\x" are
// kept as written.
TEST(TableParser, UnescapeValue) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"plain", "plain"},    {"a\\nb", "a\r\nb"}, {"a\\tb", "a\tb"},
                 {"a\\\\nb", "a\\nb"},  {"end\\", "end\\"},  {"a\\xb", "a\\xb"},
                 {"\\n\\n", "\r\n\r\n"}};
    for (const auto& c : cases)
        EXPECT_EQ(UnescapeValue(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(TableParser, SafePaths) {
    // Spaces, non-ASCII names and subfolders are allowed.
    for (const char* good : {"ktrw", "Sound/zici", "样例/认识样例", "a b", "EngLish_Word_1"})
        EXPECT_TRUE(IsSafeRelativePath(QString::fromUtf8(good))) << good;
    // These are rejected: empty paths, absolute paths, "." and ".." segments, empty segments,
    // backslashes, a trailing '/' and control characters.
    for (const char* bad : {"", "/abs", "a/../b", "..", "./a", "a//b", "a\\b", "a/", "a\nb"})
        EXPECT_FALSE(IsSafeRelativePath(QString::fromUtf8(bad))) << bad;
    // A file name may have no '/', but a space is allowed.
    EXPECT_FALSE(IsSafeFileName(QStringLiteral("a/b")));
    EXPECT_TRUE(IsSafeFileName(QStringLiteral("ice cream")));
    // A riddle sentence names its reading: 80 characters fit, 81 do not.
    EXPECT_TRUE(IsSafeFileName(QString(80, QChar(u'谜'))));
    EXPECT_FALSE(IsSafeFileName(QString(81, QChar(u'谜'))));
}

} // namespace
} // namespace ludora::content
