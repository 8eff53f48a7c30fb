// The Chinese texts of every table against independent sources (pinyin-pro,
// the chinese-poetry collection, hanzi-writer-data), by the node script
// beside this file; it names every problem with its table line.
#include "ToolTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <utility>

namespace ludora::content {
namespace {

using testing::SourceDir;

std::pair<int, QString> RunCheck(const QString& repo) {
    return testing::RunNodeCheck(QStringLiteral("check_chinese_texts.js"), repo);
}

TEST(ChineseTexts, AgreeWithThePinyinLibraryThePoemCollectionAndTheStrokeData) {
    const auto [code, output] = RunCheck(SourceDir());
    EXPECT_EQ(code, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral(": 0 problems"))) << output.toStdString();
}

// The check itself, on a small repo of faulty tables: each fault is named
// with its line, and what is right passes.
TEST(ChineseTexts, NameEveryFaultWithItsLine) {
    QTemporaryDir dir;
    const QString repo = dir.path();
    ASSERT_TRUE(QFile::link(SourceDir() + QStringLiteral("/third_party"),
                            repo + QStringLiteral("/third_party")));
    testing::WriteAll(repo + QStringLiteral("/activities/a/words.tsv"),
                      "!list 词\n"
                      "ChineseName\tPingYin\n"
                      "大象\tdà xiàng\n" // 3: right
                      "大象\tdà xiāng\n" // 4: wrong tone
                      "银行\tyín xíng\n" // 5: the reading of 行 in another word
                      "老虎\tlǎohu\n"    // 6: joined, neutral tone: right
                      "熊猫\txióng\n");  // 7: a syllable short
    testing::WriteAll(repo + QStringLiteral("/activities/a/book.tsv"),
                      "!list 学汉字1\n"
                      "HanZi\tZuCi\tPinYin\tJuZi\n"
                      "一\t一月\tyī\t一月下雪。\n"
                      "衣\t衣服\tyī\t我穿衣服。\n" // the same pinyin in one group
                      "龘\t龘龘\tdá\t龘龘。\n"     // 5: no stroke data
                      "人\t大人\trén\t大人来了。\n"
                      "口\t门口\tkou\t在门口。\n"); // 7: no tone
    const auto [code, output] = RunCheck(repo);
    EXPECT_EQ(code, 1);
    for (const char* expected : {
             "words.tsv:4: \"象\" in \"大象\"",
             "words.tsv:5: \"行\" in \"银行\"",
             "words.tsv:7: \"猫\" in \"熊猫\"",
             "book.tsv:5: no stroke data for \"龘\"",
             "book.tsv:7: group 1 has characters of the same pinyin",
             "book.tsv:7: \"口\" is \"kou\"",
             "5 characters, at least 150",
             "学古诗: no table makes this list",
         })
        EXPECT_TRUE(output.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                  << output.toStdString();
    for (const char* right : {"words.tsv:3:", "words.tsv:6:"})
        EXPECT_FALSE(output.contains(QString::fromUtf8(right))) << right;
}

} // namespace
} // namespace ludora::content
