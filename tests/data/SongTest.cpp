// Songs in note tables: words matched with the notes they are sung on, the
// times a song movie reads, the voice landing on its notes, and the errors
// that name their line (with the other note table errors).
#include "ToolTestSupport.h"
#include "tools/content/Singing.h"
#include "tools/content/Speech.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace ludora::content {
namespace {

// Returns nullopt only when ParseMelody fails. A melody that parses but has no pieces still yields
// a value, because QList::value(0) gives a default-constructed Piece, which has no singing.
std::optional<Piece> ParseSong(const QString& text, SourceErrors& errors) {
    const auto melody = ParseMelody(text, QStringLiteral("s.melody"), errors);
    if (!melody)
        return std::nullopt;
    return melody->pieces.value(0);
}

// Only the voice named by "!sing" is matched with words, so the bass line has no part in these
// results. Start and length are counted in beats from the start of the piece.
TEST(Song, WordsTakeTheNotesOfTheirVoiceInOrder) {
    SourceErrors errors;
    const auto piece =
        ParseSong(QStringLiteral("!piece movie/music/t/1\n!tempo 120\n!beats 4\n"
                                 "!voice tune marimba\n!voice bass bass\n!sing tune cmn\n"
                                 "tune: | r:1 c4:1 d4:1 e4:1 | g4:2 r:1 a4:1 |\n"
                                 "words: 两只_，\n"
                                 "say: liǎng zhī\n"
                                 "tune: | c5:4 |\n"
                                 "words: 老虎来！\n"
                                 "bass: | c3:4 | c3:4 | c3:4 |\n"),
                  errors);
    ASSERT_TRUE(piece) << errors.first().Text().toStdString();
    ASSERT_TRUE(piece->singing);
    const Singing& s = *piece->singing;
    EXPECT_EQ(s.voice, QStringLiteral("tune"));
    EXPECT_EQ(s.language, QStringLiteral("cmn"));
    ASSERT_EQ(s.lines.size(), 2);
    // The full-width comma stays in the shown text.
    EXPECT_EQ(s.lines[0].text, QStringLiteral("两只，")) << "'_' is not shown";
    // The pinyin comes from the "say:" line that follows the words it belongs to. The second words
    // line has no such line, so its pinyin stays empty.
    EXPECT_EQ(s.lines[0].pinyin, QStringList({"liǎng", "zhī"}));
    EXPECT_TRUE(s.lines[1].pinyin.isEmpty());
    // Trace of the first tune line, "r:1 c4:1 d4:1 e4:1 | g4:2 r:1 a4:1". 两 skips the rest and
    // takes c4 (midi 60) at beat 1. 只 takes d4 at beat 2, and its '_' adds e4, so it has 2 notes
    // over 2 beats. The next words line goes on from g4 at beat 4. After g4, the rest at beat 6 is
    // skipped, so 虎 gets a4 at beat 7 and 来 gets c5 at beat 8. The tonal pinyin is read as tone
    // numbers, and a word with no pinyin says its own character.
    const struct {
        int line, word;
        const char* say;
        double start, beats;
        int midi, notes;
    } expected[] = {
        {0, 0, "liang3", 1, 1, 60, 1}, // the rest before it is passed over
        {0, 1, "zhi1", 2, 2, 62, 2},   // '_': one more note
        {1, 0, "老", 4, 2, 67, 1},     // after the rest, the rest of the words
        {1, 1, "虎", 7, 1, 69, 1},     {1, 2, "来", 8, 4, 72, 1},
    };
    // The second words line ends on the first note of the second tune line. That shows the words
    // do not restart at the next "tune:" line; they keep taking the voice's notes in order.
    ASSERT_EQ(s.lines[1].words.size(), 3u);
    for (const auto& e : expected) {
        const SungWord& w = s.lines[e.line].words[e.word];
        EXPECT_EQ(w.say, QString::fromUtf8(e.say)) << e.say;
        EXPECT_DOUBLE_EQ(w.start, e.start) << e.say;
        EXPECT_DOUBLE_EQ(w.beats, e.beats) << e.say;
        EXPECT_EQ(w.midi, e.midi) << e.say;
        EXPECT_EQ(w.notes, e.notes) << e.say;
    }
}

// Each note has no length given, so each lasts one beat. Each hyphen-split syllable takes one
// note: "Twin-kle" takes c4 and d4, so "little" starts at beat 2. In "star _", the '_' adds a4 to
// "star", so six notes end at beat 6.
TEST(Song, EnglishWordsSingASyllableANote) {
    SourceErrors errors;
    const auto piece = ParseSong(QStringLiteral("!piece movie/music/t/2\n!voice tune marimba\n"
                                                "!sing tune en\n"
                                                "tune: c4 d4 e4 f4 g4 a4\n"
                                                "words: Twin-kle, lit-tle star _!\n"),
                                 errors);
    ASSERT_TRUE(piece) << errors.first().Text().toStdString();
    const SungLine& line = piece->singing->lines.value(0);
    // The hyphens and the '_' are dropped from the text, but the space before '!' is kept.
    EXPECT_EQ(line.text, QStringLiteral("Twinkle, little star !"));
    ASSERT_EQ(line.words.size(), 3u);
    EXPECT_EQ(line.words[0].say, QStringLiteral("Twinkle"));
    EXPECT_EQ(line.words[0].notes, 2);
    EXPECT_EQ(line.words[1].say, QStringLiteral("little"));
    EXPECT_DOUBLE_EQ(line.words[1].start, 2);
    EXPECT_EQ(line.words[2].say, QStringLiteral("star"));
    EXPECT_EQ(line.words[2].notes, 2);
    EXPECT_DOUBLE_EQ(line.end, 6);
}

TEST(Song, TimesForTheMovieAreInSeconds) {
    SourceErrors errors;
    // At tempo 60 one beat lasts one second. The line starts after "r:2", at 2 s. It ends after
    // c4, d4, the rest and "e4:2": 2+1+1+1+2 = 7 s.
    const auto piece = ParseSong(QStringLiteral("!piece movie/music/t/3\n!tempo 60\n"
                                                "!voice tune marimba\n!sing tune en\n"
                                                "tune: r:2 c4:1 d4:1 r:1 e4:2\n"
                                                "words: \"Hel-lo\" & <you>\n"),
                                 errors);
    ASSERT_TRUE(piece);
    const QJsonObject times = QJsonDocument::fromJson(SongTimesJson(*piece).toUtf8()).object();
    EXPECT_DOUBLE_EQ(times.value("seconds").toDouble(), SongSeconds(*piece));
    EXPECT_GE(times.value("seconds").toDouble(), 7.0);
    const QJsonArray lines = times.value("lines").toArray();
    ASSERT_EQ(lines.size(), 1);
    const QJsonObject line = lines[0].toObject();
    // The JSON carries the quotes, '&' and angle brackets as plain text, with no escaping.
    EXPECT_EQ(line.value("text").toString(), QStringLiteral("\"Hello\" & <you>"));
    EXPECT_DOUBLE_EQ(line.value("start").toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(line.value("end").toDouble(), 7.0);
}

// The loudness of one channel between two times.
double RmsBetween(const Audio& audio, double from, double to) {
    // The loop reads index i * channels, so only the first channel of the interleaved frames is
    // measured. The end is clamped to the audio's length, and an empty span gives 0.
    const size_t a = static_cast<size_t>(from * audio.rate);
    const size_t b = std::min(audio.Frames(), static_cast<size_t>(to * audio.rate));
    double sum = 0;
    for (size_t i = a; i < b; ++i)
        sum += double(audio.samples[i * audio.channels]) * audio.samples[i * audio.channels];
    return b > a ? std::sqrt(sum / double(b - a)) : 0;
}

TEST(Song, TheVoiceSingsOnItsNotesAndIsQuietBetween) {
    // This test needs espeak-ng to produce the voice, so it is skipped when no version can be
    // found.
    if (EspeakVersion().isEmpty())
        GTEST_SKIP() << "espeak-ng is not installed";
    // A silent tune, so that only the voice sounds: words at 1 s and 4 s.
    SourceErrors errors;
    // "gain=0" makes the marimba silent. At tempo 60, 大 sings on c4 from 1 s to 2 s, and 象 sings
    // on g4 from 4 s to 5 s.
    const auto piece = ParseSong(QStringLiteral("!piece movie/s/b\n!tempo 60\n"
                                                "!voice v marimba gain=0\n!sing v cmn\n"
                                                "v: r:1 c4:1 r:2 g4:1 r:1\n"
                                                "words: 大象\nsay: dà xiàng\n"),
                                 errors);
    ASSERT_TRUE(piece);
    const Audio song = RenderSong(*piece);
    EXPECT_EQ(song.channels, 2);
    // The rendered sound may run a little past the song's length, but it may not fall short of it
    // by more than 10 ms.
    EXPECT_GE(song.Seconds(), SongSeconds(*piece) - 0.01);
    const double first = RmsBetween(song, 1.0, 1.5);
    const double second = RmsBetween(song, 4.0, 4.5);
    const double before = RmsBetween(song, 0.0, 0.9);
    // The windows stay clear of the note edges: 0.9 s is just before the first word, and 2.3–3.8 s
    // lies well inside the two-beat rest.
    const double between = RmsBetween(song, 2.3, 3.8);
    EXPECT_GT(first, 0.01);
    EXPECT_GT(second, 0.01);
    EXPECT_LT(before, first / 30) << "the voice starts on its note, not before";
    EXPECT_LT(between, first / 30) << "a word stays within its notes";
}

} // namespace
} // namespace ludora::content
