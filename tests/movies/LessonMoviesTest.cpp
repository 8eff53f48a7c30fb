// The lesson movies the content tool makes from the Chinese lesson tables:
// one per list entry, each playing on its own without a warning, speaking
// without raising a stage command, and showing its row.
#include "tests/movies/MovieHarness.h"

#include "content/UReadXML.h"

#include <QFileInfo>
#include <QJSValue>
#include <QTest>

#include <algorithm>

namespace ludora::testing {
namespace {

// Describes one lesson list. It names the list's XML file under Data/XML, the folder its numbered
// movies sit in, the attribute of each list element that counts as one entry, and which reader
// reads it.
struct LessonKind {
    const char* list;   // Data/XML/<list>.xml
    const char* folder; // Data/RES/<folder>/<n>.dat
    const char* attribute;
    // True picks ListAttributeDecoded over ListAttributeRaw when the entries are read; only the
    // third kind sets it.
    bool decoded;
};

// The tests below pick kinds by position: 0 pinyin, 1 poems, 2 characters, 3 knowledge, 5 fables,
// 6 the classic, 8 to 11 the games, 12 idioms, 13 tongue twisters, 14 English stories, 15
// dialogues, 16 English games. Inserting or reordering rows points those tests at other movies.
const LessonKind kKinds[] = {
    {"学拼音", "xpy", "ChineseName", false},       {"学古诗", "gushi", "ChineseName", false},
    {"学汉字1", "xhz/1", "HanZi", true},           {"知识大课堂", "baike", "ChineseName", false},
    {"童话故事", "tonghua", "ChineseName", false}, {"寓言故事", "cstory", "ChineseName", false},
    {"弟子规", "dzg", "ChineseName", false},       {"数学讲堂", "sxjt", "ChineseName", false},
    {"语文游戏", "ywyx", "ChineseName", false},    {"数学游戏", "sxyx", "ChineseName", false},
    {"图形天地", "txtd", "ChineseName", false},    {"空间与方位", "kjyfw", "ChineseName", false},
    {"学成语", "cy", "ChineseName", false},        {"绕口令", "rkl", "ChineseName", false},
    {"英语故事", "estory", "ChineseName", false},  {"轻松说口语", "qssky", "ChineseName", false},
    {"趣味游戏", "qwyx", "ChineseName", false},
};

// The entries of one kind's list, in file order; their count is the number of movies the kind
// should have.
QStringList Entries(const LessonKind& kind) {
    const QString file =
        BuildProgramFolder() + QStringLiteral("Data/XML/") + QString::fromUtf8(kind.list) + ".xml";
    const QString attribute = QString::fromUtf8(kind.attribute);
    // Any exception from the readers, such as a missing or unreadable file, becomes an empty list.
    // The first test reports that as a failure and loads nothing for that kind.
    try {
        return kind.decoded ? ListAttributeDecoded(file, QStringLiteral("list"), attribute)
                            : ListAttributeRaw(file, QStringLiteral("list"), attribute);
    } catch (...) {
        return {};
    }
}

// The movie's path relative to the program folder, numbered from 1. The folder may hold a slash,
// so kKinds[2] with n = 26 gives "Data/RES/xhz/1/26.dat".
QString Movie(const LessonKind& kind, int n) {
    return QStringLiteral("Data/RES/%1/%2.dat").arg(QString::fromUtf8(kind.folder)).arg(n);
}

class LessonMovies : public MovieTest {
protected:
    // Presses every speaking card of the movie on show; none may raise a
    // command, because lesson stages share their window's command table.
    void PressEverything(const QStringList& names) {
        // Names that are absent or hidden are skipped without a failure, so one list can serve
        // movies that lack some cards, such as the pinyin initials with a single tone card.
        for (const QString& name : names)
            if (QQuickItem* item = Find(name); item && item->isVisible())
                Click(name);
        // Only after the pause are the commands taken and checked, so anything a press raises has
        // a moment to arrive before the table is read.
        Wait(50);
        EXPECT_EQ(TakeCommands(), QStringList());
    }
    QVariant Property(const char* name) const { return Root()->property(name); }
    // The named item must exist, because the result of Find is used without a check.
    bool Lit(const QString& name) const { return Find(name)->property("lit").toBool(); }
};

// Every movie numbered 1 to the list's size must load, and frame 0 of _root is called on it. The
// first movie that fails to load ends the whole test through ASSERT.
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
        // Checks the other end of the numbering: with 40 entries there must be no 41.dat, so a
        // movie left over after a row was removed is caught.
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
    // Lessons with a vowel or a syllable carry four tone cards. The initial "b" has one card, so
    // tone2 to tone4 must be absent for it.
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
            // Tone cards past the expected count must not exist at all, not merely be hidden.
            if (i < c.tones.size()) {
                ASSERT_NE(tone, nullptr);
                EXPECT_EQ(AccessibleName(tone), c.tones[i]);
            } else {
                EXPECT_EQ(tone, nullptr);
            }
        }
        // Each pinyin lesson shows exactly three example words, and each must carry an accessible
        // name.
        for (int i = 1; i <= 3; ++i)
            EXPECT_FALSE(AccessibleName(Find(QStringLiteral("word%1").arg(i))).isEmpty());
        // For "b" the missing tone cards are skipped by PressEverything rather than failing the
        // test.
        PressEverything(
            {"tone1", "tone2", "tone3", "tone4", "word1", "word2", "word3", "writeAgain"});
    }
}

TEST_F(LessonMovies, APoemIsRecitedLineByLineWithTheLineBeingReadLit) {
    ASSERT_TRUE(Load(Movie(kKinds[1], 1)));
    EXPECT_TRUE(ShowsText(QStringLiteral("〔唐〕李白")));
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("title"))), QStringLiteral("静夜思"));
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("line2"))), QStringLiteral("疑是地上霜"));
    // The title is lit at the start. Within six seconds the reading moves on to line1 by itself
    // and the title goes dark, so only one part is lit at a time.
    EXPECT_TRUE(Lit(QStringLiteral("title")));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Lit(QStringLiteral("line1")); }, 6000));
    EXPECT_FALSE(Lit(QStringLiteral("title")));
    // A press jumps the reading to that line: line3 lights and line1 goes dark.
    Click(QStringLiteral("line3"));
    EXPECT_TRUE(Lit(QStringLiteral("line3")));
    EXPECT_FALSE(Lit(QStringLiteral("line1")));
    // The title is pressed last, so it is the part left lit.
    PressEverything({"line4", "title"});
    EXPECT_TRUE(Lit(QStringLiteral("title")));
}

TEST_F(LessonMovies, ACharacterIsWrittenStrokeByStrokeToTheEnd) {
    struct Case {
        int n;
        const char* hanzi;
        int strokes;
    };
    // Each case gives a character's movie number and its stroke count. That count must match the
    // length of strokeData.strokes.
    const Case cases[] = {{1, "一", 1}, {26, "大", 3}, {150, "笑", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hanzi);
        // The character movies are loaded at 152 by 152 rather than the default size.
        ASSERT_TRUE(Load(Movie(kKinds[2], c.n), QSize(152, 152)));
        EXPECT_EQ(Property("hanzi").toString(), QString::fromUtf8(c.hanzi));
        EXPECT_EQ(
            Property("strokeData").value<QJSValue>().property("strokes").property("length").toInt(),
            c.strokes);
        // The timeout allows 800 ms per stroke plus 2 s, so the ten strokes of the last case may
        // take up to 10 s.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Property("progress").toDouble() >= c.strokes; },
                                    800 * c.strokes + 2000));
        PressEverything({"writeAgain"});
        // writeAgain restarts the writing, so progress drops back below the full stroke count.
        EXPECT_LT(Property("progress").toDouble(), c.strokes);
    }
}

TEST_F(LessonMovies, AKnowledgeTopicReadsItsStepsInTurn) {
    ASSERT_TRUE(Load(Movie(kKinds[3], 1)));
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("question"))),
              QStringLiteral("天空为什么是蓝色的？"));
    // The question is read first. Step1 must light by itself within six seconds, then a press on
    // step3 moves the light there.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Lit(QStringLiteral("step1")); }, 6000));
    Click(QStringLiteral("step3"));
    EXPECT_TRUE(Lit(QStringLiteral("step3")));
    PressEverything({"step1", "step2", "question"});
}

TEST_F(LessonMovies, AStoryTurnsItsPagesOnItsOwnAndByHandToTheEnd) {
    ASSERT_TRUE(Load(Movie(kKinds[5], 3))); // 龟兔赛跑
    // page -1 stands for the title, with pages 0 to count - 1 after it. Page 0 follows by itself,
    // as the wait below checks.
    EXPECT_EQ(Property("title").toString(), QStringLiteral("龟兔赛跑"));
    EXPECT_EQ(Property("count").toInt(), 5);
    EXPECT_EQ(Property("page").toInt(), -1);
    EXPECT_TRUE(Lit(QStringLiteral("storyTitle")));
    // After the title the first page comes by itself.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Property("page").toInt() == 0; }, 6000));
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("pageText"))),
              QStringLiteral("兔子笑乌龟爬得慢，乌龟说：我们来比一比吧！"));
    const struct {
        const char* press;
        int page;
    } steps[] = {{"pageNext", 1}, {"pagePrior", 0}, {"pageNext", 1}, {"pageNext", 2},
                 {"pageNext", 3}, {"pageNext", 4},  {"pageNext", 5}};
    for (const auto& step : steps) {
        Click(QLatin1String(step.press));
        EXPECT_EQ(Property("page").toInt(), step.page) << step.press;
    }
    // The end: the arrow forward rests, and a press on the text starts again.
    EXPECT_FALSE(Find(QStringLiteral("pageNext"))->isEnabled());
    EXPECT_TRUE(ShowsText(QStringLiteral("真好听！")));
    // A press on the text at the end starts the story over at the title (-1). The presses that
    // follow must still raise no command.
    PressEverything({"pageText"});
    EXPECT_EQ(Property("page").toInt(), -1);
    PressEverything({"storyTitle", "pagePrior", "pageNext"});
}

// The English stories are the same book with English words round it.
TEST_F(LessonMovies, AnEnglishStoryIsTheSameBookInEnglish) {
    ASSERT_TRUE(Load(Movie(kKinds[14], 1)));
    EXPECT_EQ(Property("title").toString(), QStringLiteral("The Lion and the Mouse"));
    EXPECT_EQ(Property("count").toInt(), 5);
    EXPECT_TRUE(ShowsText(QStringLiteral("Story time!\nThe Lion and the Mouse")));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Property("page").toInt() == 0; }, 6000));
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("pageText"))),
              QStringLiteral("A big lion was sleeping under a tree. A little mouse ran over his "
                             "nose."));
    EXPECT_TRUE(ShowsText(QStringLiteral("Page 1 of 5")));
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("pageNext"))), QStringLiteral("Next"));
    // Five presses from page 0 reach page 5, the end. The end words must be the English ones and
    // never the Chinese.
    for (int page = 1; page <= 5; ++page)
        Click(QStringLiteral("pageNext"));
    EXPECT_TRUE(ShowsText(QStringLiteral("What a lovely story!")));
    EXPECT_FALSE(ShowsText(QStringLiteral("真好听！")));
    PressEverything({"pageText"});
    EXPECT_EQ(Property("page").toInt(), -1);
}

// A dialogue: the title, then each line in its speaker's turn; a pressed line
// is said again and the talk goes on from it; "Listen again" starts over.
TEST_F(LessonMovies, ADialogueIsSpokenLineByLineInTurns) {
    ASSERT_TRUE(Load(Movie(kKinds[15], 1)));
    EXPECT_EQ(Property("title").toString(), QStringLiteral("Hello!"));
    EXPECT_EQ(Property("count").toInt(), 5);
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("line4"))),
              QStringLiteral("I'm fine, thank you. And you?"));
    EXPECT_TRUE(ShowsText(QStringLiteral("我很好，谢谢。你呢？")));
    EXPECT_TRUE(ShowsText(QStringLiteral("Hello!  打招呼")));
    // line6 must not exist, because the row's empty lines are left out of the five-line talk.
    EXPECT_EQ(Find(QStringLiteral("line6")), nullptr) << "a row's empty lines are left out";
    EXPECT_TRUE(Lit(QStringLiteral("talkTitle")));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Lit(QStringLiteral("line1")); }, 6000));
    EXPECT_EQ(Property("speaking").toInt(), 0);
    const struct {
        const char* press;
        int line;
        int speaker;
    } steps[] = {{"line2", 1, 1}, {"line5", 4, 0}, {"line4", 3, 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.press);
        Click(QLatin1String(step.press));
        EXPECT_EQ(Property("line").toInt(), step.line);
        EXPECT_TRUE(Lit(QLatin1String(step.press)));
        EXPECT_EQ(Property("speaking").toInt(), step.speaker);
    }
    // From the last line the talk runs to its end by itself.
    Click(QStringLiteral("line5"));
    // From the last line (index 4) the talk runs on to index 5, one past the end, where speaking
    // becomes -1 and the closing prompt shows.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Property("line").toInt() == 5; }, 8000));
    EXPECT_EQ(Property("speaking").toInt(), -1);
    EXPECT_TRUE(ShowsText(QStringLiteral("Now you try! 你也来说一说吧！")));
    // listenAgain returns line to -1, the title's position.
    PressEverything({"listenAgain"});
    EXPECT_EQ(Property("line").toInt(), -1);
    PressEverything({"talkTitle", "line3"});
}

TEST_F(LessonMovies, TheClassicReadsVerseByVerseThenExplains) {
    ASSERT_TRUE(Load(Movie(kKinds[6], 2))); // 入则孝, the first four verses
    EXPECT_EQ(Property("count").toInt(), 4);
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("verse1"))),
              QStringLiteral("父母呼 应勿缓 父母命 行勿懒"));
    // Passes whether the text shows as a lone character or as the whole phrase.
    EXPECT_TRUE(ShowsText(QStringLiteral("呼")) || ShowsText(QStringLiteral("父母呼")));
    EXPECT_TRUE(ShowsText(QStringLiteral("yìng")));
    EXPECT_TRUE(Lit(QStringLiteral("lessonTitle")));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Lit(QStringLiteral("verse1")); }, 6000));
    // A press on the explanation lights it and takes the light off the verse being read.
    Click(QStringLiteral("explanation"));
    EXPECT_TRUE(Lit(QStringLiteral("explanation")));
    EXPECT_FALSE(Lit(QStringLiteral("verse1")));
    PressEverything({"verse4", "verse2", "lessonTitle"});
    EXPECT_TRUE(Lit(QStringLiteral("lessonTitle")));
    // The last lesson of a section may hold fewer verses.
    ASSERT_TRUE(Load(Movie(kKinds[6], 5)));
    EXPECT_EQ(Property("count").toInt(), 3);
    EXPECT_EQ(Find(QStringLiteral("verse4")), nullptr);
}

// Plays one game to its end: a wrong choice first in the rounds named, then the right one.
class GameMovies : public LessonMovies {
protected:
    // The right answer of the round on show, read from the movie's current round object.
    QString Answer() const {
        return Property("current").value<QJSValue>().property("answer").toString();
    }
    // The index of the first choice that equals the answer when right is true, or differs from it
    // when right is false. It returns -1 when none fits, and the callers then add 1 to build the
    // card name.
    int ChoiceOf(bool right) const {
        const QStringList choices = Property("choices").toStringList();
        for (int i = 0; i < choices.size(); ++i)
            if ((choices[i] == Answer()) == right)
                return i;
        return -1;
    }
    // Every game has five rounds, numbered 0 to 4. In the rounds listed in missedRounds a wrong
    // card is pressed first and must not advance the round; the right card then sets solved, and
    // the round must move on within 4 s.
    void Play(const QList<int>& missedRounds) {
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE(round);
            ASSERT_EQ(Property("round").toInt(), round);
            Wait(300); // the new cards are laid out on the next frame
            const QStringList choices = Property("choices").toStringList();
            ASSERT_GE(choices.size(), 2);
            // The answer must appear exactly once among the choices, so ChoiceOf(true) names a
            // single card.
            EXPECT_EQ(choices.count(Answer()), 1) << "the answer is one of the choices, once";
            if (missedRounds.contains(round)) {
                Click(QStringLiteral("choice%1").arg(ChoiceOf(false) + 1));
                EXPECT_EQ(Property("round").toInt(), round) << "a wrong choice moves nothing on";
            }
            Click(QStringLiteral("choice%1").arg(ChoiceOf(true) + 1));
            EXPECT_TRUE(Property("solved").toBool());
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return Property("round").toInt() == round + 1; }, 4000));
        }
    }
};

TEST_F(GameMovies, EveryKindOfGameIsPlayedToItsStars) {
    for (const LessonKind& kind : {kKinds[8], kKinds[9], kKinds[10], kKinds[11]}) {
        SCOPED_TRACE(kind.list);
        // The first game of each list; every game's movie loads in the test above.
        for (int n : {1}) {
            ASSERT_TRUE(Load(Movie(kind, n)));
            Play({1, 3});
            EXPECT_TRUE(Property("over").toBool());
            // Two missed rounds out of five leave 5 - 2 = 3 rounds solved at the first try.
            EXPECT_EQ(Property("firstTries").toInt(), 3);
            EXPECT_TRUE(ShowsText(QStringLiteral("你真棒！")));
            PressEverything({"playAgain"});
            EXPECT_EQ(Property("round").toInt(), 0);
            EXPECT_EQ(Property("firstTries").toInt(), 0);
        }
    }
}

// The English games: words for pictures, letters from a fixed row filling a
// word's gap, and picture cards for a word.
TEST_F(GameMovies, TheEnglishGamesArePlayedToTheirStars) {
    const struct {
        int n;
        const char* title;
        // An empty string means no particular first card is expected; the check on it runs only
        // when the string is not empty.
        const char* firstCard; // the name of the first card, when the cards are a fixed row
        // Whether the first stored choice starts with "e:". That code must never appear in a
        // card's accessible name.
        bool pictureCards;
    } cases[] = {{1, "Animal Words", "", false},
                 {4, "Missing Letters", "a", false},
                 {7, "Find the Picture", "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_TRUE(Load(Movie(kKinds[16], c.n)));
        Wait(300); // the cards are laid out on the next frame
        EXPECT_EQ(Property("title").toString(), QLatin1String(c.title));
        const QString name = AccessibleName(Find(QStringLiteral("choice1")));
        if (*c.firstCard) {
            EXPECT_EQ(name, QLatin1String(c.firstCard));
        }
        // A picture card is named by its word, never by its code.
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(name.startsWith(QStringLiteral("e:"))) << name.toStdString();
        EXPECT_EQ(Property("choices").toStringList().first().startsWith(QStringLiteral("e:")),
                  c.pictureCards);
        // Rounds 0 and 4 are missed, so again 3 first tries count.
        Play({0, 4});
        EXPECT_TRUE(Property("over").toBool());
        EXPECT_EQ(Property("firstTries").toInt(), 3);
        EXPECT_TRUE(ShowsText(QStringLiteral("Well done!")));
        EXPECT_EQ(AccessibleName(Find(QStringLiteral("playAgain"))), QStringLiteral("Play again"));
        PressEverything({"playAgain"});
        EXPECT_EQ(Property("round").toInt(), 0);
    }
}

// Spelling: the cards are the word's letters and one more; a wrong letter
// is marked and places nothing, the right ones build the word in order.
TEST_F(GameMovies, AWordIsSpeltLetterByLetter) {
    ASSERT_TRUE(Load(Movie(kKinds[16], 11)));
    EXPECT_TRUE(Property("spelling").toBool());
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(Property("round").toInt(), round);
        Wait(300);
        const QString word = Answer();
        const QStringList cards = Property("choices").toStringList();
        // The spelling cards hold the word's letters plus one spare, so a four-letter word shows
        // five cards.
        ASSERT_EQ(cards.size(), word.size() + 1);
        QList<int> used;
        if (round == 2) {
            // In round 2 the spare, the first card whose text the word does not contain, is
            // pressed. It must place no letter and be recorded in wrongPick by its index.
            const auto spare = std::find_if(cards.begin(), cards.end(),
                                            [&](const QString& c) { return !word.contains(c); });
            ASSERT_NE(spare, cards.end());
            Click(QStringLiteral("choice%1").arg(spare - cards.begin() + 1));
            EXPECT_EQ(Property("spelled").toInt(), 0);
            EXPECT_EQ(Property("wrongPick").toInt(), int(spare - cards.begin()));
        }
        for (int k = 0; k < word.size(); ++k) {
            // spellLine shows one slot per letter, separated by spaces. Slot k must still be "_"
            // until its letter is placed.
            EXPECT_EQ(Property("spellLine").toString().split(u' ').at(k), QStringLiteral("_"));
            int card = -1;
            // Takes the first card with the letter that has not been used yet, so a word with a
            // repeated letter uses a different card each time.
            for (int i = 0; i < cards.size() && card < 0; ++i)
                if (cards[i] == QString(word.at(k)) && !used.contains(i))
                    card = i;
            ASSERT_GE(card, 0) << "no card for the letter " << k;
            used << card;
            Click(QStringLiteral("choice%1").arg(card + 1));
            EXPECT_EQ(Property("spelled").toInt(), k + 1);
        }
        EXPECT_EQ(Property("spellLine").toString().remove(u' '), word);
        EXPECT_TRUE(Property("solved").toBool());
        ASSERT_TRUE(QTest::qWaitFor([&] { return Property("round").toInt() == round + 1; }, 4000));
    }
    // Only round 2 had a wrong pick, so 4 of the 5 rounds count as first tries.
    EXPECT_EQ(Property("firstTries").toInt(), 4);
    EXPECT_TRUE(ShowsText(QStringLiteral("Well done!")));
}

TEST_F(LessonMovies, AnIdiomReadsItselfThenItsStorySentenceBySentence) {
    ASSERT_TRUE(Load(Movie(kKinds[12], 1)));
    EXPECT_EQ(AccessibleName(Find(QStringLiteral("idiom"))), QStringLiteral("守株待兔"));
    // reading 0 is the idiom itself, and the story's sentences follow from 1. The reading reaches
    // the first sentence by itself, and a press on the idiom at the end returns reading to 0.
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
    ASSERT_TRUE(Load(Movie(kKinds[13], 2)));
    EXPECT_EQ(Property("title").toString(), QStringLiteral("吃葡萄"));
    EXPECT_EQ(Property("lines").toStringList(),
              QStringList(
                  {QStringLiteral("吃葡萄不吐葡萄皮，"), QStringLiteral("不吃葡萄倒吐葡萄皮。")}));
    // The reading starts at the slow pace. The fast and slow buttons switch pace both ways and
    // raise no command.
    EXPECT_EQ(Property("pace").toString(), QStringLiteral("slow"));
    EXPECT_TRUE(ShowsText(QStringLiteral("pú")));
    PressEverything({"fast"});
    EXPECT_EQ(Property("pace").toString(), QStringLiteral("fast"));
    PressEverything({"slow"});
    EXPECT_EQ(Property("pace").toString(), QStringLiteral("slow"));
}

} // namespace
} // namespace ludora::testing
