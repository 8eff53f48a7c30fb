// The word book of word memorization in the generated Data/: enough words,
// each a real English word with its meaning, sentence, sounds, picture and
// movie, plain file names, and the sentence marks lying in order inside the
// one recording, each on its own spoken stretch between silences.
#include "ToolTestSupport.h"
#include "activities/english/SentenceMarks.h"
#include "activities/english/WordBook.h"
#include "content/PlainFileName.h"
#include "tools/content/ContentTable.h"

#include <QSet>

#include <sndfile.h>

#include <gtest/gtest.h>

namespace ludora::content {
namespace {

using testing::CmuDictionary;
using testing::GeneratedData;
using testing::GeneratedFileExists;
using testing::SourceDir;

// Reads the word book from the generated Data/ on the first call only and hands the same list to
// every test here, so each test walks the entries in file order.
const QList<WordEntry>& Book() {
    static const QList<WordEntry> book =
        ReadWordBook(GeneratedData() + QStringLiteral("/XML/EngLish_Word_1.xml"));
    return book;
}

// True as soon as one character lies in U+4E00..U+9FFF, so a meaning that mixes Chinese with other
// text still passes; an empty string gives false.
bool HasChinese(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff)
            return true;
    return false;
}

TEST(WordBookContent, EveryWordIsRealWithItsMeaningSoundsPictureAndMovie) {
    // The dictionary size check guards against a missing or unreadable dictionary file, which
    // would otherwise make every word below fail as not in the dictionary.
    ASSERT_GE(Book().size(), 300);
    const auto dictionary = CmuDictionary();
    ASSERT_GT(dictionary.size(), 100000) << "cmu-pronouncing-dictionary is not installed";
    QHash<QString, QString> names; // file names under Sound/word: case folded -> as named
    QSet<QString> words;
    for (const WordEntry& e : Book()) {
        SCOPED_TRACE(e.english.toStdString());
        EXPECT_FALSE(words.contains(e.english)) << "listed twice";
        words.insert(e.english);
        // Entries of several words are split on spaces and hyphens and looked up in small letters,
        // so "ice-cream" needs both "ice" and "cream" in the dictionary.
        for (const QString& part :
             e.english.toLower().split(QRegularExpression(QStringLiteral("[ -]"))))
            EXPECT_TRUE(dictionary.contains(part))
                << part.toStdString() << " is not in the dictionary";
        EXPECT_TRUE(HasChinese(e.chinese));
        EXPECT_TRUE(HasChinese(e.chJuzi));
        // A case-insensitive substring test, so a sentence using "category" also satisfies the
        // word "cat".
        EXPECT_TRUE(e.engJuzi.toLower().contains(e.english.toLower()))
            << "the sentence does not use the word: " << e.engJuzi.toStdString();
        // The English word and its Chinese meaning each name a sound under Sound/word, so both
        // must be plain file names and must not clash by case with any name seen earlier in the
        // whole book.
        for (const QString& name : {e.english, e.chinese}) {
            EXPECT_TRUE(PlainFileName(name)) << name.toStdString();
            EXPECT_TRUE(GeneratedFileExists(QStringLiteral("Sound/word/%1.mp3").arg(name)))
                << name.toStdString();
            // Two names that differ only in case would be one file to the program.
            const QString folded = name.toCaseFolded();
            // value(folded, name) falls back to name itself, so a name's first sighting always
            // passes and the same name seen again also passes; only a different spelling with the
            // same folded form fails.
            EXPECT_EQ(names.value(folded, name), name) << "collides with another name";
            names.insert(folded, name);
        }
        EXPECT_TRUE(GeneratedFileExists(
            QStringLiteral("Sound/EngLish/%1.mp3").arg(WordMovieName(e.english))));
    }
}

// Reads the source table rather than the generated XML, checking its @picture and @movie columns
// against the files the build produced.
TEST(WordBookContent, EveryPictureTheMoviesShowIsThere) {
    SourceErrors errors;
    const auto table = LoadContentTable(
        SourceDir() + QStringLiteral("/activities/english/words/EngLish_Word_1.tsv"),
        QStringLiteral("EngLish_Word_1.tsv"), errors);
    ASSERT_TRUE(table.has_value());
    int reused = 0;
    for (const TableRow& row : table->rows) {
        const QString image = table->Value(row, QStringLiteral("Picture"));
        SCOPED_TRACE(image.toStdString());
        EXPECT_TRUE(GeneratedFileExists(image));
        // A picture of the picture area, or one drawn here from its Twemoji.
        if (table->Value(row, QStringLiteral("@picture")).isEmpty()) {
            EXPECT_TRUE(image.startsWith(QStringLiteral("picture/ktrw/")));
            ++reused;
        } else {
            EXPECT_EQ(image, QStringLiteral("picture/words/%1.png")
                                 .arg(table->Value(row, QStringLiteral("EnglishName"))));
        }
        EXPECT_EQ(table->Value(row, QStringLiteral("@movie")),
                  WordMovieName(table->Value(row, QStringLiteral("EnglishName"))));
    }
    // Integer division: with 301 rows the bound is 150, so at least 151 rows must reuse a picture.
    EXPECT_GT(reused, table->rows.size() / 2);
}

TEST(WordBookContent, EverySentenceLiesInOrderOnItsOwnStretchOfTheRecording) {
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(GeneratedData() + QStringLiteral("/systxt/sten.dat")),
                            SFM_READ, &info);
    ASSERT_NE(file, nullptr) << "the recording cannot be read as sound";
    ASSERT_EQ(info.channels, 1);
    std::vector<short> samples(static_cast<size_t>(info.frames));
    // The whole recording is read as 16-bit samples; a short read fails here before any index can
    // run past the vector.
    ASSERT_EQ(sf_read_short(file, samples.data(), info.frames), info.frames);
    sf_close(file);
    const double seconds = double(info.frames) / info.samplerate;
    // Converts seconds to a sample index, rounded and clamped to 0..frames; at 16000 samples a
    // second, 1.25 s gives 20000, and a mark past the end gives frames.
    auto sampleAt = [&](double s) {
        return qBound(qint64(0), qint64(qRound64(s * info.samplerate)), qint64(info.frames));
    };
    // Checks the half-open range [from, to) for exact zeros; an empty range counts as silent, so a
    // sentence starting right at the previous end passes.
    auto silent = [&](qint64 from, qint64 to) {
        for (qint64 i = from; i < to; ++i)
            if (samples[size_t(i)] != 0)
                return false;
        return true;
    };
    // Starting at 0 makes the recording's opening stretch, up to the first sentence, silent too.
    double previousEnd = 0;
    for (const WordEntry& e : Book()) {
        SCOPED_TRACE(e.english.toStdString());
        const auto from = ParseSentenceMark(e.sentenceFrom);
        const auto to = ParseSentenceMark(e.sentenceTo);
        // Both marks must parse, otherwise the comparisons below would dereference nothing.
        ASSERT_TRUE(from && to) << e.sentenceFrom.toStdString() << ","
                                << e.sentenceTo.toStdString();
        EXPECT_LT(*from, *to);
        EXPECT_LE(*to, seconds);
        EXPECT_GE(*from, previousEnd);
        // Silence from the last sentence's end to this one's start, sound inside.
        EXPECT_TRUE(silent(sampleAt(previousEnd), sampleAt(*from)));
        EXPECT_FALSE(silent(sampleAt(*from), sampleAt(*to)));
        previousEnd = *to;
    }
    // The tail after the last sentence must be silent, so no speech lies outside every mark.
    EXPECT_TRUE(silent(sampleAt(previousEnd), info.frames));
}

} // namespace
} // namespace ludora::content
