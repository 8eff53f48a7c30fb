// The mixer as a device pulls it: what comes out, and how positions follow.
#include "SoundFiles.h"
#include "platform/audio/MixingLibrary.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ludora {
namespace {

using test::RampSample;
using test::SoundFormat;
using test::SoundSpec;
using test::WriteSound;

// This scales the ramp's 16-bit sample to the mixer's float range by dividing by 32768. For
// example, frame 3, channel 1 is (60 + 7) / 32768.
float Expected(long long frame, int channel) {
    return RampSample(frame, channel) / 32768.0f;
}

// Each test gets its own temporary folder and a `MixingLibrary` with a 44100 Hz output. Sound
// moves only when a test calls `Pull`, so positions depend on nothing but the frames pulled.
class Mixer : public ::testing::Test {
protected:
    // A failure to write or open the file is recorded as a non-fatal expectation, and the call
    // then returns whatever handle `StreamCreateFile` gave.
    HSTREAM Open(const QString& name, const SoundSpec& spec,
                 const std::function<short(long long, int)>& sample = RampSample) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(WriteSound(path, spec, sample));
        const HSTREAM h = audio.StreamCreateFile(false, path, 0, 0, kUnicode);
        EXPECT_NE(h, 0u);
        return h;
    }
    // Pulls `frames` stereo frames, the way the device does, in device-sized blocks.
    std::vector<float> Pull(int frames, int block = 1024) {
        // The output is interleaved stereo with two floats per frame. The last block is cut short
        // by `min`, so for 1000 frames in blocks of 300 the mixer is asked for 300, 300, 300 and
        // then 100.
        std::vector<float> out(2 * static_cast<size_t>(frames));
        for (int done = 0; done < frames; done += block)
            audio.Mix(out.data() + 2 * done, std::min(block, frames - done));
        return out;
    }
    // This turns the byte position into a frame: 4 bytes per frame for 16-bit stereo, 2 for mono,
    // and 2 × channels in general.
    qint64 Frame(HSTREAM h, int bytesPerFrame = 4) {
        return audio.ChannelGetPosition(h, kPosByte) / bytesPerFrame;
    }

    QTemporaryDir dir;
    MixingLibrary audio{44100};
};

TEST_F(Mixer, SameRateStreamComesOutSampleForSample) {
    const HSTREAM h = Open("ramp.wav", {SoundFormat::Wav, 44100, 2, 3000});
    audio.ChannelPlay(h, false);
    // A block of 300 does not divide 1000, so the stream has to carry its read position across
    // uneven block boundaries.
    const std::vector<float> out = Pull(1000, 300);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_FLOAT_EQ(out[2 * i], Expected(i, 0)) << i;
        ASSERT_FLOAT_EQ(out[2 * i + 1], Expected(i, 1)) << i;
    }
    EXPECT_EQ(Frame(h), 1000);
}

TEST_F(Mixer, NothingPlaysUntilPlayAndAStoppedStreamResumesWhereItWas) {
    const HSTREAM h = Open("ramp.wav", {SoundFormat::Wav, 44100, 2, 3000});
    // Before `ChannelPlay`, an opened stream adds only silence and its position does not move.
    for (float v : Pull(500))
        ASSERT_EQ(v, 0.0f);
    EXPECT_EQ(Frame(h), 0);

    audio.ChannelPlay(h, false);
    Pull(1234);
    audio.ChannelStop(h);
    // A stopped stream adds silence and keeps its place at frame 1234, where the next play
    // resumes.
    for (float v : Pull(500))
        ASSERT_EQ(v, 0.0f);
    EXPECT_EQ(Frame(h), 1234);

    audio.ChannelPlay(h, false);
    const std::vector<float> out = Pull(10);
    EXPECT_FLOAT_EQ(out[0], Expected(1234, 0));
    // `out[18]` is the left sample of the tenth frame after resuming, which is frame 1234 + 9 =
    // 1243.
    EXPECT_FLOAT_EQ(out[18], Expected(1243, 0));
}

TEST_F(Mixer, SeekingMovesWhatIsHeard) {
    const HSTREAM h = Open("ramp.wav", {SoundFormat::Wav, 44100, 2, 5000});
    audio.ChannelPlay(h, false);
    Pull(3000);
    // Pulling 3000 frames left the stream at frame 3000. This seeks back to frame 1500, which is
    // 6000 bytes.
    ASSERT_TRUE(audio.ChannelSetPosition(h, 1500 * 4, kPosByte));
    std::vector<float> out = Pull(4);
    EXPECT_FLOAT_EQ(out[0], Expected(1500, 0));
    // This seek goes forward past the current position, which is 3004 after the four frames just
    // pulled.
    ASSERT_TRUE(audio.ChannelSetPosition(h, 4321 * 4, kPosByte));
    out = Pull(4);
    EXPECT_FLOAT_EQ(out[0], Expected(4321, 0));
    // Playing with `true` restarts from frame 0. `out[2]` is the left sample of the second output
    // frame, so it holds frame 1.
    audio.ChannelPlay(h, true);
    out = Pull(4);
    EXPECT_FLOAT_EQ(out[2], Expected(1, 0));
}

TEST_F(Mixer, LoopingStreamWrapsToItsStart) {
    const HSTREAM h = Open("loop.wav", {SoundFormat::Wav, 44100, 2, 3000});
    audio.ChannelFlags(h, kSampleLoop, kSampleLoop);
    audio.ChannelPlay(h, false);
    // The loop point at 3000 frames falls inside the sixth 512-frame block (2560 to 3072). Output
    // frame 3000 is therefore source frame 0, and 3500 frames end at source frame 500.
    const std::vector<float> out = Pull(3500, 512);
    EXPECT_FLOAT_EQ(out[2 * 2999], Expected(2999, 0));
    EXPECT_FLOAT_EQ(out[2 * 3000], Expected(0, 0));
    EXPECT_FLOAT_EQ(out[2 * 3499], Expected(499, 0));
    EXPECT_EQ(Frame(h), 500);
    EXPECT_TRUE(audio.ChannelIsPlaying(h));
}

TEST_F(Mixer, NonLoopingStreamEndsWithSilenceAndStaysAtItsLength) {
    const HSTREAM h = Open("end.wav", {SoundFormat::Wav, 44100, 2, 3000});
    audio.ChannelPlay(h, false);
    // After the last of the 3000 frames, the rest of the block and every later block are silent.
    // The position is held at the stream's length.
    const std::vector<float> out = Pull(4000, 512);
    EXPECT_FLOAT_EQ(out[2 * 2999], Expected(2999, 0));
    for (int i = 3000; i < 4000; ++i)
        ASSERT_EQ(out[2 * i], 0.0f) << i;
    EXPECT_FALSE(audio.ChannelIsPlaying(h));
    EXPECT_EQ(audio.ChannelGetPosition(h, kPosByte), audio.ChannelGetLength(h, kPosByte));
}

TEST_F(Mixer, StreamEndingExactlyAtABlockBoundaryStopsThen) {
    // 2048 frames end exactly at the end of the second 1024-frame block. The stream must be marked
    // stopped at that point, without a further pull.
    const HSTREAM h = Open("end.wav", {SoundFormat::Wav, 44100, 2, 2048});
    audio.ChannelPlay(h, false);
    Pull(2048, 1024);
    EXPECT_FALSE(audio.ChannelIsPlaying(h));
    EXPECT_EQ(Frame(h), 2048);
}

TEST_F(Mixer, MonoIsHeardOnBothSides) {
    // A mono file has 2 bytes per frame, and each of its samples must appear on both output
    // channels.
    const HSTREAM h = Open("mono.wav", {SoundFormat::Wav, 44100, 1, 100});
    audio.ChannelPlay(h, false);
    const std::vector<float> out = Pull(100);
    for (int i = 0; i < 100; ++i) {
        ASSERT_FLOAT_EQ(out[2 * i], Expected(i, 0));
        ASSERT_FLOAT_EQ(out[2 * i + 1], Expected(i, 0));
    }
    EXPECT_EQ(Frame(h, 2), 100);
}

TEST_F(Mixer, StreamsPlayingTogetherAreSummed) {
    // `level` makes a generator that writes one constant everywhere. 8192/32768 = 0.25 and
    // 4096/32768 = 0.125. A constant survives resampling of the 22050 Hz mono file unchanged.
    const auto level = [](short v) { return [v](long long, int) { return v; }; };
    const HSTREAM a = Open("a.wav", {SoundFormat::Wav, 44100, 2, 1000}, level(8192));
    const HSTREAM b = Open("b.wav", {SoundFormat::Wav, 22050, 1, 1000}, level(4096));
    audio.ChannelPlay(a, false);
    audio.ChannelPlay(b, false);
    const std::vector<float> out = Pull(500);
    EXPECT_FLOAT_EQ(out[2 * 400], 0.25f + 0.125f);
    EXPECT_FLOAT_EQ(out[2 * 400 + 1], 0.25f + 0.125f);
}

struct RateCase {
    int rate;
    int channels;
};

// This reuses the `Mixer` fixture with one `RateCase` per instantiation.
class MixerRates : public Mixer, public ::testing::WithParamInterface<RateCase> {};

// Whatever the file's rate, one second of it lasts one second of output.
TEST_P(MixerRates, OtherRatesAreResampledToTheOutputRate) {
    const RateCase c = GetParam();
    // The file holds exactly one second at its own rate, filled with 16384, which is 0.5 of full
    // scale. Since every sample is the same, interpolation must reproduce it to within 1e-6.
    const HSTREAM h = Open("rate.wav", {SoundFormat::Wav, c.rate, c.channels, c.rate},
                           [](long long, int) { return short(16384); });
    audio.ChannelPlay(h, false);
    // 22050 output frames are half a second, pulled in blocks of 441, which is 10 ms each.
    const std::vector<float> out = Pull(22050, 441);
    for (int i = 0; i < 22050; ++i) {
        ASSERT_NEAR(out[2 * i], 0.5f, 1e-6) << i;
        ASSERT_NEAR(out[2 * i + 1], 0.5f, 1e-6) << i;
    }
    // After half a second the source position should be about `rate / 2` frames. A tolerance of 2
    // allows for rounding in the rate step.
    EXPECT_NEAR(Frame(h, 2 * c.channels), c.rate / 2, 2);
    EXPECT_TRUE(audio.ChannelIsPlaying(h));
    // This brings the output to 44050 frames, 50 short of one second, so the stream is still
    // playing. The next 100 frames take it past its end.
    Pull(22050 - 50, 441);
    EXPECT_TRUE(audio.ChannelIsPlaying(h));
    Pull(100);
    EXPECT_FALSE(audio.ChannelIsPlaying(h));
    EXPECT_EQ(Frame(h, 2 * c.channels), c.rate);
}

// The name function labels each instance by its parameters, for example "22050Hz1ch".
INSTANTIATE_TEST_SUITE_P(Rates, MixerRates,
                         ::testing::Values(RateCase{22050, 1}, RateCase{48000, 2},
                                           RateCase{8000, 1}, RateCase{11025, 2}),
                         [](const ::testing::TestParamInfo<RateCase>& info) {
                             return std::to_string(info.param.rate) + "Hz" +
                                    std::to_string(info.param.channels) + "ch";
                         });

TEST_F(Mixer, ResamplingInterpolatesBetweenNeighbouringFrames) {
    // 22050 Hz is half the output rate, so each source frame covers two output frames. Output
    // frame 2k equals source frame k, and frame 2k+1 is the mean of frames k and k+1.
    const HSTREAM h = Open("half.wav", {SoundFormat::Wav, 22050, 2, 2000});
    audio.ChannelPlay(h, false);
    const std::vector<float> out = Pull(1800, 333);
    // Index 4k is the left sample of output frame 2k, and 4k+2 and 4k+3 are frame 2k+1. Stopping
    // at k = 898 keeps k+1 inside the 900 source frames that 1800 output frames cover, and below
    // 1000, where the ramp would wrap.
    for (int k = 0; k < 899; ++k) {
        ASSERT_NEAR(out[4 * k], Expected(k, 0), 1e-6) << k;
        ASSERT_NEAR(out[4 * k + 2], (Expected(k, 0) + Expected(k + 1, 0)) / 2, 1e-6) << k;
        ASSERT_NEAR(out[4 * k + 3], (Expected(k, 1) + Expected(k + 1, 1)) / 2, 1e-6) << k;
    }
}

TEST_F(Mixer, Mp3PlaysToItsAnnouncedLength) {
    const HSTREAM h = Open("music.mp3", {SoundFormat::Mp3, 44100, 2, 30000});
    audio.ChannelPlay(h, false);
    int pulled = 0;
    // The loop pulls until the stream stops on its own. The 100000-frame bound stops the test if
    // it never does.
    while (audio.ChannelIsPlaying(h) && pulled < 100000) {
        Pull(1024);
        pulled += 1024;
    }
    // The decoded MP3 must end exactly at its announced length of 30000 frames.
    EXPECT_EQ(Frame(h), 30000);
    EXPECT_EQ(audio.ChannelGetPosition(h, kPosByte), audio.ChannelGetLength(h, kPosByte));
}

TEST_F(Mixer, FreedStreamIsNoLongerMixed) {
    const HSTREAM h = Open("ramp.wav", {SoundFormat::Wav, 44100, 2, 3000});
    audio.ChannelPlay(h, false);
    Pull(100);
    ASSERT_TRUE(audio.StreamFree(h));
    // A handle freed while it was playing must add nothing to later mixes.
    for (float v : Pull(100))
        ASSERT_EQ(v, 0.0f);
}

// This output reports a fixed 44100 Hz rate and copies each `SetActive` call into a flag the test
// holds, so the test can see when the mixer starts or rests the device.
class RecordingOutput final : public AudioOutput {
public:
    explicit RecordingOutput(bool* active) : active_(active) {}
    int Rate() const override { return 44100; }
    void SetActive(bool active) override { *active_ = active; }

private:
    bool* active_;
};

// An idle program must not keep the device busy.
TEST_F(Mixer, DeviceRunsOnlyWhileSomethingPlays) {
    bool active = false;
    audio.AttachOutput(std::make_unique<RecordingOutput>(&active));
    const HSTREAM music = Open("music.wav", {SoundFormat::Wav, 44100, 2, 50000});
    const HSTREAM effect = Open("effect.wav", {SoundFormat::Wav, 44100, 2, 1000});

    audio.ChannelPlay(music, false);
    // Playing a stream must switch the device on at once, before any pull.
    EXPECT_TRUE(active);
    audio.ChannelPlay(effect, false);
    audio.ChannelStop(music);
    // Stopping the music leaves the effect playing, so the device stays active.
    EXPECT_TRUE(active);
    // 2048 frames run past the effect's 1000, so the effect ends inside this pull.
    Pull(2048);
    // The effect ended on the device's side; the next look at it lets the device rest.
    EXPECT_FALSE(audio.ChannelIsPlaying(effect));
    EXPECT_FALSE(active);

    audio.ChannelPlay(music, false);
    EXPECT_TRUE(active);
    // Freeing the only playing stream lets the device rest, just as its ending does.
    audio.StreamFree(music);
    EXPECT_FALSE(active);
}

} // namespace
} // namespace ludora
