/*
 * Tests the two conversions between QString and code page 936 bytes; each may report success
 * through an optional bool pointer. Representable text, including the null string and control
 * characters, must round trip. Characters without a mapping must become '?' and report failure,
 * and invalid or cut-off byte sequences must become U+FFFD. Every call must start with no state
 * left by an earlier one on any thread, and embedded NUL bytes must be kept.
 */
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

#include <thread>

namespace ludora {
namespace {

// Builds the text one UTF-16 unit at a time, so lone surrogates, which a string literal cannot
// hold, can be placed in it.
QString Utf16(std::initializer_list<char16_t> units) {
    QString s;
    for (const char16_t u : units)
        s.append(QChar(u));
    return s;
}

TEST(TextCodec, RepresentableTextRoundTrips) {
    const QString samples[] = {
        QString(),
        QStringLiteral("Tom 7"),
        QStringLiteral("小明"),
        QStringLiteral("认识动物：大象、长颈鹿。"),
        QStringLiteral("\u20ac \u00e9 \u00b7"), // the euro sign is byte 0x80 in code page 936
        QStringLiteral("a\tb\r\nc"),
    };
    for (const QString& text : samples) {
        // Both flags start false, so a conversion that never sets them fails the test.
        bool encoded = false;
        bool decoded = false;
        // The null QString is included, so empty input must also report success.
        const QByteArray bytes = ToCodePage936(text, &encoded);
        EXPECT_TRUE(encoded) << text.toStdString();
        EXPECT_EQ(FromCodePage936(bytes, &decoded), text);
        EXPECT_TRUE(decoded) << text.toStdString();
    }
}

TEST(TextCodec, EncodesTheCodePageBytes) {
    EXPECT_EQ(ToCodePage936(QStringLiteral("小明")), QByteArray("\xD0\xA1\xC3\xF7"));
    EXPECT_EQ(ToCodePage936(QStringLiteral("\u20ac")), QByteArray("\x80"));
    EXPECT_EQ(FromCodePage936(QByteArray("6\xCB\xEA")), QStringLiteral("6岁"));
}

// Every character GBK lacks must be reported and become '?', wherever it stands.
TEST(TextCodec, UnmappableCharactersFailAndBecomeQuestionMarks) {
    struct Case {
        const char* name;
        QString text;
        QByteArray expected;
    };
    // The emoji is a surrogate pair yet must give a single '?', not one per unit; lone surrogates
    // give one '?' each.
    const Case cases[] = {
        {"emoji", QStringLiteral("a\U0001F600b"), "a?b"},
        {"emoji at the end", QStringLiteral("ab\U0001F600"), "ab?"},
        {"Thai", QStringLiteral("x\u0e01y"), "x?y"},
        {"Korean", QStringLiteral("\ud55c"), "?"},
        {"y with diaeresis", QStringLiteral("\u00ff"), "?"},
        {"lone high surrogate inside", Utf16({u'a', 0xD800, u'b'}), "a?b"},
        {"lone low surrogate inside", Utf16({u'a', 0xDC00, u'b'}), "a?b"},
        {"lone high surrogate at the end", Utf16({u'a', u'b', 0xD800}), "ab?"},
        {"replacement character", QStringLiteral("\ufffd"), "?"},
    };
    for (const Case& c : cases) {
        // Starts true, so the failure has to be written explicitly.
        bool ok = true;
        EXPECT_EQ(ToCodePage936(c.text, &ok), c.expected) << c.name;
        EXPECT_FALSE(ok) << c.name;
    }
}

TEST(TextCodec, InvalidBytesFailAndBecomeReplacementCharacters) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString expected;
    };
    // Only the stray lead byte turns into U+FFFD; the blank, the line end and the letters after it
    // are decoded on their own.
    const Case cases[] = {
        {"lead byte with a blank after it", QByteArray("\x81 x"), QStringLiteral("\ufffd x")},
        {"lone lead byte at the end", QByteArray("ab\xD0"), QStringLiteral("ab\ufffd")},
        {"only a lead byte", QByteArray("\xD0"), QStringLiteral("\ufffd")},
        {"lead byte before a line end", QByteArray("\xD0\nz"), QStringLiteral("\ufffd\nz")},
    };
    for (const Case& c : cases) {
        bool ok = true;
        EXPECT_EQ(FromCodePage936(c.bytes, &ok), c.expected) << c.name;
        EXPECT_FALSE(ok) << c.name;
    }
}

// Each conversion stands alone: a failure, or a sequence cut off at the end,
// says nothing about the next one, on any thread.
TEST(TextCodec, EachConversionStandsAlone) {
    // Run on the main thread, then on a new thread, then on the main thread again, so state left
    // behind by any call or kept per thread would show up.
    auto convertAll = [] {
        bool ok = true;
        ToCodePage936(QStringLiteral("a\U0001F600"), &ok);
        EXPECT_FALSE(ok);
        EXPECT_EQ(ToCodePage936(QStringLiteral("小明"), &ok), QByteArray("\xD0\xA1\xC3\xF7"));
        EXPECT_TRUE(ok);
        FromCodePage936(QByteArray("ab\xD0"), &ok);
        EXPECT_FALSE(ok);
        // The lead byte cut off above does not join the next bytes ("\xD0\xC3" is 忻).
        EXPECT_EQ(FromCodePage936(QByteArray("\xC3\xF7"), &ok), QStringLiteral("明"));
        // After the failed call above, ok must be set back to true.
        EXPECT_EQ(FromCodePage936(QByteArray("6\xCB\xEA"), &ok), QStringLiteral("6岁"));
        EXPECT_TRUE(ok);
        EXPECT_EQ(FromCodePage936(QByteArray("plain"), &ok), QStringLiteral("plain"));
        EXPECT_TRUE(ok);
    };
    convertAll();
    std::thread other(convertAll);
    other.join();
    convertAll();
}

TEST(TextCodec, EmbeddedNulIsKept) {
    bool ok = false;
    // The size is given so the byte after the NUL is kept; without it the array would stop at the
    // NUL.
    const QByteArray bytes("a\0b", 3);
    const QString text = FromCodePage936(bytes, &ok);
    EXPECT_TRUE(ok);
    // Three characters: the NUL is decoded as a character, not taken as the end of the text.
    EXPECT_EQ(text.size(), 3);
    EXPECT_EQ(ToCodePage936(text), bytes);
}

} // namespace
} // namespace ludora
