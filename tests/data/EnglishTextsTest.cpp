// The English story lists' texts against a dictionary and their own rules
// (counts, pages, lines with their Chinese meanings, playable games), by the
// node script beside this file; it names every problem with its table line.
#include "ToolTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

namespace ludora::content {
namespace {

using testing::SourceDir;

std::pair<int, QString> RunCheck(const QString& repo) {
    return testing::RunNodeCheck(QStringLiteral("check_english_texts.js"), repo);
}

TEST(EnglishTexts, AreWordsOfTheDictionaryAndEveryListIsComplete) {
    const auto [code, output] = RunCheck(SourceDir());
    EXPECT_EQ(code, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("checked 3 tables: 0 problems")))
        << output.toStdString();
}

// The check itself, on a small repo of faulty tables: each fault is named
// with its line, and what is right passes.
TEST(EnglishTexts, NameEveryFaultWithItsLine) {
    QTemporaryDir dir;
    const QString repo = dir.path();
    ASSERT_TRUE(QFile::link(SourceDir() + QStringLiteral("/third_party"),
                            repo + QStringLiteral("/third_party")));
    const QString folder = repo + QStringLiteral("/activities/english/stories/");
    testing::WriteAll(
        folder + QStringLiteral("stories.tsv"),
        "# names: Tom\n"
        "!list 英语故事\n"
        "ChineseName\t@picture\t@e1\t@s1\t@e2\t@s2\t@e3\t@s3\n"
        // 4: a misspelt word, a page without a picture; a name
        // and contractions pass
        "The Lion\ttwemoji:1f981\t1f981\tThe lion sleepd.\t1f42d\t"
        "Tom can't run. I'm here, it's Tom's.\t\tNo picture here.\n"
        // 5: two pages only; a name the table does not give
        "The Fox\ttwemoji:1f98a\t1f98a\tA fox ran to Zorblat.\t1f347\tThe end.\t\t\n");
    testing::WriteAll(folder + QStringLiteral("talks.tsv"),
                      "!list 轻松说口语\n"
                      "ChineseName\t@topic\t@who\t@l1\t@z1\t@l2\t@z2\t@l3\t@z3\t@l4\t@z4\n"
                      // 3: a line without its meaning, three lines only
                      "Hello!\t打招呼\t1f466 1f467\tHello!\t你好！\tHi!\t\tHow are you?\t你好吗？"
                      "\t\t\n"
                      // 4: right
                      "Bye!\t再见\t1f466 1f467\tBye!\t再见！\tSee you!\t回头见！\tGood night.\t"
                      "晚安。\tSweet dreams.\t做个好梦。\n"
                      // 5: one speaker, no meaning of the title
                      "Hi!\t\t1f466\tHi!\t嗨！\tHi!\t嗨！\tHi!\t嗨！\tHi!\t嗨！\n");
    testing::WriteAll(folder + QStringLiteral("games.tsv"),
                      "!list 趣味游戏\n"
                      "ChineseName\t@picture\t@ask\t@hint\t@choices\t@pool\n"
                      // 3: gaps filled by the round's answer: "dig" is a word,
                      // "pog" is not; "o" is not one of the fixed choices
                      "Gaps\ttwemoji:1f431\tWhich letter?\t哪个？\ta i u\t"
                      "e:1f431|c _ t=a;e:1f436|d _ g=i;e:1f437|p _ g=o;e:2600|s _ n=u;"
                      "e:1f68c|b _ s=u\n"
                      // 4: four rounds of two answers, a picture card named by a non-word
                      "Pictures\ttwemoji:1f5bc\tWhich one?\t\t\t"
                      "cat=e:1f431|cat;dog=e:1f436|dgo;cat=e:1f431|cat;dog=e:1f436|dgo\n");
    const auto [code, output] = RunCheck(repo);
    EXPECT_EQ(code, 1);
    for (const char* expected : {
             "stories.tsv:4: \"sleepd\" is not in the dictionary",
             "stories.tsv:4: page 3 of \"The Lion\" has no picture",
             "stories.tsv:5: \"The Fox\" needs a picture and at least three pages",
             "stories.tsv:5: \"Zorblat\" is not in the dictionary",
             "英语故事: 2 stories, at least 12",
             "talks.tsv:3: line 2 of \"Hello!\" needs its words and their Chinese meaning",
             "talks.tsv:3: \"Hello!\" has 3 lines, at least 4",
             "talks.tsv:5: \"Hi!\" needs its meaning in Chinese",
             "talks.tsv:5: \"Hi!\" needs two speakers",
             "轻松说口语: 3 dialogues, at least 12",
             "games.tsv:3: \"o\" is not one of the choices",
             "games.tsv:3: \"p _ g\" with \"o\" makes \"pog\", not a word",
             "games.tsv:4: \"Pictures\" needs the question's meaning in Chinese",
             "games.tsv:4: \"Pictures\" needs at least five rounds, each prompt=answer",
             "games.tsv:4: \"Pictures\" needs at least three answers to choose from",
             "games.tsv:4: \"dgo\" is not in the dictionary",
             "趣味游戏: 2 games, at least 8",
         })
        EXPECT_TRUE(output.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                  << output.toStdString();
    for (const char* right :
         {"\"Tom\"", "\"can't\"", "\"I'm\"", "\"Tom's\"", "talks.tsv:4:", "\"dig\""})
        EXPECT_FALSE(output.contains(QString::fromUtf8(right))) << right << "\n"
                                                                << output.toStdString();
}

} // namespace
} // namespace ludora::content
