/*
 * Checks the codec for stored content text: EncodeText writes a text's code page 936 bytes as
 * standard Base64 in lines of 76 characters, and DecodeText turns such text back. The tests pin
 * round trips, exact encoded forms, where line ends fall, what the decoder skips or drops in
 * malformed input, and what becomes of characters outside the code page.
 */
#include "content/UReadXML.h"

#include <gtest/gtest.h>

namespace ludora {
namespace {

QString Repeat(const QString& piece, int times) {
    QString s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

// The 57 and 58 character samples sit on either side of one full 76-character line, so the round
// trip is checked with and without a second line.
TEST(Codec, DecodeReversesEncode) {
    const QString samples[] = {
        QStringLiteral("a"),
        QStringLiteral("ab"),
        QStringLiteral("abc"),
        QStringLiteral("elephant"),
        QStringLiteral("大象有长长的鼻子。"),
        QStringLiteral("dà xiàng"),
        QStringLiteral("line one\r\nline two"),
        Repeat(QStringLiteral("x"), 57),
        Repeat(QStringLiteral("x"), 58),
        Repeat(QStringLiteral("学"), 100),
        Repeat(QStringLiteral("Tom 汤姆。"), 40),
    };
    for (const QString& text : samples)
        EXPECT_EQ(DecodeText(EncodeText(text)), text) << text.toStdString();
}

TEST(Codec, EmptyStaysEmpty) {
    EXPECT_EQ(EncodeText(QString()), QString());
    EXPECT_EQ(DecodeText(QString()), QString());
    // A null string and an empty one both encode to empty output.
    EXPECT_EQ(EncodeText(QStringLiteral("")), QStringLiteral(""));
}

// Each expectation is the Base64 of the text's code page 936 bytes; the one-, two- and
// three-letter Latin cases end in two, one and no padding characters.
TEST(Codec, EncodesCodePage936BytesInStandardBase64) {
    struct Case {
        QString text;
        QString encoded;
    };
    const Case cases[] = {
        {QStringLiteral("小明"), QStringLiteral("0KHD9w==")},
        {QStringLiteral("M"), QStringLiteral("TQ==")},
        {QStringLiteral("Ma"), QStringLiteral("TWE=")},
        {QStringLiteral("Man"), QStringLiteral("TWFu")},
        {QStringLiteral("\u20ac>?"), QStringLiteral("gD4/")},
        {QStringLiteral("上课"), QStringLiteral("yc+/zg==")},
        {QStringLiteral("小学生"), QStringLiteral("0KHRp8n6")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodeText(c.text), c.encoded) << c.text.toStdString();
}

// A line end follows each full run of 76 output characters, the last run included, and never a
// shorter one.
TEST(Codec, BreaksLinesAfterEverySeventySixCharacters) {
    // 60 bytes: 80 characters with CR LF after the 76th.
    const QString sixty = Repeat(QStringLiteral("0123456789"), 6);
    const QString encoded = EncodeText(sixty);
    ASSERT_EQ(encoded.size(), 82);
    EXPECT_EQ(encoded.mid(76, 2), QStringLiteral("\r\n"));
    EXPECT_EQ(encoded.count(QStringLiteral("\r\n")), 1);

    // 57 bytes fill a line exactly; the line end still follows.
    const QString full = EncodeText(Repeat(QStringLiteral("a"), 57));
    ASSERT_EQ(full.size(), 78);
    EXPECT_TRUE(full.endsWith(QStringLiteral("\r\n")));

    // 114 bytes: two full lines.
    const QString two = EncodeText(Repeat(QStringLiteral("汉"), 57));
    // Each 汉 takes two bytes, so 114 bytes give 152 characters plus two line ends, 156 in all,
    // with the breaks at 76 and 154.
    EXPECT_EQ(two.size(), 156);
    EXPECT_EQ(two.indexOf(QStringLiteral("\r\n")), 76);
    EXPECT_EQ(two.lastIndexOf(QStringLiteral("\r\n")), 154);

    // 55 and 56 bytes also give 76 characters; 54 give 72.
    EXPECT_TRUE(EncodeText(Repeat(QStringLiteral("a"), 55)).endsWith(QStringLiteral("=\r\n")));
    EXPECT_TRUE(EncodeText(Repeat(QStringLiteral("a"), 56)).endsWith(QStringLiteral("=\r\n")));
    // Fifty-four bytes make 18 groups, only 72 characters, which do not fill a line, so no line
    // end is added.
    EXPECT_EQ(EncodeText(Repeat(QStringLiteral("a"), 54)).size(), 72);
}

// The decoder ignores every character outside the Base64 alphabet, stops at the first padding
// character, and needs no padding at the end; a single leftover character carries only six bits
// and so yields no byte, as the five-character case shows.
TEST(Codec, DecodeSkipsWhatIsNotBase64) {
    struct Case {
        const char* name;
        QString stored;
        QString decoded;
    };
    const Case cases[] = {
        {"line breaks", QStringLiteral("0KH\r\nD9w=="), QStringLiteral("小明")},
        {"blanks and tabs", QStringLiteral(" 0K HD\t9w == "), QStringLiteral("小明")},
        {"missing padding", QStringLiteral("0KHD9w"), QStringLiteral("小明")},
        {"text after padding", QStringLiteral("TQ==TWFu"), QStringLiteral("M")},
        {"single padding", QStringLiteral("TWE="), QStringLiteral("Ma")},
        {"punctuation", QStringLiteral("T.W-F!u"), QStringLiteral("Man")},
        {"one character left over", QStringLiteral("TWFuT"), QStringLiteral("Man")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeText(c.stored), c.decoded) << c.name;
}

TEST(Codec, HostileInputDecodesWithoutHarm) {
    const QString inputs[] = {
        QStringLiteral("===="),
        QStringLiteral("="),
        QStringLiteral("plain text, not Base64"),
        QStringLiteral("\U0001F600\U0001F600"),
        QStringLiteral("小明"),
        QString(QChar(0xD800)),
        QStringLiteral("////"), // bytes FF FF FF: no valid code page 936 text
        QStringLiteral("gQ=="), // a lone lead byte
        Repeat(QStringLiteral("A"), 100001),
    };
    for (const QString& input : inputs) {
        const QString out = DecodeText(input);
        // Each input is only checked not to grow: the decoded text is at most as long as what was
        // decoded.
        EXPECT_LE(out.size(), input.size()) << input.left(20).toStdString();
    }
    // The lone lead byte decodes to one replacement character, and padding alone decodes to
    // nothing.
    EXPECT_EQ(DecodeText(QStringLiteral("gQ==")), QStringLiteral("\ufffd"));
    EXPECT_EQ(DecodeText(QStringLiteral("====")), QString());
}

// A character with no code page 936 form comes back as one question mark, even when it takes a
// surrogate pair, as the emoji between a and b does.
TEST(Codec, CharactersGbkLacksEncodeAsQuestionMarks) {
    EXPECT_EQ(DecodeText(EncodeText(QStringLiteral("a\U0001F600b"))), QStringLiteral("a?b"));
    EXPECT_EQ(DecodeText(EncodeText(QStringLiteral("\ud55c\uae00"))), QStringLiteral("??"));
}

} // namespace
} // namespace ludora
