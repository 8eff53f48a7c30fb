/*
 * Builds one recording from many sentences, placing each non-empty one on a tenth-of-a-second
 * boundary and writing its start and end tenths as "m:ss.s" marks. JoinSentences takes the rate
 * and channel count from the first non-empty sentence, then zero-pads the buffer up to each
 * sentence's start and appends its samples, moving a tenth counter forward by the gap.
 * MakeSentenceRecording speaks the texts in order first, so the marks stay index-aligned with the
 * texts.
 */
#include "tools/content/SentenceRecording.h"

#include "tools/content/SourceText.h"
#include "tools/content/Speech.h"

namespace ludora::content {
namespace {

// The first sample of a tenth of a second.
qint64 SampleOfTenth(qint64 tenths, int rate) {
    // Integer division truncates: at 22050 Hz, tenth 7 starts at 154350 / 10 = 15435.
    return tenths * rate / 10;
}

// The first tenth that starts at or after the sample.
qint64 TenthAtOrAfter(qint64 sample, int rate) {
    // The quotient can fall one short because SampleOfTenth truncates, so the loop steps up: at
    // 22050 Hz, sample 15436 gives 7, whose first sample 15435 is earlier, so the answer is 8.
    qint64 tenths = sample * 10 / rate;
    while (SampleOfTenth(tenths, rate) < sample)
        ++tenths;
    return tenths;
}

} // namespace

// There are 600 tenths in a minute: 745 tenths gives 1 minute, 145 % 600 / 10 = 14 seconds and 5
// tenths, so "1:14.5".
QString FormatMark(qint64 tenths) {
    return QStringLiteral("%1:%2.%3")
        .arg(tenths / 600)
        .arg(tenths % 600 / 10, 2, 10, QLatin1Char('0'))
        .arg(tenths % 10);
}

SentenceRecording JoinSentences(const QList<Audio>& sentences) {
    SentenceRecording out;
    bool first = true;
    for (const Audio& s : sentences) {
        // Empty sentences take no part in the format check, so their default format never clashes
        // with the spoken ones.
        if (s.samples.empty())
            continue;
        if (first) {
            out.audio.rate = s.rate;
            out.audio.channels = s.channels;
            first = false;
        } else if (s.rate != out.audio.rate || s.channels != out.audio.channels) {
            throw BuildError(QStringLiteral("the sentences are not all of one sound format"));
        }
    }
    const int rate = out.audio.rate;
    const int channels = out.audio.channels;
    // A short breath before the first sentence too.
    qint64 tenth = kSentenceGapTenths;
    for (const Audio& s : sentences) {
        if (s.samples.empty()) {
            // An empty sentence takes no time but still gets an empty mark, so marks[i] belongs to
            // sentences[i].
            out.marks.append(QString());
            continue;
        }
        const qint64 start = SampleOfTenth(tenth, rate);
        // Samples are interleaved, so frames times channels; the start tenth is always past the
        // current end, so this only grows the buffer with silence.
        out.audio.samples.resize(static_cast<size_t>(start) * channels, 0.0f);
        out.audio.samples.insert(out.audio.samples.end(), s.samples.begin(), s.samples.end());
        // The end mark is the first tenth at or after the last written frame, so it lies in the
        // silence that follows.
        const qint64 endTenth = TenthAtOrAfter(static_cast<qint64>(out.audio.Frames()), rate);
        out.marks.append(FormatMark(tenth) + u',' + FormatMark(endTenth));
        tenth = endTenth + kSentenceGapTenths;
    }
    // The silence after the last sentence holds its end mark.
    out.audio.samples.resize(static_cast<size_t>(SampleOfTenth(tenth, rate)) * channels, 0.0f);
    return out;
}

// Whitespace-only texts become empty Audio and so get empty marks rather than being spoken.
SentenceRecording MakeSentenceRecording(const QStringList& texts, const QString& voice) {
    QList<Audio> spoken;
    for (const QString& text : texts) {
        if (text.trimmed().isEmpty()) {
            spoken.append(Audio{});
            continue;
        }
        Audio audio = Speak({voice, text});
        TrimAndLevel(audio);
        spoken.append(std::move(audio));
    }
    return JoinSentences(spoken);
}

} // namespace ludora::content
