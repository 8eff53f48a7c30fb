// Tone marks to tone numbers, as the pinyin voice reads them.
#include "tools/content/Pinyin.h"

#include <gtest/gtest.h>

namespace ludora::content {
namespace {

TEST(Pinyin, ConvertsToneMarksToNumbers) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"dà xiàng", "da4 xiang4"},
        {"cháng jǐng lù", "chang2 jing3 lu4"},
        {"yín háng", "yin2 hang2"},
        {"yīn yuè", "yin1 yue4"},
        {"xíng li", "xing2 li5"}, // unmarked: neutral tone
        {"lǜ sè", "lv4 se4"},
        {"nǚ hái", "nv3 hai2"},
        {"lüè", "lve4"},
        {"NǙ", "nv3"},
        {"Běijīng", "bei3jing1"}, // joined syllables are split
        {"xiǎopéngyǒu", "xiao3peng2you3"},
        {"xiān", "xian1"},    // one syllable, not xi + an
        {"Xī'ān", "xi1 an1"}, // the apostrophe splits
        {"tiān'ānmén", "tian1 an1men2"},
        {"fāngàn", "fan1gan4"}, // inside a word no syllable starts with a vowel
        {"huār", "huar1"},      // erhua
        {"ōng", "ong1"},        // the final taught on its own
        {"hóngsè", "hong2se4"}, // and never split out of a word
        {"ér zi", "er2 zi5"},
        {"zhēn bàng!", "zhen1 bang4!"},
        {"méi guān xi，zài lái yí cì！", "mei2 guan1 xi5, zai4 lai2 yi2 ci4!"},
        {"nǐ hǎo ， péng you 。", "ni3 hao3, peng2 you5."},
        {"da4 xiang4", "da4 xiang4"}, // already numbered
        {"  ", ""},
    };
    for (const auto& c : cases) {
        const std::optional<QString> out = PinyinToToneNumbers(QString::fromUtf8(c.in));
        ASSERT_TRUE(out) << c.in;
        EXPECT_EQ(*out, QString::fromUtf8(c.out)) << c.in;
    }
}

TEST(Pinyin, RejectsWhatIsNotPinyin) {
    for (const char* in : {"大象", "hello", "xyz", "dà xiàng 象", "zhēn@bàng", "dàà"})
        EXPECT_FALSE(PinyinToToneNumbers(QString::fromUtf8(in))) << in;
}

} // namespace
} // namespace ludora::content

namespace ludora::content {
namespace {

TEST(Pinyin, LongInputThatIsNotPinyinEnds) {
    EXPECT_FALSE(PinyinToToneNumbers(QString(QStringLiteral("gengnanxianhuar")).repeated(300) +
                                     QStringLiteral("q")));
    const std::optional<QString> many =
        PinyinToToneNumbers(QString(QStringLiteral("dà xiàng ")).repeated(500));
    ASSERT_TRUE(many);
    EXPECT_EQ(*many, QString(QStringLiteral("da4 xiang4 ")).repeated(500).trimmed());
}

} // namespace
} // namespace ludora::content
