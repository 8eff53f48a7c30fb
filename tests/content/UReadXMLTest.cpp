/*
 * Exercises the content file readers: the list readers that collect one attribute from every list
 * child of the root, ContentDocument with its keyed lookups, LoadListBox that fills a list from a
 * file and keeps the document, and StepListIndex that moves through a list. ContentFileTest writes
 * each case's bytes into a temporary folder with Put and hands the path to the reader under test.
 * The cases cover element order and nesting, exact name matching, malformed and missing files,
 * blank and empty lookup results, keys that look like query syntax, byte-order marks, and the code
 * page 936 and UTF-8 encodings.
 */
#include "content/UReadXML.h"
#include "content/ListItems.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include "GbkBytes.h"

#include <gtest/gtest.h>

namespace ludora {
namespace {

using testing::Gbk;

// Content files are written as UTF-8 unless a case builds code page 936 bytes with Gbk.
QByteArray Utf8(const QString& text) {
    return text.toUtf8();
}

class ContentFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Writes the bytes under the given name in the temporary folder and returns the full path; a
    // second Put with the same name replaces the file.
    QString Put(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        // EXPECT rather than ASSERT, because gtest's fatal assertions only work in functions that
        // return void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

// A list as the content tool writes it, with what else a root may hold.
QByteArray AnimalsFile() {
    const QString longText = QString(30, QChar(u'长')); // 60 bytes: Base64 with a line break
    // Thirty of these characters encode to 80 Base64 characters, with CR LF after the 76th.
    QString encodedLong = EncodeText(longText);
    // The line end is written as character references so that it survives attribute normalization,
    // which would turn a literal CR LF into a blank.
    encodedLong.replace(QStringLiteral("\r\n"), QStringLiteral("&#13;&#10;"));
    // Besides three list children of the root, the file holds a comment, an element of another
    // name, an upper-case List, loose text, a list nested in a group and a processing instruction;
    // only the three count. The last list's JianJie carries the long text with a literal line end.
    return Utf8(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<root>\n"
                               "  <!-- animals -->\n"
                               "  <list ChineseName=\"大象\" EnglishName=\"%1\" JianJie=\"%2\"/>\n"
                               "  <other ChineseName=\"不是\"/>\n"
                               "  <List ChineseName=\"大写\"/>\n"
                               "  some text\n"
                               "  <group><list ChineseName=\"嵌套\"/></group>\n"
                               "  <list ChineseName=\"长颈鹿\" EnglishName=\"%3\"/>\n"
                               "  <?pi ignored?>\n"
                               "  <list ChineseName=\"猫\" EnglishName=\"%4\" JianJie=\"%5\"/>\n"
                               "</root>\n")
                    .arg(EncodeText(QStringLiteral("elephant")),
                         EncodeText(QStringLiteral("大象有长长的鼻子。")),
                         EncodeText(QStringLiteral("giraffe")), encodedLong, EncodeText(longText)));
}

// Only direct list children of the root are read, in document order; the nested list and the other
// elements are skipped.
TEST_F(ContentFileTest, ListReadersWalkTheRootsListChildrenInOrder) {
    const QString file = Put("认识动物.xml", AnimalsFile());
    EXPECT_EQ(ListAttributeRaw(file, "list", "ChineseName"), (QStringList{"大象", "长颈鹿", "猫"}));
    EXPECT_EQ(ListAttributeDecoded(file, "list", "EnglishName"),
              (QStringList{"elephant", "giraffe", QString(30, QChar(u'长'))}));
    // The indented reader puts four blanks before each decoded value.
    EXPECT_EQ(ListAttributeIndented(file, "list", "EnglishName"),
              (QStringList{"    elephant", "    giraffe", "    " + QString(30, QChar(u'长'))}));
    // The raw value equals fresh encoder output, CR LF included, because the character references
    // restored it.
    EXPECT_EQ(ListAttributeRaw(file, "list", "EnglishName")[2],
              EncodeText(QString(30, QChar(u'长'))));
}

TEST_F(ContentFileTest, MissingAttributeGivesAnEmptyLine) {
    const QString file = Put("a.xml", AnimalsFile());
    // The parser turned the last JianJie's line end into a blank, and it still decodes, since the
    // decoder skips blanks.
    EXPECT_EQ(ListAttributeDecoded(file, "list", "JianJie"),
              (QStringList{"大象有长长的鼻子。", "", QString(30, QChar(u'长'))}));
    // An entry lacking the attribute still gives a line, so the result keeps one line per list
    // child; the indented reader gives just the four blanks.
    EXPECT_EQ(ListAttributeRaw(file, "list", "Nothing"), (QStringList{"", "", ""}));
    EXPECT_EQ(ListAttributeIndented(file, "list", "Nothing"),
              (QStringList{"    ", "    ", "    "}));
}

// Names are compared exactly and case-sensitively, and an embedded NUL is part of the name: the
// element name with one matches no element, and the attribute name with one gives an empty line
// for each list.
TEST_F(ContentFileTest, ElementAndAttributeNamesMatchExactly) {
    const QString file = Put("a.xml", AnimalsFile());
    EXPECT_EQ(ListAttributeRaw(file, "List", "ChineseName"), QStringList{"大写"});
    EXPECT_EQ(ListAttributeRaw(file, "other", "ChineseName"), QStringList{"不是"});
    EXPECT_EQ(ListAttributeRaw(file, "list", "chinesename"), (QStringList{"", "", ""}));
    EXPECT_EQ(ListAttributeRaw(file, QString::fromUtf8("list\0x", 6), "ChineseName"),
              QStringList());
    EXPECT_EQ(ListAttributeRaw(file, "list", QString::fromUtf8("ChineseName\0", 12)),
              (QStringList{"", "", ""}));
}

// Each malformed file must make all three list readers raise ContentFileError carrying the file's
// path, and must make Load fail with nothing loaded.
TEST_F(ContentFileTest, UnreadableFilesRaiseForListsAndFailToLoad) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"blanks", "  \r\n\t"},
        {"not XML", "ChineseName=大象\r\n"},
        {"binary", QByteArray("\x00\x01\xFF\xFE<\x00", 6)},
        {"truncated", "<root><list ChineseName=\"a\"/><list ChineseName=\"b"},
        {"unclosed root", "<root><list ChineseName=\"a\"/>"},
        {"mismatched tags", "<root><list></lst></root>"},
        {"comment only", "<!-- nothing -->"},
        {"declaration only", "<?xml version=\"1.0\" encoding=\"gb2312\"?>"},
    };
    for (const Case& c : cases) {
        // The same file name is reused, so each case overwrites the last.
        const QString file = Put(QStringLiteral("bad.xml"), c.bytes);
        // The three readers share one signature, so they can be tried in a loop through function
        // pointers.
        for (auto read : {&ListAttributeDecoded, &ListAttributeRaw, &ListAttributeIndented}) {
            try {
                read(file, "list", "ChineseName");
                ADD_FAILURE() << c.name << ": no error raised";
            } catch (const ContentFileError& error) {
                EXPECT_EQ(error.file, file) << c.name;
            }
        }
        ContentDocument document;
        EXPECT_FALSE(document.Load(file)) << c.name;
        EXPECT_FALSE(document.IsLoaded()) << c.name;
    }
}

// A missing file, a folder and an empty path are all refused the same way.
TEST_F(ContentFileTest, MissingFileOrFolderRaises) {
    for (const QString& file : {dir.filePath("none.xml"), dir.path(), QString()}) {
        EXPECT_THROW(ListAttributeRaw(file, "list", "ChineseName"), ContentFileError)
            << file.toStdString();
        ContentDocument document;
        EXPECT_FALSE(document.Load(file));
    }
}

// A failed Load drops what an earlier Load read, so the lookup that found the entry before now
// gives the single blank.
TEST_F(ContentFileTest, FailedLoadForgetsThePreviousDocument) {
    ContentDocument document;
    ASSERT_TRUE(document.Load(Put("a.xml", AnimalsFile())));
    ASSERT_EQ(ReadListAttribute(document, {"ChineseName", "大象"}, "EnglishName"),
              QStringLiteral("elephant"));
    EXPECT_FALSE(document.Load(dir.filePath("none.xml")));
    EXPECT_EQ(ReadListAttribute(document, {"ChineseName", "大象"}, "EnglishName"),
              QStringLiteral(" "));
}

// A lookup takes the first list whose key attribute equals the key value and decodes the wanted
// attribute from it; no match, or a first match without the attribute, gives one blank, while an
// attribute present but empty gives an empty string.
TEST_F(ContentFileTest, LookupsDecodeTheFirstMatchOrGiveOneBlank) {
    const QString file =
        Put("a.xml", Utf8(QStringLiteral("<root>"
                                         "<list ChineseName=\"猫\" EnglishName=\"Y2F0\"/>"
                                         "<list ChineseName=\"狗\"/>"
                                         "<list ChineseName=\"狗\" EnglishName=\"ZG9n\"/>"
                                         "<list ChineseName=\"空\" EnglishName=\"\"/>"
                                         "<item ChineseName=\"鸟\" EnglishName=\"YmlyZA==\"/>"
                                         "</root>")));
    ContentDocument document;
    ASSERT_TRUE(document.Load(file));
    struct Case {
        ListKey key;
        QString attribute;
        QString expected;
    };
    // The last two cases differ only in the key's third field, which names the element to search;
    // without it only list elements are searched, so the item entry is missed.
    const Case cases[] = {
        {{"ChineseName", "猫"}, "EnglishName", "cat"},
        {{"ChineseName", "狗"}, "EnglishName", " "}, // the first match lacks it
        {{"ChineseName", "空"}, "EnglishName", ""},
        {{"ChineseName", "鱼"}, "EnglishName", " "},
        {{"ChineseName", "猫"}, "JianJie", " "},
        {{"chinesename", "猫"}, "EnglishName", " "},
        {{"EnglishName", "Y2F0"}, "ChineseName", ""}, // a plain value decoded: no Base64 in it
        {{"ChineseName", "鸟"}, "EnglishName", " "},
        {{"ChineseName", "鸟", "item"}, "EnglishName", "bird"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadListAttribute(document, c.key, c.attribute), c.expected)
            << c.key.keyValue.toStdString() << " " << c.attribute.toStdString();
    }
}

// A document never loaded answers like one whose load failed.
TEST_F(ContentFileTest, NothingLoadedGivesOneBlank) {
    ContentDocument document;
    EXPECT_EQ(ReadListAttribute(document, {"ChineseName", "猫"}, "EnglishName"),
              QStringLiteral(" "));
}

// The key is compared with the stored value after parsing, which here still holds its CR LF
// because of the character references.
TEST_F(ContentFileTest, LongEncodedKeysMatchTheirStoredLineBreaks) {
    const QString file = Put("a.xml", AnimalsFile());
    ContentDocument document;
    ASSERT_TRUE(document.Load(file));
    const QString longText(30, QChar(u'长'));
    EXPECT_EQ(ReadListAttribute(document, {"EnglishName", EncodeText(longText)}, "JianJie"),
              longText);
    // A literal line break in an attribute reads as a blank, as in every XML
    // parser, so such a value no longer equals freshly encoded text.
    QString literal = EncodeText(longText);
    // Here the encoded text goes into the attribute with a literal CR LF, which the parser reads
    // as one blank.
    const QString broken =
        Put("b.xml", Utf8("<root><list K=\"" + literal + "\" V=\"dg==\"/></root>"));
    ASSERT_TRUE(document.Load(broken));
    EXPECT_EQ(ReadListAttribute(document, {"K", literal}, "V"), QStringLiteral(" "));
    // Replacing CR with a blank and removing LF turns the key into that parsed form, so the entry
    // is found.
    EXPECT_EQ(ReadListAttribute(document, {"K", literal.replace(u'\r', u' ').remove(u'\n')}, "V"),
              QStringLiteral("v"));
}

// Keys are compared, never spliced into a query: whatever a key holds, it
// selects the entry with exactly that value or none.
TEST_F(ContentFileTest, HostileKeysSelectTheirOwnEntryOrNone) {
    const QString file =
        Put("a.xml", Utf8(QStringLiteral("<root>"
                                         "<list K=\"*\" V=\"c3Rhcg==\"/>"
                                         "<list K=\"a&quot;b\" V=\"cXVvdGU=\"/>"
                                         "<list K=\"it's\" V=\"YXBvcw==\"/>"
                                         "<list K='x]y' V=\"YnJhY2tldA==\"/>"
                                         "<list K=\"k=v\" V=\"ZXF1YWxz\"/>"
                                         "<list K=\"&amp;\" V=\"YW1w\"/>"
                                         "<list K=\"&lt;tag&gt;\" V=\"bHQ=\"/>"
                                         "<list K=\"?\" V=\"cXVlc3Rpb24=\"/>"
                                         "<list K=\"plain\" V=\"cGxhaW4=\"/>"
                                         "<list K=\"\" V=\"ZW1wdHk=\"/>"
                                         "<list K=\"\ufffd\" V=\"cmVwbGFjZW1lbnQ=\"/>"
                                         "</root>")));
    ContentDocument document;
    ASSERT_TRUE(document.Load(file));
    struct Case {
        QString key;
        QString expected;
    };
    // Keys match the attribute's parsed value: & finds the entry written as &amp;, while the
    // literal text &amp; finds nothing. Keys that only contain a stored key, differ in case or
    // blanks, or look like query syntax give the blank, as do keys holding a NUL or a lone
    // surrogate.
    const Case cases[] = {
        {"a\"b", "quote"},
        {"it's", "apos"},
        {"x]y", "bracket"},
        {"k=v", "equals"},
        {"&", "amp"},
        {"<tag>", "lt"},
        {"?", "question"},
        {"*", "star"},
        {"", "empty"},
        {"plain", "plain"},
        {"\ufffd", "replacement"},
        {"&amp;", " "},
        {"&quot;", " "},
        {"a", " "},
        {"b", " "},
        {"plain ", " "},
        {" plain", " "},
        {"Plain", " "},
        {"pla", " "},
        {"plainx", " "},
        {"\" or \"1\"=\"1", " "},
        {"plain\"] | //list[@K=\"*", " "},
        {"\"]/../list[1]/@V | //x[@K=\"", " "},
        {"')]|//*[('", " "},
        {"//list", " "},
        {"x]y\"", " "},
        {QString::fromUtf8("plain\0", 6), " "},
        {QString::fromUtf8("\0", 1), " "},
        {QString(QChar(0xD800)), " "}, // no UTF-8 form: must not turn into "?"
        {QString(QChar(0xDFFF)) + "plain", " "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadListAttribute(document, {"K", c.key}, "V"), c.expected)
            << "key \"" << c.key.toStdString() << "\"";
    }
    // Hostile names of the key attribute and of the element are just as harmless.
    EXPECT_EQ(ReadListAttribute(document, {"K\"", "plain"}, "V"), QStringLiteral(" "));
    // Attribute and element names are compared as plain names too: @K, * and list[1] match
    // nothing, and a broken name for the wanted attribute gives the blank.
    EXPECT_EQ(ReadListAttribute(document, {"@K", "plain"}, "V"), QStringLiteral(" "));
    EXPECT_EQ(ReadListAttribute(document, {"K", "plain", "*"}, "V"), QStringLiteral(" "));
    EXPECT_EQ(ReadListAttribute(document, {"K", "plain", "list[1]"}, "V"), QStringLiteral(" "));
    EXPECT_EQ(ReadListAttribute(document, {"K", "plain"}, "V\"]"), QStringLiteral(" "));
}

// Found by fuzz_lists: a value may begin with U+FEFF, which is text there, not
// a byte-order mark; it must be kept, and a key holding it must find it.
TEST_F(ContentFileTest, LeadingZeroWidthNoBreakSpaceIsPartOfTheValue) {
    // The file opens with a UTF-8 byte-order mark, taken as the encoding mark, and the first K
    // value starts with the same bytes, which stay in the value.
    const QString file = Put("bom.xml", "\xEF\xBB\xBF<r><list K=\"\xEF\xBB\xBFx\" V=\"dg==\"/>"
                                        "<list K=\"x\" V=\"dw==\"/></r>");
    EXPECT_EQ(ListAttributeRaw(file, "list", "K"), (QStringList{QStringLiteral("\ufeffx"), "x"}));
    ContentDocument document;
    ASSERT_TRUE(document.Load(file));
    EXPECT_EQ(ReadListAttribute(document, {"K", QStringLiteral("\ufeffx")}, "V"),
              QStringLiteral("v"));
    EXPECT_EQ(ReadListAttribute(document, {"K", "x"}, "V"), QStringLiteral("w"));
    // The mark on the attribute name makes it a different name, so nothing matches.
    EXPECT_EQ(ReadListAttribute(document, {QStringLiteral("\ufeffK"), "x"}, "V"),
              QStringLiteral(" "));
}

// Each declaration names code page 936 in a different spelling or case, with either quote, with
// blanks around the equals sign or a standalone part after it; the body, comment included, must
// then read correctly.
TEST_F(ContentFileTest, CodePage936DeclarationIsHonoured) {
    const QString body =
        QStringLiteral("<root><!-- 注释 --><list ChineseName=\"大象\" "
                       "HanZi=\"%1\"/><list ChineseName=\"长颈鹿\" "
                       "PingYin=\"%2\"/></root>")
            .arg(EncodeText(QStringLiteral("象")), EncodeText(QStringLiteral("cháng jǐng lù")));
    const QByteArray declarations[] = {
        "<?xml version=\"1.0\" encoding=\"gb2312\"?>",
        "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n",
        "<?xml version='1.0' encoding='GBK'?>",
        "<?xml version=\"1.0\" encoding = \"gbk\" standalone=\"yes\"?>",
        "<?xml version=\"1.0\" encoding=\"cp936\"?>",
        "<?xml version=\"1.0\" encoding=\"GB18030\"?>",
    };
    for (const QByteArray& declaration : declarations) {
        const QString file = Put("gbk.xml", declaration + Gbk(body));
        EXPECT_EQ(ListAttributeRaw(file, "list", "ChineseName"), (QStringList{"大象", "长颈鹿"}))
            << declaration.toStdString();
        ContentDocument document;
        ASSERT_TRUE(document.Load(file));
        EXPECT_EQ(ReadListAttribute(document, {"ChineseName", "长颈鹿"}, "PingYin"),
                  QStringLiteral("cháng jǐng lù"));
        // The key is built with the encoder, so it only matches if the stored value was read back
        // exactly as written.
        EXPECT_EQ(ReadListAttribute(document, {"HanZi", EncodeText("象")}, "HanZi"),
                  QStringLiteral("象"));
    }
}

// A file with no declaration, one without an encoding, or one naming UTF-8 reads as UTF-8; a
// leading byte-order mark wins over a code page 936 declaration, and an encoding name inside a
// comment declares nothing.
TEST_F(ContentFileTest, OtherFilesReadAsUtf8) {
    const QString body = QStringLiteral("<root><list ChineseName=\"大象\"/></root>");
    const QByteArray files[] = {
        Utf8(body),
        "<?xml version=\"1.0\"?>" + Utf8(body),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + Utf8(body),
        // A byte-order mark outweighs the declaration.
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"gbk\"?>" + Utf8(body),
        // Not a declaration: the name only appears later in the text.
        Utf8("<root><!-- encoding=\"gbk\" ?> --><list ChineseName=\"大象\"/></root>"),
    };
    for (const QByteArray& bytes : files) {
        const QString file = Put("u.xml", bytes);
        EXPECT_EQ(ListAttributeRaw(file, "list", "ChineseName"), QStringList{"大象"})
            << bytes.toStdString();
    }
}

// In a code page 936 file, a lead byte followed by a blank becomes one replacement character and
// the blank survives; the stray byte after the root's end does not stop the read.
TEST_F(ContentFileTest, InvalidCodePage936BytesReadAsReplacementCharacters) {
    const QString file =
        Put("bad.xml", "<?xml version=\"1.0\" encoding=\"gbk\"?><root><list N=\"a\x81 b\xFF\"/>"
                       "<list N=\"\xD0\xA1\"/></root>\xD0");
    EXPECT_EQ(ListAttributeRaw(file, "list", "N"),
              (QStringList{"a\ufffd b\uf8f5", QStringLiteral("小")}));
}

// LoadListBox returns 0, replaces the stale item with the decoded values in file order, selects
// the first, and leaves the document loaded for the lookups that follow.
TEST_F(ContentFileTest, LoadListBoxFillsTheListAndKeepsTheDocument) {
    HiddenListBox list;
    list.Append("stale");
    ContentDocument document;
    const QString file = Put("a.xml", AnimalsFile());
    EXPECT_EQ(LoadListBox(file, document, list, "EnglishName"), 0);
    EXPECT_EQ(list.Items(), (QStringList{"elephant", "giraffe", QString(30, QChar(u'长'))}));
    EXPECT_EQ(list.ItemIndex(), 0);
    EXPECT_EQ(ReadListAttribute(document, {"EnglishName", EncodeText(QString(30, QChar(u'长')))},
                                "JianJie"),
              QString(30, QChar(u'长')));
    EXPECT_EQ(ReadListAttribute(document, {"ChineseName", "大象"}, "JianJie"),
              QStringLiteral("大象有长长的鼻子。"));
}

// Whether the file is missing or broken, the list is emptied with nothing selected, the document
// is unloaded, and the result is still 0 with no error raised.
TEST_F(ContentFileTest, LoadListBoxSwallowsFailuresAndLeavesNothingStale) {
    HiddenListBox list;
    ContentDocument document;
    ASSERT_EQ(LoadListBox(Put("a.xml", AnimalsFile()), document, list, "EnglishName"), 0);
    ASSERT_EQ(list.GetCount(), 3);

    for (const QString& file : {dir.filePath("none.xml"), Put("bad.xml", "<root><list")}) {
        EXPECT_EQ(LoadListBox(file, document, list, "EnglishName"), 0);
        EXPECT_EQ(list.GetCount(), 0);
        EXPECT_EQ(list.ItemIndex(), -1);
        EXPECT_FALSE(document.IsLoaded());
        EXPECT_EQ(ReadListAttribute(document, {"ChineseName", "大象"}, "JianJie"),
                  QStringLiteral(" "));
    }
}

// An empty root is a readable file: the document loads, but with no items there is nothing to
// select, so the index is -1.
TEST_F(ContentFileTest, LoadListBoxOfAnEmptyListSelectsNothing) {
    HiddenListBox list;
    ContentDocument document;
    EXPECT_EQ(LoadListBox(Put("e.xml", "<root/>"), document, list, "ChineseName"), 0);
    EXPECT_TRUE(document.IsLoaded());
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.ItemIndex(), -1);
}

// Items are the numbers 0 to count - 1 as text.
HiddenListBox ListOf(int count) {
    HiddenListBox list;
    for (int i = 0; i < count; ++i)
        list.Append(QString::number(i));
    return list;
}

// prior steps back and next steps forward, selecting the new item; at the first or last item, or
// in an empty list, each shows its warning and leaves the selection alone. Any other command, a
// miscased one included, selects the given index and returns it.
TEST(StepListIndex, StepsAndWarnsAtTheEnds) {
    const QString first = QStringLiteral("当前已经是第１个！");
    const QString last = QStringLiteral("当前已经是最后一个！");
    struct Case {
        QString command;
        int index;
        int count;
        int result;
        int selected; // the list's selection afterwards; it starts at 1 (clamped to the list)
        QString message;
    };
    const Case cases[] = {
        {"prior", 0, 5, 0, 1, first},
        {"prior", 3, 5, 2, 2, ""},
        {"prior", 1, 5, 0, 0, ""},
        {"next", 4, 5, 4, 1, last},
        {"next", 2, 5, 3, 3, ""},
        {"next", 0, 1, 0, 0, last},
        {"iListIndex", 3, 5, 3, 3, ""},
        {"iListIndex", 0, 5, 0, 0, ""},
        {"Next", 2, 5, 2, 2, ""}, // commands are matched exactly
        {"", 4, 5, 4, 4, ""},
        // An empty list has neither a next nor a prior item.
        {"next", 0, 0, 0, -1, last},
        {"next", -1, 0, -1, -1, last},
        {"prior", -1, 0, 0, -1, first},
    };
    for (const Case& c : cases) {
        // ScriptedDialogs keeps each box that is shown, so the test reads the messages back.
        ScriptedDialogs dialogs;
        HiddenListBox list = ListOf(c.count);
        list.SetItemIndex(1);
        EXPECT_EQ(StepListIndex(dialogs, c.command, c.index, list), c.result)
            << c.command.toStdString() << " " << c.index << " of " << c.count;
        EXPECT_EQ(list.ItemIndex(), c.selected) << c.command.toStdString() << " " << c.index;
        if (c.message.isEmpty()) {
            EXPECT_TRUE(dialogs.Messages().isEmpty()) << c.command.toStdString() << " " << c.index;
            continue;
        }
        // Each warning is one box of the Warning kind, with the program's caption and no owner
        // window.
        ASSERT_EQ(dialogs.Messages().size(), 1);
        const ScriptedDialogs::Message& box = dialogs.Messages().front();
        EXPECT_EQ(box.kind, MessageKind::Warning);
        EXPECT_EQ(box.caption, QStringLiteral("Ludora___提示！"));
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.owner, nullptr);
    }
}

// In a list of three, four steps forward reach index 2 with two warnings at the end, and four
// steps back reach 0 with two more, in that order.
TEST(StepListIndex, WalksAWholeListAndBack) {
    ScriptedDialogs dialogs;
    HiddenListBox list = ListOf(3);
    list.SetItemIndex(0);
    int index = 0;
    for (int i = 0; i < 4; ++i)
        index = StepListIndex(dialogs, "next", index, list);
    EXPECT_EQ(index, 2);
    for (int i = 0; i < 4; ++i)
        index = StepListIndex(dialogs, "prior", index, list);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(list.ItemIndex(), 0);
    EXPECT_EQ(dialogs.MessageTexts(), (QStringList{"当前已经是最后一个！", "当前已经是最后一个！",
                                                   "当前已经是第１个！", "当前已经是第１个！"}));
}

} // namespace
} // namespace ludora
