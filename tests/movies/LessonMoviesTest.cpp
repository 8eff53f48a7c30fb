// The lesson movies the content tool makes from the Chinese lesson tables:
// one per list entry, each playing on its own without a warning, speaking
// without raising a stage command, and showing its row.
#include "tests/movies/MovieHarness.h"

#include "content/UReadXML.h"

#include <QFileInfo>
#include <QJSValue>
#include <QTest>

namespace ludora::testing {
namespace {

struct LessonKind {
    const char* list;   // Data/XML/<list>.xml
    const char* folder; // Data/RES/<folder>/<n>.dat
    const char* attribute;
    bool decoded;
};

const LessonKind kKinds[] = {
    {"学拼音", "xpy", "ChineseName", false}, {"学古诗", "gushi", "ChineseName", false},
    {"学汉字1", "xhz/1", "HanZi", true},     {"知识大课堂", "baike", "ChineseName", false},
    {"学成语", "cy", "ChineseName", false},  {"绕口令", "rkl", "ChineseName", false},
};

QStringList Entries(const LessonKind& kind) {
    const QString file =
        BuildProgramFolder() + QStringLiteral("Data/XML/") + QString::fromUtf8(kind.list) + ".xml";
    const QString attribute = QString::fromUtf8(kind.attribute);
    try {
        return kind.decoded ? ListAttributeDecoded(file, QStringLiteral("list"), attribute)
                            : ListAttributeRaw(file, QStringLiteral("list"), attribute);
    } catch (...) {
        return {};
    }
}

QString Movie(const LessonKind& kind, int n) {
    return QStringLiteral("Data/RES/%1/%2.dat").arg(QString::fromUtf8(kind.folder)).arg(n);
}

class LessonMovies : public MovieTest {
protected:
    // Presses every speaking card of the movie on show; none may raise a
    // command, because lesson stages share their window's command table.
    void PressEverything(const QStringList& names) {
        for (const QString& name : names)
            if (QQuickItem* item = Find(name); item && item->isVisible())
                Click(name);
        Wait(50);
        EXPECT_EQ(TakeCommands(), QStringList());
    }
    QVariant Property(const char* name) const { return Root()->property(name); }
    bool Lit(const QString& name) const { return Find(name)->property("lit").toBool(); }
};

TEST_F(LessonMovies, EveryListEntryHasAMovieThatPlaysWithoutAWarning) {
    for (const LessonKind& kind : kKinds) {
        const QStringList entries = Entries(kind);
        SCOPED_TRACE(kind.list);
        EXPECT_FALSE(entries.isEmpty());
        for (int n = 1; n <= entries.size(); ++n) {
            SCOPED_TRACE(n);
            ASSERT_TRUE(Load(Movie(kind, n), QSize(700, 400)));
            stage().TCallFrame(QStringLiteral("_root"), 0);
        }
        EXPECT_FALSE(QFileInfo::exists(BuildProgramFolder() + Movie(kind, int(entries.size()) + 1)))
            << "a movie without its list entry";
    }
}

TEST_F(LessonMovies, PinyinLessonsShowTheirTonesOrTheInitialsSound) {
    struct Case {
        int lesson;
        const char* letter;
        QStringList tones;
    };
    const Case cases[] = {
        {1, "a", {"ā", "á", "ǎ", "à"}},
        {6, "ü", {"ǖ", "ǘ", "ǚ", "ǜ"}},
        {20, "ün", {"ǖn", "ǘn", "ǚn", "ǜn"}},
        {25, "b", {"b"}},
        {63, "ying", {"yīng", "yíng", "yǐng", "yìng"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        ASSERT_TRUE(Load(Movie(kKinds[0], c.lesson)));
        EXPECT_EQ(Property("letter").toString(), QString::fromUtf8(c.letter));
        for (int i = 0; i < 4; ++i) {
            QQuickItem* tone = Find(QStringLiteral("tone%1").arg(i + 1));
            if (i < c.tones.size()) {
                ASSERT_NE(tone, nullptr);
                EXPECT_EQ(AccessibleName(tone), c.tones[i]);
            } else {
                EXPECT_EQ(tone, nullptr);
            }
        }
        for (int i = 1; i <= 3; ++i)
            EXPECT_FALSE(AccessibleName(Find(QStringLiteral("word%1").arg(i))).isEmpty());
        PressEverything(
            {"tone1", "tone2", "tone3", "tone4", "word1", "word2", "word3", "writeAgain"});
    }
}

TEST_F(LessonMovies, APoemIsRecitedLineByLineWithTheLineBeingReadLit) {
    ASSERT_TRUE(Load(Movie(kKinds[1], 1)));
    EXPECT_TRUE(ShowsText(QStringLiteral("〔唐〕李白")));
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("title"))), QStringLiteral("静夜思"));
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("line2"))), QStringLiteral("疑是地上霜"));
    EXPECT_TRUE(Lit(QStringLiteral("title")));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Lit(QStringLiteral("line1")); }, 6000));
    EXPECT_FALSE(Lit(QStringLiteral("title")));
    Click(QStringLiteral("line3"));
    EXPECT_TRUE(Lit(QStringLiteral("line3")));
    EXPECT_FALSE(Lit(QStringLiteral("line1")));
    PressEverything({"line4", "title"});
    EXPECT_TRUE(Lit(QStringLiteral("title")));
}

TEST_F(LessonMovies, ACharacterIsWrittenStrokeByStrokeToTheEnd) {
    struct Case {
        int n;
        const char* hanzi;
        int strokes;
    };
    const Case cases[] = {{1, "一", 1}, {26, "大", 3}, {150, "笑", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hanzi);
        ASSERT_TRUE(Load(Movie(kKinds[2], c.n), QSize(152, 152)));
        EXPECT_EQ(Property("hanzi").toString(), QString::fromUtf8(c.hanzi));
        EXPECT_EQ(
            Property("strokeData").value<QJSValue>().property("strokes").property("length").toInt(),
            c.strokes);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Property("progress").toDouble() >= c.strokes; },
                                    800 * c.strokes + 2000));
        PressEverything({"writeAgain"});
        EXPECT_LT(Property("progress").toDouble(), c.strokes);
    }
}

TEST_F(LessonMovies, AKnowledgeTopicReadsItsStepsInTurn) {
    ASSERT_TRUE(Load(Movie(kKinds[3], 1)));
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("question"))),
              QStringLiteral("天空为什么是蓝色的？"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Lit(QStringLiteral("step1")); }, 6000));
    Click(QStringLiteral("step3"));
    EXPECT_TRUE(Lit(QStringLiteral("step3")));
    PressEverything({"step1", "step2", "question"});
}

TEST_F(LessonMovies, AnIdiomReadsItselfThenItsStorySentenceBySentence) {
    ASSERT_TRUE(Load(Movie(kKinds[4], 1)));
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("idiom"))), QStringLiteral("守株待兔"));
    EXPECT_EQ(Property("reading").toInt(), 0);
    EXPECT_EQ(Property("narration").toStringList().size(), 6);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Property("reading").toInt() == 1; }, 6000));
    Click(QStringLiteral("story2"));
    EXPECT_TRUE(Lit(QStringLiteral("story2")));
    EXPECT_FALSE(Lit(QStringLiteral("story1")));
    PressEverything({"story1", "story3", "idiom"});
    EXPECT_EQ(Property("reading").toInt(), 0);
}

TEST_F(LessonMovies, ATongueTwisterIsReadSlowlyThenFast) {
    ASSERT_TRUE(Load(Movie(kKinds[5], 2)));
    EXPECT_EQ(Property("title").toString(), QStringLiteral("吃葡萄"));
    EXPECT_EQ(Property("lines").toStringList(),
              QStringList(
                  {QStringLiteral("吃葡萄不吐葡萄皮，"), QStringLiteral("不吃葡萄倒吐葡萄皮。")}));
    EXPECT_EQ(Property("pace").toString(), QStringLiteral("slow"));
    EXPECT_TRUE(ShowsText(QStringLiteral("pú")));
    PressEverything({"fast"});
    EXPECT_EQ(Property("pace").toString(), QStringLiteral("fast"));
    PressEverything({"slow"});
    EXPECT_EQ(Property("pace").toString(), QStringLiteral("slow"));
}

} // namespace
} // namespace ludora::testing
