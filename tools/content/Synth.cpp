/*
 * Renders a Piece into stereo audio by additive synthesis. Sound picks a generator for each MIDI
 * note by instrument name, AddNotes mixes the dry notes into a Stereo buffer with pan, chord and
 * accent gains, AddReverb blends in a per-side Schroeder-Moorer wet signal, and Interleave packs
 * frames into Audio. RenderPiece either wraps everything that rings past the loop length back onto
 * its start, or trims the trailing silence, and then normalises. RenderRepeated lays the rounds
 * out end to end without wrapping, for comparison. BuildPiece writes the MP3, and SynthRecipe
 * names the constants that cache keys depend on.
 */
#include "tools/content/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ludora::content {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Quality for WriteMp3 and the peak ceiling for Normalize; both are part of SynthRecipe, so
// changing either changes cache keys.
constexpr double kMp3Quality = 0.3;
constexpr double kPeakDb = -1;
// Longer than any note sounds (struck notes stop at 4 s), so a loop carries
// every tail over to its start.
constexpr double kTailSeconds = 5.0;

// Equal temperament with MIDI 69 at 440 Hz: midi 60 gives 440·2^(-9/12) ≈ 261.6 Hz.
double Frequency(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A smooth start so that no note clicks.
double Attack(double t, double seconds) {
    // A zero attack returns 1 from the first sample, so the division below never sees zero.
    if (t >= seconds)
        return 1;
    // Raised cosine rising from 0 to 1 over `seconds`; halfway through it is 0.5.
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / seconds);
}

// After the note's length, a short smooth release.
double Release(double t, double length, double seconds) {
    if (t <= length)
        return 1;
    // r runs from 0 to 1 across the release while the cosine falls from 1 to 0; after it the note
    // is silent.
    const double r = (t - length) / seconds;
    return r >= 1 ? 0 : 0.5 + 0.5 * std::cos(std::numbers::pi * r);
}

// One sine component: its frequency as a multiple of the note, its starting amplitude and its
// exponential decay time.
struct Partial {
    double ratio;
    double amplitude;
    double decay; // seconds to 1/e
};

// Struck instruments ring out on their own; the note length does not matter.
std::vector<float> Struck(double f, const std::vector<Partial>& partials, double decayScale,
                          double attack) {
    double longest = 0;
    for (const Partial& p : partials)
        longest = std::max(longest, p.decay * decayScale);
    // Six times the longest scaled decay, capped at 4 s: a 0.42 s decay at scale 1 gives 2.52 s,
    // or 111132 frames.
    const size_t n = static_cast<size_t>(std::min(6 * longest, 4.0) * kSynthRate);
    std::vector<float> out(n);
    const double fadeOut = 0.05 * kSynthRate;
    for (const Partial& p : partials) {
        const double pf = f * p.ratio;
        // Partials above 0.45 of the rate (19845 Hz) are skipped so they do not alias.
        if (pf > kSynthRate * 0.45)
            continue;
        const double w = kTwoPi * pf / kSynthRate;
        // Per-sample factor that brings the level to 1/e after decay·scale seconds.
        const double fall = std::exp(-1.0 / (p.decay * decayScale * kSynthRate));
        double level = p.amplitude;
        for (size_t i = 0; i < n; ++i) {
            out[i] += static_cast<float>(level * std::sin(w * double(i)));
            level *= fall;
        }
    }
    for (size_t i = 0; i < n; ++i) {
        double g = Attack(double(i) / kSynthRate, attack);
        // The last 50 ms, 2205 frames, ramp linearly to zero so the cut at n does not click.
        if (double(n - i) < fadeOut)
            g *= double(n - i) / fadeOut;
        out[i] *= static_cast<float>(g);
    }
    return out;
}

std::vector<float> Marimba(double f) {
    // Tuned bars: the overtones sit two octaves and a third above, and die fast.
    const double scale = std::clamp(std::sqrt(523.0 / f), 0.6, 1.6);
    return Struck(f, {{1, 1.0, 0.42}, {4, 0.22, 0.10}, {10, 0.05, 0.03}}, scale, 0.002);
}

std::vector<float> Bell(double f) {
    // Inharmonic ratios and longer decays than the marimba; the 1.1 s fundamental would give 6.6 s
    // and is capped at 4 s.
    return Struck(
        f, {{1, 1.0, 1.1}, {2, 0.35, 0.6}, {2.76, 0.25, 0.45}, {5.4, 0.10, 0.2}, {8.93, 0.04, 0.1}},
        1.0, 0.001);
}

// Held instruments sound for the note's length, then release.
std::vector<float> Held(double f, double length, const std::vector<Partial>& partials,
                        double attack, double release, double detuneCents) {
    // The note plus its release, plus one frame so that a zero length still yields a sample.
    const size_t n = static_cast<size_t>((length + release) * kSynthRate) + 1;
    std::vector<float> out(n);
    const double detune = std::pow(2.0, detuneCents / 1200.0);
    // A nonzero detune plays each partial twice, one copy raised and one lowered, each at half
    // amplitude; 5 cents is a ratio of about 1.0029.
    const int copies = detuneCents != 0 ? 2 : 1;
    for (const Partial& p : partials) {
        for (int c = 0; c < copies; ++c) {
            const double pf = f * p.ratio * (c == 0 ? detune : 1 / detune);
            if (pf > kSynthRate * 0.45)
                continue;
            const double w = kTwoPi * pf / kSynthRate;
            // A zero decay holds the partial at its level for the whole note.
            const double fall = p.decay > 0 ? std::exp(-1.0 / (p.decay * kSynthRate)) : 1;
            double level = p.amplitude / copies;
            for (size_t i = 0; i < n; ++i) {
                // The second copy starts 1.3 rad later so the two copies do not begin in phase.
                out[i] += static_cast<float>(level * std::sin(w * double(i) + c * 1.3));
                level *= fall;
            }
        }
    }
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSynthRate;
        out[i] *= static_cast<float>(Attack(t, attack) * Release(t, length, release));
    }
    return out;
}

std::vector<float> Bass(double f, double length) {
    // 12 ms attack, 90 ms release, no detune.
    return Held(f, length, {{1, 1.0, 1.6}, {2, 0.28, 0.5}, {3, 0.08, 0.3}}, 0.012, 0.09, 0);
}

std::vector<float> Pad(double f, double length) {
    std::vector<Partial> partials;
    // Harmonics 1 to 8 falling as h^-1.6: the second is about 0.33 of the first.
    for (int h = 1; h <= 8; ++h)
        partials.push_back({double(h), 1.0 / std::pow(h, 1.6), 0});
    // Slow 350 ms attack, 600 ms release and a 5-cent detune.
    return Held(f, length, partials, 0.35, 0.6, 5);
}

// A soft low "boop": a round tone that slides down a little into its pitch.
std::vector<float> Boop(double f, double length) {
    constexpr double release = 0.07;
    const size_t n = static_cast<size_t>((length + release) * kSynthRate) + 1;
    std::vector<float> out(n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kSynthRate;
        // Starts 22 % sharp and settles with a 50 ms time constant: at t = 0.05 s it is still
        // about 8 % sharp.
        const double pf = f * (1 + 0.22 * std::exp(-t / 0.05));
        // The phase is accumulated sample by sample because the frequency changes; computing
        // sin(2π·pf·t) directly would jump.
        phase += kTwoPi * pf / kSynthRate;
        const double tone = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.1 * std::sin(3 * phase);
        // An overall 0.8 s decay times an 8 ms attack and the 70 ms release.
        out[i] = static_cast<float>(tone * std::exp(-t / 0.8) * Attack(t, 0.008) *
                                    Release(t, length, release));
    }
    return out;
}

// Any other name, empty included, gives Boop. Marimba and bell ignore the length.
std::vector<float> Sound(const QString& instrument, double f, double length) {
    if (instrument == u"marimba")
        return Marimba(f);
    if (instrument == u"bell")
        return Bell(f);
    if (instrument == u"bass")
        return Bass(f, length);
    if (instrument == u"pad")
        return Pad(f, length);
    return Boop(f, length);
}

// Downbeats a little stronger than the other beats, off-beats softer: notes
// played with some feeling instead of all alike.
double Accent(const Piece& piece, double start) {
    // With no valid bar length every note counts as a downbeat.
    if (piece.beatsPerBar <= 0)
        return 1;
    // With 4 beats per bar, a start of 8.0 gives 1.0, 2.0 gives 0.86 and 2.5 gives 0.74.
    const double inBar = std::fmod(start, piece.beatsPerBar);
    if (std::abs(inBar) < 1e-6)
        return 1.0;
    if (std::abs(inBar - std::round(inBar)) < 1e-6)
        return 0.86;
    return 0.74;
}

// Schroeder-Moorer reverb: parallel damped combs, then all-passes, per side.
class Reverb {
public:
    // Each right-side delay line is 23 samples longer than its left counterpart, so the two
    // channels decorrelate.
    Reverb() {
        constexpr std::array<int, 6> combs = {1116, 1188, 1277, 1356, 1422, 1491};
        constexpr std::array<int, 3> allpasses = {556, 441, 341};
        for (int side = 0; side < 2; ++side) {
            const int spread = side * 23;
            for (const int d : combs)
                combs_[side].push_back({std::vector<float>(size_t(d + spread)), 0, 0});
            for (const int d : allpasses)
                allpasses_[side].push_back({std::vector<float>(size_t(d + spread)), 0});
        }
    }

    // Takes one mono sample and advances both sides by one sample; it has to be called once per
    // frame, in order.
    void Process(float in, float& left, float& right) {
        left = Side(0, in);
        right = Side(1, in);
    }

private:
    // A delay line with its read/write position and the state of its one-pole low-pass.
    struct Comb {
        std::vector<float> buffer;
        size_t at;
        float low;
    };
    struct AllPass {
        std::vector<float> buffer;
        size_t at;
    };

    // Six combs each write the input plus a low-passed (damp 0.35) copy of their output back at
    // 0.80 gain. Their summed outputs pass through three all-passes in series, and the result is
    // scaled by 0.12.
    float Side(int side, float in) {
        constexpr float feedback = 0.80f;
        constexpr float damp = 0.35f;
        float sum = 0;
        for (Comb& c : combs_[side]) {
            const float out = c.buffer[c.at];
            c.low = out * (1 - damp) + c.low * damp;
            c.buffer[c.at] = in + c.low * feedback;
            c.at = (c.at + 1) % c.buffer.size();
            sum += out;
        }
        for (AllPass& a : allpasses_[side]) {
            const float delayed = a.buffer[a.at];
            const float out = -sum + delayed;
            a.buffer[a.at] = sum + delayed * 0.5f;
            a.at = (a.at + 1) % a.buffer.size();
            sum = out;
        }
        return sum * 0.12f;
    }

    std::array<std::vector<Comb>, 2> combs_;
    std::array<std::vector<AllPass>, 2> allpasses_;
};

// Two zeroed channels of equal length, indexed by frame.
struct Stereo {
    std::vector<float> left, right;
    explicit Stereo(size_t n) : left(n), right(n) {}
};

// Dry notes of the piece, `times` times in a row, into a buffer of n frames
// (anything past the end is dropped).
void AddNotes(const Piece& piece, int times, Stereo& out) {
    // At 120 bpm a beat is 0.5 s, so a note at beat 2 starts 1 s in, at frame 44100.
    const double secondsPerBeat = 60.0 / piece.tempo;
    const double lengthBeats = piece.LengthBeats();
    for (const MelodyVoice& voice : piece.voices) {
        // Constant-power pan: pan -1, 0 and 1 map to angles 0, π/4 and π/2; at centre both gains
        // are cos(π/4)·√2 = 1.
        const double angle = (voice.pan + 1) * std::numbers::pi / 4;
        const double gl = std::cos(angle) * std::numbers::sqrt2;
        const double gr = std::sin(angle) * std::numbers::sqrt2;
        for (const NoteEvent& note : voice.notes) {
            if (note.midi.empty())
                continue;
            // Each note of a chord is scaled by 1/√count, so a three-note chord plays each at
            // about 0.577.
            const double chord = 1.0 / std::sqrt(double(note.midi.size()));
            const double gain = voice.gain * chord * Accent(piece, note.start);
            for (const int midi : note.midi) {
                // Rendered once per pitch and reused for every round.
                const std::vector<float> sound =
                    Sound(voice.instrument, Frequency(midi), note.beats * secondsPerBeat);
                for (int k = 0; k < times; ++k) {
                    // Round k starts lengthBeats later; rounding to the nearest frame keeps the
                    // rounds aligned with LoopFrames.
                    const size_t at = static_cast<size_t>(
                        std::llround((note.start + k * lengthBeats) * secondsPerBeat * kSynthRate));
                    for (size_t i = 0; i < sound.size() && at + i < out.left.size(); ++i) {
                        out.left[at + i] += static_cast<float>(sound[i] * gain * gl);
                        out.right[at + i] += static_cast<float>(sound[i] * gain * gr);
                    }
                }
            }
        }
    }
}

// 16 beats at 120 bpm is 8 s, or 352800 frames.
size_t LoopFrames(const Piece& piece) {
    return static_cast<size_t>(std::llround(piece.LengthBeats() * 60.0 / piece.tempo * kSynthRate));
}

// Copies frames begin to end as L,R pairs; end must not exceed the buffer length.
Audio Interleave(const Stereo& s, size_t begin, size_t end) {
    Audio audio;
    audio.rate = kSynthRate;
    audio.channels = 2;
    audio.samples.reserve((end - begin) * 2);
    for (size_t i = begin; i < end; ++i) {
        audio.samples.push_back(s.left[i]);
        audio.samples.push_back(s.right[i]);
    }
    return audio;
}

// Adds the reverb of the buffer to it. `passes` > 1 runs the buffer through
// that many times and keeps the last, so a loop hears its own tail.
void AddReverb(Stereo& s, double mix, int passes) {
    // A mix of zero or below leaves the buffer dry.
    if (mix <= 0)
        return;
    Reverb reverb;
    const size_t n = s.left.size();
    Stereo wet(n);
    // The reverb state carries over between passes, and each pass overwrites wet, so after two
    // passes the wet output starts with the tail the first pass left at the end.
    for (int pass = 0; pass < passes; ++pass)
        for (size_t i = 0; i < n; ++i)
            reverb.Process(0.5f * (s.left[i] + s.right[i]), wet.left[i], wet.right[i]);
    for (size_t i = 0; i < n; ++i) {
        // The dry signal is lowered by half the mix: a mix of 0.4 keeps 0.8 of the dry and adds
        // 0.4 of the wet.
        s.left[i] = static_cast<float>(s.left[i] * (1 - 0.5 * mix) + wet.left[i] * mix);
        s.right[i] = static_cast<float>(s.right[i] * (1 - 0.5 * mix) + wet.right[i] * mix);
    }
}

} // namespace

QString SynthRecipe() {
    // Instruments, reverb and tails are not part of this string.
    return QStringLiteral("synth 1; peak %1 dB; mp3 %2").arg(kPeakDb).arg(kMp3Quality);
}

Audio RenderPiece(const Piece& piece) {
    const size_t length = LoopFrames(piece);
    // Room for 5 s of ringing past the last beat, 220500 frames.
    const size_t tail = static_cast<size_t>(kTailSeconds * kSynthRate);
    Stereo s(length + tail);
    AddNotes(piece, 1, s);
    Audio audio;
    // A piece of zero length takes the non-loop path even when it is marked as a loop.
    if (piece.loop && length > 0) {
        // Whatever rings past the end sounds over the start of the next round.
        Stereo loop(length);
        // Frame i adds into i mod length, so the whole tail lands on the start; a tail longer than
        // the loop wraps around several times.
        for (size_t i = 0; i < s.left.size(); ++i) {
            loop.left[i % length] += s.left[i];
            loop.right[i % length] += s.right[i];
        }
        // Two passes so that the reverb ringing at the end of the loop is already heard at its
        // start.
        AddReverb(loop, piece.reverb, 2);
        audio = Interleave(loop, 0, length);
    } else {
        AddReverb(s, piece.reverb, 1);
        // Cut the silence after the last sound, with a short fade.
        size_t end = s.left.size();
        // Trailing frames quieter than 1e-4 on both sides are dropped, but the end never moves
        // before the piece's own length.
        while (end > 0 && std::abs(s.left[end - 1]) < 1e-4f && std::abs(s.right[end - 1]) < 1e-4f)
            --end;
        end = std::max(end, length);
        // A 20 ms fade, 882 frames, ending at the new end.
        const size_t fade = std::min(end, size_t(kSynthRate / 50));
        for (size_t i = 0; i < fade; ++i) {
            const float g = float(i) / float(fade);
            s.left[end - 1 - i] *= g;
            s.right[end - 1 - i] *= g;
        }
        audio = Interleave(s, 0, end);
    }
    // levelDb is the piece's own loudness target; kPeakDb caps the peak.
    Normalize(audio, piece.levelDb, kPeakDb);
    return audio;
}

// No tail room and no wrapping: whatever rings past times·length is cut, and the reverb runs a
// single pass.
Audio RenderRepeated(const Piece& piece, int times) {
    const size_t length = LoopFrames(piece);
    Stereo s(length * size_t(times));
    AddNotes(piece, times, s);
    AddReverb(s, piece.reverb, 1);
    return Interleave(s, 0, s.left.size());
}

void BuildPiece(const Piece& piece, const QString& mp3Path) {
    WriteMp3(RenderPiece(piece), mp3Path, kMp3Quality);
}

} // namespace ludora::content
