// The machine's default output as the tests see it: SDL's dummy driver, which
// consumes sound at the pace of real time without a device.
#include "SoundFiles.h"
#include "platform/audio/AudioLibrary.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace ludora {
namespace {

using test::SoundFormat;
using test::WriteSound;

// Waits for `done` with a bound far above what it should take; no speed is asserted.
bool WaitFor(const std::function<bool()>& done, int boundMs = 10'000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > boundMs)
            return false;
        QThread::msleep(5);
    }
    return true;
}

class DefaultOutput : public ::testing::Test {
protected:
    HSTREAM Open(const char* name, long long frames) {
        const QString path = dir.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(WriteSound(path, {SoundFormat::Wav, 44100, 2, frames}));
        return audio->StreamCreateFile(false, path, 0, 0, kUnicode);
    }
    qint64 Pos(HSTREAM h) { return audio->ChannelGetPosition(h, kPosByte); }

    QTemporaryDir dir;
    std::unique_ptr<AudioLibrary> audio;
};

TEST_F(DefaultOutput, DummyDriverPlaysAndPositionsAdvance) {
    ASSERT_EQ(qgetenv("SDL_AUDIODRIVER"), "dummy");
    audio = AudioLibrary::CreateDefault();
    ASSERT_TRUE(audio);
    EXPECT_TRUE(audio->Init(-1, 44100, 0, nullptr)); // a device was opened
    EXPECT_EQ(audio->GetVersion(), kAudioVersion);

    const HSTREAM music = Open("long.wav", 44100 * 20);
    ASSERT_NE(music, 0u);
    audio->ChannelFlags(music, kSampleLoop, kSampleLoop);
    ASSERT_TRUE(audio->ChannelPlay(music, false));
    EXPECT_TRUE(WaitFor([&] { return Pos(music) > 0; }));

    // A short effect beside it plays to its end.
    const HSTREAM effect = Open("short.wav", 4410);
    ASSERT_TRUE(audio->ChannelPlay(effect, false));
    EXPECT_TRUE(WaitFor([&] { return !audio->ChannelIsPlaying(effect); }));
    EXPECT_EQ(Pos(effect), audio->ChannelGetLength(effect, kPosByte));

    // Stopped, the music keeps its place.
    audio->ChannelStop(music);
    const qint64 stoppedAt = Pos(music);
    QThread::msleep(150);
    EXPECT_EQ(Pos(music), stoppedAt);
    audio->ChannelPlay(music, false);
    EXPECT_TRUE(WaitFor([&] { return Pos(music) > stoppedAt; }));

    // Freeing and closing while sound plays neither crashes nor hangs.
    EXPECT_TRUE(audio->StreamFree(effect));
    audio.reset();
}

TEST_F(DefaultOutput, WithoutADriverTheLibraryIsSilentAndTimeStillPasses) {
    const QByteArray saved = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    audio = AudioLibrary::CreateDefault();
    ASSERT_TRUE(audio);
    // The device is opened on a thread of its own: the first call waits for
    // it, and only then may the driver be put back.
    EXPECT_FALSE(audio->Init(-1, 44100, 0, nullptr));
    qputenv("SDL_AUDIODRIVER", saved);

    const HSTREAM effect = Open("short.wav", 4410);
    ASSERT_NE(effect, 0u);
    EXPECT_EQ(audio->ErrorGetCode(), kOk);
    ASSERT_TRUE(audio->ChannelPlay(effect, false));
    EXPECT_TRUE(WaitFor([&] { return !audio->ChannelIsPlaying(effect); }));
    EXPECT_EQ(Pos(effect), audio->ChannelGetLength(effect, kPosByte));
}

} // namespace
} // namespace ludora
