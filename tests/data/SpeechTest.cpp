// Speech: which text reaches espeak-ng, and how its output is trimmed and
// levelled.
#include "tools/content/Speech.h"

#include <cmath>

#include <gtest/gtest.h>

namespace ludora::content {
namespace {

// Each case gives the voice, the table text, the value of its "from" column, the text espeak-ng
// should get, and whether a warning is expected. Pinyin with tone marks becomes tone numbers. A
// "from" value of characters is read as it stands. An empty "from" falls back to the text. Pinyin
// that cannot be parsed falls back to the characters and warns. An English "from" replaces the
// text as it stands.
TEST(Speech, ChoosesWhatIsRead) {
    const struct {
        const char* voice;
        const char* text;
        const char* from;
        const char* read;
        bool warns;
    } cases[] = {
        {"cmn", "大象", "dà xiàng", "da4 xiang4", false}, // pinyin gives the right tones
        {"cmn", "银行", "yín háng", "yin2 hang2", false}, // where the dictionary would not
        {"cmn", "大象", "", "大象", false},
        {"cmn", "甲", "乙丙", "乙丙", false},         // another column of characters
        {"cmn", "大象", "dà xiàng?!#", "大象", true}, // broken pinyin: the characters
        {"en", "elephant", "", "elephant", false},
        {"en", "ice cream", "ice-cream", "ice-cream", false},
    };
    for (const auto& c : cases) {
        QString warning;
        const SpeechRequest r =
            MakeSpeechRequest(QString::fromUtf8(c.voice), QString::fromUtf8(c.text),
                              QString::fromUtf8(c.from), &warning);
        EXPECT_EQ(r.voice, QString::fromUtf8(c.voice)) << c.text;
        EXPECT_EQ(r.text, QString::fromUtf8(c.read)) << c.text;
        EXPECT_EQ(!warning.isEmpty(), c.warns) << c.text;
    }
}

// The short voice names become espeak-ng voice names: "cmn" becomes the pinyin-reading Mandarin
// voice, and "en-f" becomes US English with a female variant. Each language has its own speed.
TEST(Speech, VoicesAndSpeeds) {
    EXPECT_EQ(EspeakVoice(QStringLiteral("cmn")), QStringLiteral("cmn-latn-pinyin"));
    EXPECT_EQ(EspeakVoice(QStringLiteral("en")), QStringLiteral("en-us"));
    EXPECT_EQ(EspeakVoice(QStringLiteral("en-us")), QStringLiteral("en-us"));
    EXPECT_EQ(EspeakVoice(QStringLiteral("en-gb")), QStringLiteral("en-gb"));
    EXPECT_EQ(EspeakVoice(QStringLiteral("en-f")), QStringLiteral("en-us+f3"));
    EXPECT_EQ(EspeakSpeed(QStringLiteral("cmn")), 140);
    EXPECT_EQ(EspeakSpeed(QStringLiteral("en")), 130);
}

// This builds mono audio at 22050 Hz: silence, then a 300 Hz sine of the given peak level, then
// silence. With seconds = 0 the result is all silence.
Audio Tone(double silenceBefore, double seconds, double silenceAfter, double level) {
    Audio a;
    a.rate = 22050;
    a.channels = 1;
    const size_t before = size_t(silenceBefore * a.rate);
    const size_t tone = size_t(seconds * a.rate);
    a.samples.assign(before + tone + size_t(silenceAfter * a.rate), 0.0f);
    for (size_t i = 0; i < tone; ++i)
        a.samples[before + i] = float(level * std::sin(2 * 3.14159265 * 300 * double(i) / a.rate));
    return a;
}

TEST(Speech, TrimAndLevelCutsLongSilenceAndSetsTheLevel) {
    // A peak of 0.01 is about −40 dB, so reaching the target needs a large gain.
    Audio a = Tone(0.8, 0.5, 1.5, 0.01); // quiet, with long silence both sides
    TrimAndLevel(a);
    // About 40 ms before and 100 ms after the sound are kept.
    EXPECT_NEAR(a.Seconds(), 0.5 + 0.04 + 0.10, 0.03);
    // The gain brings the RMS to about −18 dB while the peak stays at or under −1 dB. The 1e-3
    // allows for rounding.
    EXPECT_LE(ToDb(Peak(a)), -1.0 + 1e-3);
    EXPECT_NEAR(ToDb(Rms(a)), -18.0, 1.5);
    // The edges are faded, so the file starts and ends without a click.
    EXPECT_LT(std::abs(a.samples.front()), 1e-3);
    EXPECT_LT(std::abs(a.samples.back()), 1e-3);
}

// Audio that is all zeros keeps its full length and gains nothing, so it is neither cut to nothing
// nor scaled.
TEST(Speech, TrimAndLevelLeavesSilenceAlone) {
    Audio a = Tone(0.5, 0, 0, 0);
    TrimAndLevel(a);
    EXPECT_EQ(a.Frames(), size_t(0.5 * 22050));
    EXPECT_EQ(Peak(a), 0.0f);
}

TEST(Speech, EspeakSpeaksChineseAndEnglish) {
    // Unlike the song test, this one fails rather than skips when espeak-ng is missing.
    ASSERT_FALSE(EspeakVersion().isEmpty()) << "espeak-ng is missing: run scripts/setup.sh";
    // The three requests cover Mandarin given as tone-numbered pinyin, Mandarin given as
    // characters, and English.
    for (const SpeechRequest& request :
         {SpeechRequest{QStringLiteral("cmn"), QStringLiteral("da4 xiang4")},
          SpeechRequest{QStringLiteral("cmn"), QStringLiteral("大象")},
          SpeechRequest{QStringLiteral("en"), QStringLiteral("elephant")}}) {
        Audio a = Speak(request);
        EXPECT_EQ(a.channels, 1);
        EXPECT_EQ(a.rate, 22050);
        TrimAndLevel(a);
        EXPECT_GT(a.Seconds(), 0.3) << request.text.toStdString();
        EXPECT_LT(a.Seconds(), 2.5) << request.text.toStdString();
        EXPECT_LE(ToDb(Peak(a)), -1.0 + 1e-3);
        EXPECT_GT(ToDb(Rms(a)), -24.0);
    }
}

TEST(Speech, TextThatLooksLikeAnOptionIsReadNotObeyed) {
    // The text "--help" must come back as speech: audio with at least one frame.
    Audio a = Speak({QStringLiteral("en"), QStringLiteral("--help")});
    EXPECT_GT(a.Frames(), 0u);
}

} // namespace
} // namespace ludora::content
