// The XML content file: what the program's own reader gets back must be the
// table's values exactly, Base64 line breaks included, because lookups
// compare stored text with freshly encoded text.
#include "tools/content/XmlWriter.h"
#include "ToolTestSupport.h"
#include "content/UReadXML.h"

#include <pugixml.hpp>

#include <gmock/gmock.h>

namespace ludora::content {
namespace {

// &, <, > and " become entities while the apostrophe stays, as the value sits in double quotes;
// CR, LF and tab become character references so attribute normalisation cannot turn them into
// spaces; an existing "&amp;" is escaped again.
TEST(XmlWriter, EscapesForDoubleQuotedAttributes) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"plain 大象", "plain 大象"},
        {"a & b", "a &amp; b"},
        {"<x>", "&lt;x&gt;"},
        {"say \"hi\"", "say &quot;hi&quot;"},
        {"it's", "it's"},
        {"a\r\nb", "a&#13;&#10;b"},
        {"a\tb", "a&#9;b"},
        {"&amp;", "&amp;amp;"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EscapeAttribute(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

// Before each test, loads the sample fixture table and writes its XML into a fresh temporary
// folder; a failing ASSERT in SetUp stops that test.
class XmlRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        SourceErrors errors;
        const auto table = LoadContentTable(testing::FixtureDir() + QStringLiteral("/sample.tsv"),
                                            QStringLiteral("sample.tsv"), errors);
        ASSERT_TRUE(table);
        table_ = *table;
        ASSERT_TRUE(dir_.isValid());
        file_ = dir_.filePath(QStringLiteral("list.xml"));
        testing::WriteAll(file_, WriteContentXml(table_));
    }

    // One column's values in row order, the sequence every list attribute of that name must match.
    QStringList Column(const QString& name) const {
        QStringList values;
        for (const TableRow& row : table_.rows)
            values << table_.Value(row, name);
        return values;
    }

    ContentTable table_;
    QTemporaryDir dir_;
    QString file_;
};

TEST_F(XmlRoundTrip, StoredValuesReadBackExactly) {
    // The long description is over 57 bytes in code page 936: its Base64 form
    // carries a CR LF, which must survive attribute normalisation.
    ASSERT_TRUE(EncodeText(table_.Value(table_.rows[0], QStringLiteral("JianJie")))
                    .contains(QStringLiteral("\r\n")));
    // These columns are stored encoded: the raw attributes must equal a fresh EncodeText of each
    // value, and the decoding reader must give back the table's text unchanged.
    for (const QString& column :
         {QStringLiteral("EnglishName"), QStringLiteral("PingYin"), QStringLiteral("JianJie")}) {
        QStringList encoded;
        for (const QString& value : Column(column))
            encoded << EncodeText(value);
        EXPECT_EQ(ListAttributeRaw(file_, QStringLiteral("list"), column), encoded)
            << column.toStdString();
        EXPECT_EQ(ListAttributeDecoded(file_, QStringLiteral("list"), column), Column(column))
            << column.toStdString();
    }
    // These columns are stored as plain text, so the raw attributes alone must equal the table.
    for (const QString& column : {QStringLiteral("ChineseName"), QStringLiteral("Note")})
        EXPECT_EQ(ListAttributeRaw(file_, QStringLiteral("list"), column), Column(column))
            << column.toStdString();
}

TEST_F(XmlRoundTrip, LookupsFindEntriesByPlainAndEncodedKeys) {
    ContentDocument document;
    ASSERT_TRUE(document.Load(file_));
    // Plain key, decoded value (the picture windows).
    EXPECT_EQ(ReadListAttribute(document, {QStringLiteral("ChineseName"), QStringLiteral("大象")},
                                QStringLiteral("JianJie")),
              table_.Value(table_.rows[0], QStringLiteral("JianJie")));
    // The row keyed 红色 has a CR LF inside its description, which must come back intact.
    EXPECT_EQ(ReadListAttribute(document, {QStringLiteral("ChineseName"), QStringLiteral("红色")},
                                QStringLiteral("JianJie")),
              QStringLiteral("第一行\r\n第二行"));
    // Encoded key: the stored text must equal a fresh EncodeText.
    EXPECT_EQ(
        ReadListAttribute(document,
                          {QStringLiteral("JianJie"),
                           EncodeText(table_.Value(table_.rows[0], QStringLiteral("JianJie")))},
                          QStringLiteral("EnglishName")),
        QStringLiteral("elephant"));
}

TEST_F(XmlRoundTrip, LayoutIsRootWithOneListPerRowInHeaderOrder) {
    const QByteArray bytes = testing::ReadAll(file_);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n"));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(bytes.constData(), size_t(bytes.size())));
    const pugi::xml_node root = doc.document_element();
    EXPECT_STREQ(root.name(), "root");
    int rows = 0;
    // Every child of root must be a list carrying the written columns in header order, and there
    // must be one list per table row.
    for (const pugi::xml_node list : root.children()) {
        EXPECT_STREQ(list.name(), "list");
        QStringList names;
        for (const pugi::xml_attribute a : list.attributes())
            names << QString::fromUtf8(a.name());
        // Source-only columns stay out.
        EXPECT_EQ(names, QStringList({"ChineseName", "EnglishName", "PingYin", "JianJie", "Note"}));
        ++rows;
    }
    EXPECT_EQ(rows, table_.rows.size());
}

// A table with a header and no rows gives only the declaration and an empty root, each line ending
// in LF.
TEST(XmlWriter, EmptyTableIsAnEmptyRoot) {
    SourceErrors errors;
    const auto table = ParseContentTable(QStringLiteral("!list a\nA\tB\n"), "t", ".", errors);
    ASSERT_TRUE(table);
    EXPECT_EQ(WriteContentXml(*table),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n</root>\n"));
}

} // namespace
} // namespace ludora::content
