// The English corner's content in the generated Data/: the 26 letters with
// their lessons, names, words and pictures; the 48 phonetic symbols in their
// 13 groups with sounds and example words, checked against the CMU
// pronouncing dictionary; the two pair sets, the keyboard game's sounds and
// the matching games' rounds and sets.
#include "ToolTestSupport.h"
#include "content/PlainFileName.h"
#include "content/UReadXML.h"

#include <QHash>
#include <QRegularExpression>

#include <sndfile.h>

#include <gtest/gtest.h>

namespace ludora::content {
namespace {

using testing::CmuDictionary;
using testing::GeneratedData;
using testing::GeneratedFile;
using testing::GeneratedFileExists;
using testing::SourceDir;

// Every entry of a content list as attribute -> value, stored plain.
QList<QHash<QString, QString>> Entries(const QString& list, const QStringList& attributes) {
    // Each attribute is read as its own column and then zipped by index. The row count comes from
    // the first attribute, and a shorter later column fills in empty strings. When reading throws
    // ContentFileError, the result is an empty list, so the callers' count assertions fail instead
    // of the exception leaving the test.
    QList<QHash<QString, QString>> rows;
    QList<QStringList> columns;
    try {
        for (const QString& a : attributes)
            columns.append(ListAttributeRaw(GeneratedFile(QStringLiteral("XML/%1.xml").arg(list)),
                                            QStringLiteral("list"), a));
    } catch (const ContentFileError&) {
        return rows;
    }
    for (int r = 0; r < columns.value(0).size(); ++r) {
        QHash<QString, QString> row;
        for (int a = 0; a < attributes.size(); ++a)
            row.insert(attributes[a], columns[a].value(r));
        rows.append(row);
    }
    return rows;
}

TEST(EnglishContent, TheMoviesOfTheCornerAreThere) {
    // Each of the corner's movie files must be present in the generated data.
    for (const char* movie : {"DLL/GJENG.dll", "systxt/XZM.txt", "systxt/ABCChoise.txt",
                              "systxt/lose.txt", "systxt/good.swf", "systxt/XYB.txt",
                              "systxt/DYB.txt", "systxt/YBDP.txt", "systxt/PYDP.txt"})
        EXPECT_TRUE(GeneratedFileExists(QLatin1String(movie))) << movie;
}

TEST(EnglishContent, EveryLetterHasItsLessonNameWordAndPicture) {
    const auto letters =
        Entries(QStringLiteral("字母"),
                {QStringLiteral("Capital"), QStringLiteral("Small"), QStringLiteral("Word")});
    // Row i must be letter 'A'+i. For example, i=2 needs "C", "c" and a word starting with "c".
    // Its lesson is RES/zm/3.dat, its letter sound is Sound/word/c.mp3, and the word's sound and
    // picture are named by the word.
    ASSERT_EQ(letters.size(), 26);
    for (int i = 0; i < 26; ++i) {
        const auto& l = letters[i];
        const QString capital(QChar(u'A' + i));
        SCOPED_TRACE(capital.toStdString());
        EXPECT_EQ(l[QStringLiteral("Capital")], capital);
        EXPECT_EQ(l[QStringLiteral("Small")], capital.toLower());
        const QString word = l[QStringLiteral("Word")];
        EXPECT_TRUE(word.startsWith(capital.toLower()));
        EXPECT_TRUE(GeneratedFileExists(QStringLiteral("RES/zm/%1.dat").arg(i + 1)));
        EXPECT_TRUE(
            GeneratedFileExists(QStringLiteral("Sound/word/%1.mp3").arg(capital.toLower())));
        EXPECT_TRUE(GeneratedFileExists(QStringLiteral("Sound/zm/%1.mp3").arg(word)));
        EXPECT_TRUE(GeneratedFileExists(QStringLiteral("picture/zm/%1.png").arg(word)));
    }
    // A 27th lesson file would be a lesson with no letter.
    EXPECT_FALSE(GeneratedFileExists(QStringLiteral("RES/zm/27.dat")));
}

// The ARPAbet sequences a symbol may be spelled with in the (American) CMU
// dictionary; a token with a stress digit must match it exactly.
const QHash<QString, QStringList>& ArpabetOf() {
    // When a symbol lists several sequences, matching any one of them is enough. A sequence with a
    // space must occur as consecutive tokens, for example "IH R". Entries with digits accept only
    // those stress marks: "ɜː" only stressed, "ə" only unstressed.
    static const QHash<QString, QStringList> map = {
        {"iː", {"IY"}},         {"ɪ", {"IH"}},
        {"e", {"EH"}},          {"æ", {"AE"}},
        {"ɜː", {"ER1", "ER2"}}, {"ə", {"AH0", "ER0"}},
        {"ʌ", {"AH1", "AH2"}},  {"uː", {"UW"}},
        {"ʊ", {"UH"}},          {"ɔː", {"AO"}},
        {"ɒ", {"AA"}},          {"ɑː", {"AA"}},
        {"eɪ", {"EY"}},         {"aɪ", {"AY"}},
        {"ɔɪ", {"OY"}},         {"ɪə", {"IH R", "IY R"}},
        {"eə", {"EH R"}},       {"ʊə", {"UH R", "UW R"}},
        {"əʊ", {"OW"}},         {"aʊ", {"AW"}},
        {"p", {"P"}},           {"b", {"B"}},
        {"t", {"T"}},           {"d", {"D"}},
        {"k", {"K"}},           {"ɡ", {"G"}},
        {"f", {"F"}},           {"v", {"V"}},
        {"θ", {"TH"}},          {"ð", {"DH"}},
        {"s", {"S"}},           {"z", {"Z"}},
        {"ʃ", {"SH"}},          {"ʒ", {"ZH"}},
        {"h", {"HH"}},          {"r", {"R"}},
        {"tʃ", {"CH"}},         {"dʒ", {"JH"}},
        {"tr", {"T R"}},        {"dr", {"D R"}},
        {"ts", {"T S"}},        {"dz", {"D Z"}},
        {"m", {"M"}},           {"n", {"N"}},
        {"ŋ", {"NG"}},          {"l", {"L"}},
        {"w", {"W"}},           {"j", {"Y"}},
    };
    return map;
}

// A wanted token ending in a digit must match exactly. Otherwise stress digits are stripped from
// the dictionary token. So "IY" matches "IY1", but "AH0" does not match "AH1".
bool TokenMatches(const QString& want, const QString& got) {
    if (want.back().isDigit())
        return want == got;
    QString bare = got;
    while (!bare.isEmpty() && bare.back().isDigit())
        bare.chop(1);
    return want == bare;
}

// Slides the wanted tokens along the pronunciation. "K AE1 T" contains "AE", and "B IH1 R"
// contains "IH R" starting at its second token. A sequence longer than the pronunciation never
// enters the loop and gives false.
bool Contains(const QString& pronunciation, const QString& sequence) {
    const QStringList got = pronunciation.split(u' ');
    const QStringList want = sequence.split(u' ');
    for (int start = 0; start + want.size() <= got.size(); ++start) {
        bool all = true;
        for (int k = 0; k < want.size() && all; ++k)
            all = TokenMatches(want[k], got[start + k]);
        if (all)
            return true;
    }
    return false;
}

TEST(EnglishContent, FortyEightSymbolsInThirteenGroupsWithSoundsAndCheckedWords) {
    const QStringList attributes = {"Group", "Symbol", "Word1", "Mark1",
                                    "Word2", "Mark2",  "Word3", "Mark3"};
    const auto symbols = Entries(QStringLiteral("音标"), attributes);
    ASSERT_EQ(symbols.size(), 48);
    // The thirteen group titles are read in list order. Each symbol must appear in the title at
    // its group's index, so group 1 uses titles[0].
    const QStringList titles = [] {
        try {
            return ListAttributeRaw(GeneratedFile(QStringLiteral("XML/学音标.xml")),
                                    QStringLiteral("list"), QStringLiteral("ChineseName"));
        } catch (const ContentFileError&) {
            return QStringList();
        }
    }();
    ASSERT_EQ(titles.size(), 13);
    const auto dictionary = CmuDictionary();
    // The dictionary is the reference for every example word, so the test stops when it is missing
    // or nearly empty.
    ASSERT_GT(dictionary.size(), 100000) << "cmu-pronouncing-dictionary is not installed";

    QHash<int, int> perGroup;
    QSet<QString> seen;
    for (const auto& s : symbols) {
        const QString symbol = s[QStringLiteral("Symbol")];
        SCOPED_TRACE(symbol.toStdString());
        EXPECT_FALSE(seen.contains(symbol));
        seen.insert(symbol);
        const int group = s[QStringLiteral("Group")].toInt();
        ASSERT_TRUE(group >= 1 && group <= 13);
        ++perGroup[group];
        // Groups 1-6 hold the 20 vowels, 7-13 the 28 consonants.
        const QString arpabet = ArpabetOf().value(symbol).value(0);
        // The vowel test reads the first letter of the symbol's first ARPAbet sequence. "ɪə" gives
        // "IH R", which is a vowel, and "j" gives "Y", which is not. An unmapped symbol counts as
        // a consonant, and the ASSERT below then names the cause.
        const bool vowel = !arpabet.isEmpty() && QStringLiteral("AEIOU").contains(arpabet.front());
        EXPECT_EQ(vowel, group <= 6);
        // This index is in range because the group was asserted to be 1–13 and there are 13
        // titles.
        EXPECT_TRUE(titles[group - 1].contains(symbol));
        EXPECT_TRUE(GeneratedFileExists(QStringLiteral("Sound/yb/fy/%1.mp3").arg(symbol)));
        ASSERT_TRUE(ArpabetOf().contains(symbol)) << "no ARPAbet for the symbol";
        for (int w = 1; w <= 3; ++w) {
            const QString word = s[QStringLiteral("Word%1").arg(w)];
            const QString mark = s[QStringLiteral("Mark%1").arg(w)];
            SCOPED_TRACE(word.toStdString());
            // The mark is the word with exactly one bracketed lowercase run, such as "c[a]t".
            // Removing the brackets must give the word back.
            static const QRegularExpression oneMark(QStringLiteral("^[a-z]*\\[[a-z]+\\][a-z]*$"));
            EXPECT_TRUE(oneMark.match(mark).hasMatch()) << mark.toStdString();
            EXPECT_EQ(QString(mark).remove(u'[').remove(u']'), word);
            EXPECT_TRUE(GeneratedFileExists(QStringLiteral("Sound/yb/%1.mp3").arg(word)));
            const QStringList pronunciations = dictionary.value(word);
            ASSERT_FALSE(pronunciations.isEmpty()) << "not in the dictionary";
            // A word passes when any of its pronunciations contains any sequence allowed for the
            // symbol.
            bool found = false;
            for (const QString& p : pronunciations)
                for (const QString& sequence : ArpabetOf().value(symbol))
                    found = found || Contains(p, sequence);
            EXPECT_TRUE(found) << pronunciations.join(u'|').toStdString();
        }
    }
    // All thirteen groups must be used, and groups 1–6 must hold 20 symbols. With 48 symbols in
    // all, that leaves 28 for groups 7–13.
    EXPECT_EQ(perGroup.size(), 13);
    int vowels = 0;
    for (int g = 1; g <= 6; ++g)
        vowels += perGroup[g];
    EXPECT_EQ(vowels, 20);
    for (int g = 1; g <= 13; ++g)
        EXPECT_TRUE(GeneratedFileExists(QStringLiteral("RES/yb/%1.dat").arg(g))) << g;
}

TEST(EnglishContent, BothPairSetsHaveFortyPairsWithTheirSounds) {
    const QStringList attributes = {"Left",     "Right",       "LeftFolder",
                                    "LeftName", "RightFolder", "RightName"};
    for (const char* list : {"ddpYinBiao", "ddpPinYin"}) {
        SCOPED_TRACE(list);
        const auto pairs = Entries(QLatin1String(list), attributes);
        // Each side's sound is found at Sound/<Folder>/<Name>.mp3. The folder and name come from
        // that side's own columns, so the two sides may live in different folders.
        EXPECT_GE(pairs.size(), 40);
        QSet<QString> lefts, rights;
        for (const auto& p : pairs) {
            lefts.insert(p[QStringLiteral("Left")]);
            rights.insert(p[QStringLiteral("Right")]);
            for (const char* side : {"Left", "Right"}) {
                const QString sound = QStringLiteral("Sound/%1/%2.mp3")
                                          .arg(p[QLatin1String(side) + QStringLiteral("Folder")],
                                               p[QLatin1String(side) + QStringLiteral("Name")]);
                EXPECT_TRUE(GeneratedFileExists(sound)) << sound.toStdString();
            }
        }
        // A card must have one partner only.
        EXPECT_EQ(lefts.size(), pairs.size());
        // A repeated left or right card shrinks its set below the pair count.
        EXPECT_EQ(rights.size(), pairs.size());
    }
}

TEST(EnglishContent, TheKeySoundsAreShortAndAudible) {
    for (const char* name : {"sndsoft/ding.wav", "sndsoft/wrong.WAV"}) {
        SCOPED_TRACE(name);
        // The SF_INFO is zeroed because libsndfile opening for reading expects its format field to
        // be 0.
        SF_INFO info{};
        SNDFILE* file =
            sf_open(GeneratedFile(QLatin1String(name)).toLocal8Bit().constData(), SFM_READ, &info);
        ASSERT_NE(file, nullptr);
        // The buffer holds frames × channels interleaved floats, which is what sf_readf_float
        // fills for info.frames frames.
        std::vector<float> samples(size_t(info.frames) * size_t(info.channels));
        sf_readf_float(file, samples.data(), info.frames);
        sf_close(file);
        // For example, 8820 frames at 44100 Hz is 0.2 s, which lies inside the 0.1–0.5 s window.
        const double seconds = double(info.frames) / info.samplerate;
        EXPECT_GT(seconds, 0.1);
        EXPECT_LT(seconds, 0.5); // quick typing must not pile sounds up
        // libsndfile normalises float reads to ±1 by default. So the peak must be above 0.2 to be
        // heard and below 0.99 to stay short of clipping.
        float peak = 0;
        for (float v : samples)
            peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.2f);
        EXPECT_LT(peak, 0.99f);
    }
}

// Matching seats plays rounds of four to six words, pairs sets of six: each
// word real, spoken where its game and the wrong-word book look, and shown by
// a picture; within a round or set no word or picture twice, or a card would
// have two places.
TEST(EnglishContent, TheMatchingGamesHaveTheirRoundsWordsPicturesAndSounds) {
    const auto dictionary = CmuDictionary();
    ASSERT_GT(dictionary.size(), 100000) << "cmu-pronouncing-dictionary is not installed";
    for (const char* movie : {"DLL/DHRZ.dll", "systxt/DDP.txt"})
        EXPECT_TRUE(GeneratedFileExists(QLatin1String(movie))) << movie;
    // The dhrz game groups words by "Round": at least 10 rounds of 4–6 words, with extra sounds in
    // Sound/dhrz. The ddp game groups by "Set": at least 8 sets of exactly 6 words, with
    // Sound/word only.
    const struct {
        const char* list;
        const char* group;
        int groups, least, most;
        const char* ownSounds; // besides Sound/word/
    } games[] = {{"dhrz", "Round", 10, 4, 6, "dhrz"}, {"ddp", "Set", 8, 6, 6, nullptr}};
    for (const auto& game : games) {
        SCOPED_TRACE(game.list);
        const QString group = QLatin1String(game.group);
        const auto entries = Entries(QLatin1String(game.list),
                                     {group, QStringLiteral("Word"), QStringLiteral("Picture")});
        // The order list keeps group names in their first appearance. Duplicates are looked for
        // only within a group, so one word may appear in several rounds.
        QStringList order;
        QHash<QString, QStringList> words, pictures;
        for (const auto& e : entries) {
            const QString g = e[group], word = e[QStringLiteral("Word")],
                          picture = e[QStringLiteral("Picture")];
            SCOPED_TRACE(word.toStdString());
            if (!order.contains(g))
                order.append(g);
            EXPECT_FALSE(words[g].contains(word));
            EXPECT_FALSE(pictures[g].contains(picture));
            words[g].append(word);
            pictures[g].append(picture);
            EXPECT_TRUE(PlainFileName(word));
            // The word is compared with the dictionary in lower case. It also names its picture
            // and sound files below.
            EXPECT_TRUE(dictionary.contains(word.toLower())) << "not in the dictionary";
            EXPECT_TRUE(GeneratedFileExists(QStringLiteral("picture/ktrw/%1.png").arg(picture)));
            EXPECT_TRUE(GeneratedFileExists(QStringLiteral("Sound/word/%1.mp3").arg(word)));
            if (game.ownSounds) {
                EXPECT_TRUE(GeneratedFileExists(
                    QStringLiteral("Sound/%1/%2.mp3").arg(QLatin1String(game.ownSounds), word)));
            }
        }
        // Every group must hold between the game's least and most words.
        EXPECT_GE(order.size(), game.groups);
        for (const QString& g : order) {
            EXPECT_GE(words[g].size(), game.least) << g.toStdString();
            EXPECT_LE(words[g].size(), game.most) << g.toStdString();
        }
    }
}

} // namespace
} // namespace ludora::content
