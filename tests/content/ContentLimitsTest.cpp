// Content files beyond sane limits are refused whole, as unreadable ones are,
// by every reader; files at the limits still read. The big files are made here.
#include "content/ListItems.h"
#include "content/MovieServices.h"
#include "content/UReadXML.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ludora {
namespace {

using Limits = ContentLimits;

// Builds a UTF-8 list file whose root holds the given number of list children, each with its own
// ChineseName n0, n1 and so on, and a JianJie of valueBytes letters a.
QByteArray ListFile(int entries, qsizetype valueBytes) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n";
    const QByteArray value(valueBytes, 'a');
    for (int i = 0; i < entries; ++i)
        xml += "<list ChineseName=\"n" + QByteArray::number(i) + "\" JianJie=\"" + value + "\"/>\n";
    return xml + "</root>\n";
}

// A file over the size limit made of entries that are each within limits.
QByteArray PaddedFile() {
    // One small entry is followed by a comment of kFileBytes blanks, so only the file's total size
    // breaks a limit.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n"
                     "<list ChineseName=\"n0\" JianJie=\"a\"/>\n<!--";
    xml += QByteArray(Limits::kFileBytes, ' ');
    return xml + "-->\n</root>\n";
}

struct LimitCase {
    const char* name;
    QByteArray (*make)();
    bool read;
};

// Each limit is tried at its value and one past it, so both sides of every check are covered.
const LimitCase kCases[] = {
    {"AtTheEntryLimit", [] { return ListFile(Limits::kEntries, 8); }, true},
    {"OneEntryTooMany", [] { return ListFile(Limits::kEntries + 1, 8); }, false},
    {"ValueAtTheLimit", [] { return ListFile(3, Limits::kValueBytes); }, true},
    {"ValueOneByteTooLong", [] { return ListFile(3, Limits::kValueBytes + 1); }, false},
    {"FileOverTheSizeLimit", PaddedFile, false},
    // The case in small: few entries whose names are huge.
    {"MegabyteNames", [] { return ListFile(2, 1024 * 1024); }, false},
};

// Each case writes its file afresh into its own temporary folder before the test reads it.
class ContentLimitTest : public ::testing::TestWithParam<LimitCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("认识动物.xml"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(GetParam().make());
    }
    QTemporaryDir dir;
    QString file;
};

TEST_P(ContentLimitTest, EveryReaderRefusesWhatIsBeyondTheLimits) {
    const bool read = GetParam().read;
    ContentDocument document;
    EXPECT_EQ(document.Load(file), read);
    EXPECT_EQ(document.IsLoaded(), read);

    HiddenListBox list;
    // The stale item shows that a refused file also empties the list instead of leaving old
    // entries.
    list.Append(QStringLiteral("stale"));
    LoadListBox(file, document, list, QStringLiteral("ChineseName"));
    EXPECT_EQ(list.GetCount() > 0, read);
    if (read) {
        EXPECT_EQ(list.Item(0), DecodeText(QStringLiteral("n0")));
    }

    if (read) {
        EXPECT_FALSE(ListAttributeRaw(file, "list", "ChineseName").isEmpty());
    } else {
        EXPECT_THROW(ListAttributeRaw(file, "list", "ChineseName"), ContentFileError);
        // A refused file leaves the document unloaded, so a lookup gives the single blank.
        EXPECT_EQ(ReadListAttribute(document, {"ChineseName", "n0"}, "JianJie"),
                  QStringLiteral(" "));
    }

    // What movies read goes through the same door.
    MovieServices services;
    // Both movie readers give nothing for a refused file, just as the content readers do.
    EXPECT_EQ(services.readList(file, QStringLiteral("ChineseName"), false).isEmpty(), !read);
    EXPECT_EQ(services.readEntries(file, {QStringLiteral("ChineseName")}, {}).isEmpty(), !read);
}

INSTANTIATE_TEST_SUITE_P(Files, ContentLimitTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A file four times over the value limit is refused, and the same document then loads a small file
// normally, so a refusal leaves nothing behind.
TEST(ContentLimits, ARefusedFileLeavesTheNextOneReadable) {
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.xml"));
    const QString small = dir.filePath(QStringLiteral("small.xml"));
    for (const auto& [path, bytes] :
         {std::pair{big, ListFile(2, Limits::kValueBytes * 4)}, std::pair{small, ListFile(2, 4)}}) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    ContentDocument document;
    EXPECT_FALSE(document.Load(big));
    EXPECT_TRUE(document.Load(small));
    // Both JianJie values of the small file come back, four letters each.
    EXPECT_EQ(ListAttributeOf(document, "list", "JianJie", false), (QStringList{"aaaa", "aaaa"}));
}

} // namespace
} // namespace ludora
