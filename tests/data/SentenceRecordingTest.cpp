// Joining spoken sentences into one recording: each starts on a tenth of a
// second, its end mark is the first tenth after its last sample, silence lies
// between, and the marks read back to exactly those samples.
#include "tools/content/SentenceRecording.h"
#include "activities/english/SentenceMarks.h"
#include "tools/content/SourceText.h"

#include <gtest/gtest.h>

namespace ludora::content {
namespace {

Audio Tone(int rate, int frames, float level) {
    Audio a;
    a.rate = rate;
    a.samples.assign(static_cast<size_t>(frames), level);
    return a;
}

TEST(SentenceRecording, MarksAreWrittenAsMinutesAndTenths) {
    const std::pair<qint64, const char*> cases[] = {{0, "0:00.0"},   {5, "0:00.5"},
                                                    {35, "0:03.5"},  {599, "0:59.9"},
                                                    {600, "1:00.0"}, {1302, "2:10.2"}};
    for (const auto& [tenths, text] : cases)
        EXPECT_EQ(FormatMark(tenths), QLatin1String(text));
}

TEST(SentenceRecording, EachSentenceLiesExactlyBetweenItsMarks) {
    const int rate = 22050;
    // A sentence ending on a tenth, one just after, an empty text, a short one.
    const QList<Audio> sentences = {Tone(rate, rate, 0.5f), Tone(rate, rate / 10 * 13 + 1, 0.25f),
                                    Audio{}, Tone(rate, 50, 0.75f)};
    const SentenceRecording r = JoinSentences(sentences);
    ASSERT_EQ(r.marks.size(), 4);
    EXPECT_EQ(r.marks[0], QStringLiteral("0:00.5,0:01.5"));
    EXPECT_EQ(r.marks[1], QStringLiteral("0:02.0,0:03.4"));
    EXPECT_EQ(r.marks[2], QString());
    EXPECT_EQ(r.marks[3], QStringLiteral("0:03.9,0:04.0"));
    EXPECT_EQ(r.audio.rate, rate);
    EXPECT_EQ(r.audio.Frames(), size_t(rate) * 45 / 10);
    // Read back, every mark falls on the sentence's first sample or in the
    // silence after its last; nothing of another sentence lies between.
    const float levels[] = {0.5f, 0.25f, 0, 0.75f};
    double previousEnd = 0;
    for (int i = 0; i < 4; ++i) {
        if (r.marks[i].isEmpty())
            continue;
        const auto span = ParseSentenceMarks(r.marks[i]);
        ASSERT_TRUE(span);
        const size_t from = size_t(span->from * rate + 0.5);
        const size_t to = size_t(span->to * rate + 0.5);
        EXPECT_EQ(r.audio.samples[from], levels[i]);
        EXPECT_EQ(r.audio.samples[from - 1], 0.0f);
        const size_t length = sentences[i].Frames();
        EXPECT_EQ(r.audio.samples[from + length - 1], levels[i]);
        EXPECT_LE(from + length, to);
        for (size_t s = from + length; s < to; ++s)
            ASSERT_EQ(r.audio.samples[s], 0.0f);
        for (size_t s = size_t(previousEnd * rate + 0.5); s < from; ++s)
            ASSERT_EQ(r.audio.samples[s], 0.0f);
        previousEnd = span->to;
    }
}

TEST(SentenceRecording, SentencesOfDifferentFormatsAreRefused) {
    EXPECT_THROW(JoinSentences({Tone(22050, 10, 0.5f), Tone(16000, 10, 0.5f)}), BuildError);
    const SentenceRecording none = JoinSentences({Audio{}, Audio{}});
    EXPECT_EQ(none.marks, (QStringList{QString(), QString()}));
}

} // namespace
} // namespace ludora::content
