// Note tables and the synthesizer: parse errors with lines, loops without a
// seam, levels, and the menu music itself.
#include "ToolTestSupport.h"
#include "tools/content/Synth.h"

#include <cmath>

#include <gmock/gmock.h>

namespace ludora::content {
namespace {

using ::testing::HasSubstr;

// ParsePitch maps a letter, an optional # or b and an octave from -1 to 9 to a MIDI number, with
// c4 = 60 and a4 = 69. Letter case does not matter, and anything it cannot parse gives -1.
TEST(Melody, Pitches) {
    // The edge cases cross and bound the range. b3 is 59, so b#3 is 60, and cb4 is 59. c-1 = 0 and
    // g9 = 127 are the two ends. g#9 would be 128 and is refused, as are a missing octave, octave
    // 10 and an unknown letter.
    const struct {
        const char* text;
        int midi;
    } cases[] = {{"c4", 60}, {"C4", 60},  {"a4", 69},  {"f#5", 78}, {"bb3", 58},
                 {"c-1", 0}, {"g9", 127}, {"b#3", 60}, {"cb4", 59}, {"h4", -1},
                 {"c", -1},  {"c10", -1}, {"c#", -1},  {"g#9", -1}, {"", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(ParsePitch(QString::fromLatin1(c.text)), c.midi) << c.text;
}

TEST(Melody, ReadsNotesChordsRestsAndStickyLengths) {
    SourceErrors errors;
    // One voice written over two lines. A length given after : carries over to the following notes
    // until another is given, r is a rest, + joins pitches into a chord, and a/b writes a fraction
    // of a beat.
    const auto melody =
        ParseMelody(QStringLiteral("!piece fx/a\n!tempo 90\n!beats 4\n"
                                   "!voice v bell gain=0.7 pan=-0.5\n"
                                   "v: | c4:2 e4 | r:0.5 g4 c5+e5:1 g4:3/2 r:1/2 |\n"
                                   "v: | c4:4 |\n"),
                    QStringLiteral("a.melody"), errors);
    ASSERT_TRUE(melody) << errors.first().Text().toStdString();
    ASSERT_EQ(melody->pieces.size(), 1);
    const Piece& piece = melody->pieces[0];
    EXPECT_EQ(piece.output, QStringLiteral("fx/a"));
    EXPECT_EQ(piece.tempo, 90);
    // The text has no !loop directive, so the piece does not loop.
    EXPECT_FALSE(piece.loop);
    ASSERT_EQ(piece.voices.size(), 1);
    const MelodyVoice& v = piece.voices[0];
    EXPECT_EQ(v.gain, 0.7);
    EXPECT_EQ(v.pan, -0.5);
    ASSERT_EQ(v.notes.size(), 8u);
    // Traced: c4:2 and e4, which keeps length 2, fill beats 0 to 4. Then r:0.5, g4 (keeping 0.5),
    // c5+e5:1, g4:3/2 = 1.5 and r:1/2 fill beats 4 to 8, and the second line starts at beat 8.
    // Rests carry no pitches.
    const struct {
        double start, beats;
        std::vector<int> midi;
    } expected[] = {{0, 2, {60}},     {2, 2, {64}},   {4, 0.5, {}},   {4.5, 0.5, {67}},
                    {5, 1, {72, 76}}, {6, 1.5, {67}}, {7.5, 0.5, {}}, {8, 4, {60}}};
    for (size_t i = 0; i < v.notes.size(); ++i) {
        EXPECT_DOUBLE_EQ(v.notes[i].start, expected[i].start) << i;
        EXPECT_DOUBLE_EQ(v.notes[i].beats, expected[i].beats) << i;
        EXPECT_EQ(v.notes[i].midi, expected[i].midi) << i;
    }
    // Two 4-beat bars on the first line plus one on the second make 12 beats.
    EXPECT_DOUBLE_EQ(piece.LengthBeats(), 12);
}

// One malformed melody: the line the first error must name (0 for the empty file) and a fragment
// its message must contain.
struct BadMelody {
    const char* name;
    const char* text;
    int line;
    const char* message;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const BadMelody& c, std::ostream* os) {
    *os << c.name;
}

class MelodyErrors : public ::testing::TestWithParam<BadMelody> {};

// Each text must fail to parse, and the first error must carry the expected line and message; any
// later errors are not checked.
TEST_P(MelodyErrors, NameTheLine) {
    const BadMelody& c = GetParam();
    SourceErrors errors;
    EXPECT_FALSE(ParseMelody(QString::fromUtf8(c.text), QStringLiteral("m.melody"), errors));
    ASSERT_FALSE(errors.isEmpty());
    EXPECT_EQ(errors.first().line, c.line);
    EXPECT_THAT(errors.first().message.toStdString(), HasSubstr(c.message));
}

#define HEAD "!piece fx/a\n!beats 4\n!voice v marimba\n"
// Cases are named by their name field, which must therefore be unique and usable as a test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, MelodyErrors,
    ::testing::Values(
        BadMelody{"Empty", "# nothing\n", 0, "no \"!piece\""},
        BadMelody{"NotesBeforePiece", "v: c4\n!piece fx/a\n", 1, "belongs to a \"!piece\""},
        BadMelody{"PieceWithoutFolder", "!piece bg\n!voice v bell\nv: c4\n", 1, "<folder>/<name>"},
        BadMelody{"DuplicatePiece",
                  "!piece fx/a\n!voice v bell\nv: c4\n!piece fx/a\n!voice v bell\nv: c4\n", 4,
                  "appears twice"},
        BadMelody{"ShortBar", HEAD "v: | c4 d4 e4 | c4:4 |\n", 4,
                  "bar 1 of this line lasts 3 beats"},
        BadMelody{"LongSecondBar", HEAD "v: | c4:4 | c4:2 d4:3 |\n", 4,
                  "bar 2 of this line lasts 5"},
        BadMelody{"OpenLastBar", HEAD "v: | c4:4 | c4:1\n", 4, "bar 2 of this line lasts 1"},
        BadMelody{"UndeclaredVoice", HEAD "w: c4\n", 4, "no \"!voice w\""},
        BadMelody{"NoVoiceName", HEAD "c4 d4\n", 4, "starts with <voice>:"},
        BadMelody{"UnknownInstrument", "!piece fx/a\n!voice v kazoo\n", 2, "unknown instrument"},
        BadMelody{"BadPitch", HEAD "v: | c4 h4 e4 f4 |\n", 4, "\"h4\" is not a pitch"},
        BadMelody{"ZeroLength", HEAD "v: | c4:0 |\n", 4, "bad length"},
        BadMelody{"BadFraction", HEAD "v: | c4:1/0 |\n", 4, "bad length"},
        BadMelody{"BadTempo", "!piece fx/a\n!tempo fast\n", 2, "\"!tempo\" needs a number"},
        BadMelody{"BadLevel", "!piece fx/a\n!level 3\n", 2, "\"!level\" needs a number"},
        BadMelody{"BadVoiceOption", "!piece fx/a\n!voice v bell loud=1\n", 2, "bad voice option"},
        BadMelody{"VoiceTwice", "!piece fx/a\n!voice v bell\n!voice v bass\n", 3, "defined twice"},
        BadMelody{"UnknownDirective", "!piece fx/a\n!swing 1\n", 2, "unknown directive"},
        BadMelody{"NoNotes", "!piece fx/a\n!voice v bell\n", 1, "no notes"},
        BadMelody{"UnevenLoop",
                  "!piece fx/a\n!loop\n!voice v bell\n!voice w bass\nv: c4:4\nw: c3:2\n", 4,
                  "every voice of a loop must fill it"}),
    [](const ::testing::TestParamInfo<BadMelody>& info) { return std::string(info.param.name); });
#undef HEAD

// Songs: words sung on the notes of a voice.
#define HEAD "!piece movie/s/a\n!voice v marimba\n"
INSTANTIATE_TEST_SUITE_P(
    Songs, MelodyErrors,
    ::testing::Values(
        BadMelody{"WordsWithoutSing", HEAD "v: c4\nwords: 大\n", 4, "words without"},
        BadMelody{"SingUnknownLanguage", HEAD "!sing v fr\n", 3, "cmn or en"},
        BadMelody{"SingTwice", HEAD "!sing v cmn\n!sing v cmn\n", 4, "twice"},
        BadMelody{"SingOnMissingVoice", HEAD "!sing w cmn\nv: c4\nwords: 大\n", 1,
                  "no voice \"w\""},
        BadMelody{"MoreWordsThanNotes", HEAD "!sing v cmn\nv: c4 d4\nwords: 大小多\n", 5,
                  "more words than notes"},
        BadMelody{"NotesWithoutWords", HEAD "!sing v cmn\nv: c4 d4 e4\nwords: 大小\n", 1,
                  "1 notes of \"v\" have no words"},
        BadMelody{"PinyinCountDiffers", HEAD "!sing v cmn\nv: c4 d4\nwords: 大小\nsay: dà\n", 5,
                  "1 pinyin syllables for 2 characters"},
        BadMelody{"SayBeforeWords", HEAD "!sing v cmn\nv: c4\nsay: dà\n", 5, "follows"},
        BadMelody{"NotPinyin", HEAD "!sing v cmn\nv: c4\nwords: 大\nsay: d@\n", 5, "is not pinyin"},
        BadMelody{"EmptyWords", HEAD "!sing v en\nv: c4\nwords: _\n", 5, "empty"}),
    [](const ::testing::TestParamInfo<BadMelody>& info) { return std::string(info.param.name); });
#undef HEAD

// Parses a text and returns its first piece. On failure it records a non-fatal failure with the
// first error and returns a default Piece, so the caller's checks still run.
Piece ParseOne(const QString& text) {
    SourceErrors errors;
    const auto melody = ParseMelody(text, QStringLiteral("t.melody"), errors);
    EXPECT_TRUE(melody) << (errors.isEmpty() ? "" : errors.first().Text().toStdString());
    return melody ? melody->pieces.value(0) : Piece{};
}

TEST(Synth, LoopSoundsLikeTheSameNotesPlayedOverAndOver) {
    // Notes and reverb ring past the end: the loop carries them over its start.
    const Piece piece = ParseOne(QStringLiteral("!piece fx/l\n!tempo 120\n!beats 4\n!loop\n"
                                                "!reverb 0.3\n!voice a marimba\n!voice b pad\n"
                                                "!voice c bell\n"
                                                "a: | c5 e5 g5 c6 | b4 d5 g5 b5:1 |\n"
                                                "b: | c4+e4+g4:4 | b3+d4+g4:4 |\n"
                                                "c: | r:4 | r:3 g6:1 |\n"));
    // Two 4-beat bars at 120 beats a minute last 4 seconds. The loop is exactly 4 × kSynthRate
    // frames, because sound ringing past the end folds into its start instead of lengthening it.
    const Audio loop = RenderPiece(piece);
    const size_t n = loop.Frames();
    EXPECT_EQ(n, size_t(4.0 * kSynthRate));
    EXPECT_EQ(loop.channels, 2);
    testing::ExpectSeamless(loop);
    // The third round of the notes laid end to end, levelled like the loop.
    const Audio repeated = RenderRepeated(piece, 3);
    ASSERT_EQ(repeated.Frames(), 3 * n);
    Audio round;
    round.channels = 2;
    // Samples are interleaved stereo, so the third round, of n frames per round, runs from sample
    // 4n to sample 6n.
    round.samples.assign(repeated.samples.begin() + std::ptrdiff_t(4 * n),
                         repeated.samples.begin() + std::ptrdiff_t(6 * n));
    // The two renders are levelled separately, so the round is scaled by the ratio of their RMS
    // before the sample-by-sample comparison.
    const double gain = Rms(loop) / Rms(round);
    float worst = 0;
    for (size_t i = 0; i < loop.samples.size(); ++i)
        worst = std::max(worst, std::abs(loop.samples[i] - float(round.samples[i] * gain)));
    // The largest difference must stay under 1% of the loop's peak.
    EXPECT_LT(worst, 0.01f * Peak(loop));
}

TEST(Synth, EffectsEndWithTheirSoundAndKeepTheirLevel) {
    // At 150 beats a minute a beat lasts 0.4 s, so 0.5 + 0.25 + 0.75 = 1.5 beats gives the 0.6 s
    // checked below.
    const Piece piece = ParseOne(QStringLiteral("!piece fx/e\n!tempo 150\n!level -18\n"
                                                "!voice v boop\nv: e3:0.5 r:0.25 c3:0.75\n"));
    const Audio a = RenderPiece(piece);
    EXPECT_EQ(a.channels, 2);
    EXPECT_EQ(a.rate, kSynthRate);
    // 0.6 s of notes, then release and reverb, then nothing.
    EXPECT_GT(a.Seconds(), 0.6);
    EXPECT_LT(a.Seconds(), 2.5);
    // The peak may not pass -1 dB, allowing a thousandth of a dB for rounding.
    EXPECT_LE(ToDb(Peak(a)), -1.0 + 1e-3);
    // A last sample close to silence shows the render ran until its tail died away.
    EXPECT_LT(std::abs(a.samples.back()), 1e-3);
    // Either the loudness target or the peak ceiling decides the gain.
    EXPECT_TRUE(std::abs(ToDb(Rms(a)) + 18) < 0.1 || std::abs(ToDb(Peak(a)) + 1) < 0.1);
}

TEST(Synth, MenuMusicIsALongGentleSeamlessLoop) {
    SourceErrors errors;
    const auto melody = LoadMelody(testing::SourceDir() + QStringLiteral("/shell/sounds/bg.melody"),
                                   QStringLiteral("bg.melody"), errors);
    ASSERT_TRUE(melody) << errors.first().Text().toStdString();
    ASSERT_EQ(melody->pieces.size(), 1);
    const Piece& bg = melody->pieces[0];
    // The menu loop is written to bguse/bg and must loop.
    EXPECT_EQ(bg.output, QStringLiteral("bguse/bg"));
    EXPECT_TRUE(bg.loop);
    const Audio a = RenderPiece(bg);
    // It must run at least 30 seconds, peak under -1 dB and keep its RMS between -26 and -18 dB.
    EXPECT_GE(a.Seconds(), 30.0);
    EXPECT_LT(ToDb(Peak(a)), -1.0 + 1e-3);
    EXPECT_GT(ToDb(Rms(a)), -26.0);
    EXPECT_LT(ToDb(Rms(a)), -18.0);
    testing::ExpectSeamless(a);
}

TEST(Synth, EffectsOfTheMenu) {
    SourceErrors errors;
    const auto melody =
        LoadMelody(testing::SourceDir() + QStringLiteral("/shell/sounds/effects.melody"),
                   QStringLiteral("effects.melody"), errors);
    ASSERT_TRUE(melody);
    QStringList outputs;
    for (const Piece& p : melody->pieces) {
        outputs << p.output;
        // Each effect is rendered on its own and must last between 0.3 and 5 seconds under the
        // same peak ceiling.
        const Audio a = RenderPiece(p);
        EXPECT_GT(a.Seconds(), 0.3) << p.output.toStdString();
        EXPECT_LT(a.Seconds(), 5.0) << p.output.toStdString();
        EXPECT_LE(ToDb(Peak(a)), -1.0 + 1e-3) << p.output.toStdString();
    }
    // Exactly these two effects in this order; a piece added, dropped or renamed fails here.
    EXPECT_EQ(outputs, QStringList({"bguse/ding", "bguse/wrong"}));
}

} // namespace
} // namespace ludora::content
