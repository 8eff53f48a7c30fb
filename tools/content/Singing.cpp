/*
 * Renders a song by mixing the synthesized tune, turned down by kTuneGain, with a mono voice track
 * built word by word. For each word, SpeakFitted picks a speed and pitch from its notes, speaks
 * it, retries once faster when too long, resamples it to kSynthRate and cuts it to its notes' time
 * plus a short overhang with a fade. RenderSong adds each word into the voice buffer just before
 * the word's start, copies the voice into both stereo channels and normalizes the mix. SongSeconds
 * is shared by the audio length and the timing JSON, so both end at the same moment.
 */
#include "tools/content/Singing.h"
#include "tools/content/Speech.h"
#include "tools/content/Synth.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <map>

namespace ludora::content {
namespace {

constexpr double kMp3Quality = 0.3;
// The tune sits under the voice: the words must stay clear.
constexpr float kTuneGain = 0.55f;
// A word may ring a little into the next one's time, then fades.
constexpr double kOverhangSeconds = 0.08;
constexpr double kFadeSeconds = 0.04;
// The voice starts this much before its note (the breath the trimming leaves),
// so that the vowel lands on the beat.
constexpr double kLeadSeconds = 0.04;
constexpr double kTailSeconds = 1.5;

// The note's pitch moves the voice's own, around G4, within espeak-ng's range.
int PitchFor(int midi) {
    // Three pitch steps per semitone around MIDI 67: note 72 gives 65, note 60 gives 29, and note
    // 81 would give 92, which is clamped to 90.
    return std::clamp(50 + (midi - 67) * 3, 10, 90);
}

// A first guess at a speed that fits a word of `syllables` into `seconds`.
int SpeedFor(const QString& language, int syllables, double seconds) {
    // Each syllable gets at least 0.12 s and the syllable count at least 1; for example a
    // two-syllable non-cmn word over 0.5 s has 0.25 s per syllable, so 55 / 0.25 = speed 220,
    // within the 110 to 300 clamp.
    const double perSyllable = std::max(0.12, seconds / std::max(1, syllables));
    const double base = language == u"cmn" ? 80.0 : 55.0;
    return std::clamp(static_cast<int>(base / perSyllable), 110, 300);
}

Audio ToRate(const Audio& in, int rate) {
    if (in.rate == rate || in.samples.empty())
        return in;
    Audio out;
    out.rate = rate;
    out.channels = 1;
    // Step is input samples per output sample; each output sample is a linear blend of its two
    // neighbouring inputs, and b is clamped so the last one never reads past the end.
    const double step = double(in.rate) / rate;
    const size_t n = static_cast<size_t>(double(in.samples.size()) / step);
    out.samples.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const double at = double(i) * step;
        const size_t a = static_cast<size_t>(at);
        const size_t b = std::min(a + 1, in.samples.size() - 1);
        const double f = at - double(a);
        out.samples[i] = static_cast<float>(in.samples[a] * (1 - f) + in.samples[b] * f);
    }
    return out;
}

Audio SpeakFitted(const QString& language, const SungWord& word, int syllables, double seconds) {
    SpeechRequest request{language, word.say, SpeedFor(language, syllables, seconds),
                          PitchFor(word.midi)};
    Audio audio = Speak(request);
    TrimAndLevel(audio);
    // Too slow for its notes: once more, as much faster as it was too long.
    const double allowed = seconds + kOverhangSeconds;
    if (audio.Seconds() > allowed) {
        // Speed is scaled by how far too long the word was: at speed 200, 0.9 s against 0.58 s
        // allowed gives about 310, with 450 as the ceiling.
        request.speed = std::min(450, static_cast<int>(request.speed * audio.Seconds() / allowed));
        audio = Speak(request);
        TrimAndLevel(audio);
    }
    // Resampling comes before the cut so that keep, and the placement in RenderSong, count frames
    // at kSynthRate.
    audio = ToRate(audio, kSynthRate);
    const size_t keep = static_cast<size_t>(allowed * kSynthRate);
    if (audio.samples.size() > keep) {
        audio.samples.resize(keep);
        // The fade is linear over the last samples kept, reaching zero on the final one; the min
        // prevents underflow when keep is shorter than the fade.
        const size_t fade = std::min(keep, static_cast<size_t>(kFadeSeconds * kSynthRate));
        for (size_t i = 0; i < fade; ++i)
            audio.samples[keep - 1 - i] *= float(i) / float(fade);
    }
    return audio;
}

} // namespace

// The tune gain and the synth and speech recipes all go into the text, so changing any of them
// changes the song's cache key.
QString SongRecipe() {
    return QStringLiteral("song 1; tune %1; %2; %3")
        .arg(kTuneGain)
        .arg(SynthRecipe(), SpeechRecipe());
}

double SongSeconds(const Piece& piece) {
    return piece.Seconds(piece.LengthBeats()) + kTailSeconds;
}

QString SongTimesJson(const Piece& piece) {
    QJsonArray lines;
    if (piece.singing) {
        for (const SungLine& line : piece.singing->lines) {
            QJsonObject o;
            o.insert(QStringLiteral("text"), line.text);
            o.insert(QStringLiteral("pinyin"), line.pinyin.join(u' '));
            // Times are rounded to milliseconds: 3.14159 s is written as 3.142.
            o.insert(QStringLiteral("start"), std::round(piece.Seconds(line.start) * 1000) / 1000);
            o.insert(QStringLiteral("end"), std::round(piece.Seconds(line.end) * 1000) / 1000);
            lines.append(o);
        }
    }
    QJsonObject song;
    song.insert(QStringLiteral("seconds"), std::round(SongSeconds(piece) * 1000) / 1000);
    song.insert(QStringLiteral("lines"), lines);
    return QString::fromUtf8(QJsonDocument(song).toJson(QJsonDocument::Compact));
}

Audio RenderSong(const Piece& piece) {
    Audio tune = RenderPiece(piece);
    // Without singing the tune is returned as is, with no tail and no normalization.
    if (!piece.singing)
        return tune;
    const size_t frames =
        std::max(tune.Frames(), static_cast<size_t>(SongSeconds(piece) * kSynthRate));
    std::vector<float> voice(frames);
    for (const SungLine& line : piece.singing->lines) {
        for (const SungWord& word : line.words) {
            // For cmn each word counts as one syllable; otherwise each of its notes counts as one.
            const int syllables = piece.singing->language == u"cmn" ? 1 : word.notes;
            const Audio said =
                SpeakFitted(piece.singing->language, word, syllables, piece.Seconds(word.beats));
            const double at = std::max(0.0, piece.Seconds(word.start) - kLeadSeconds);
            const size_t begin = static_cast<size_t>(at * kSynthRate);
            // Words that overlap are summed, and samples past the buffer's end are dropped.
            for (size_t i = 0; i < said.samples.size() && begin + i < frames; ++i)
                voice[begin + i] += said.samples[i];
        }
    }
    Audio song;
    song.rate = kSynthRate;
    song.channels = 2;
    song.samples.assign(frames * 2, 0.0f);
    for (size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < 2; ++c) {
            // The tune is read as two interleaved channels, silent past its end, and the same
            // voice sample goes into both.
            const float t = i < tune.Frames() ? tune.samples[i * 2 + c] : 0.0f;
            song.samples[i * 2 + c] = t * kTuneGain + voice[i];
        }
    }
    Normalize(song, piece.levelDb, -1);
    return song;
}

void BuildSong(const Piece& piece, const QString& mp3Path) {
    WriteMp3(RenderSong(piece), mp3Path, kMp3Quality);
}

} // namespace ludora::content
