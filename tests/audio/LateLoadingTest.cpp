// The sound libraries are opened late and on another thread: a library that is
// missing must leave the program silent, not broken, and the first call must
// wait for the opening rather than see half of it.
#include "SoundFiles.h"
#include "platform/Clock.h"
#include "platform/audio/DeferredLibrary.h"
#include "platform/audio/LateLibrary.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace ludora {
namespace {

// `Find` fills the pointer it is given with the named symbol. "libm.so.6" is the GNU C library's
// math library, so this test needs a glibc system. `cos(0.0)` is exactly 1.0, so the equality
// check is exact.
TEST(LateLibrary, FindsTheFunctionsOfALibraryThatIsThere) {
    LateLibrary math("libm.so.6");
    double (*cosine)(double) = nullptr;
    math.Find(cosine, "cos");
    ASSERT_TRUE(math.IsOpen());
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_TRUE(math.Problem().isEmpty());
}

TEST(LateLibrary, AMissingLibraryOrFunctionLeavesNullsAndSaysWhy) {
    LateLibrary missing("libludora-no-such-library.so.7");
    // The pointer starts out non-null: unary plus turns the captureless lambda into a plain
    // function pointer. That way the null check below shows that `Find` wrote null, not that it
    // left the pointer alone.
    void (*function)() = +[] {};
    missing.Find(function, "anything");
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(function, nullptr);
    // When the open fails, `Problem()` names the library. The message is printed if the check
    // fails.
    EXPECT_TRUE(missing.Problem().contains(QStringLiteral("libludora-no-such-library")))
        << missing.Problem().toStdString();

    // Here the library opens but the symbol does not exist, so the pointer stays null and the
    // problem text names the function instead.
    LateLibrary math("libm.so.6");
    math.Find(function, "ludora_no_such_function");
    EXPECT_EQ(function, nullptr);
    EXPECT_TRUE(math.Problem().contains(QStringLiteral("ludora_no_such_function")));
}

// The promise holds the opener back on its own thread until the test releases it. This lets the
// test see that the constructor returned before opening finished.
TEST(DeferredLibrary, OpensOnAnotherThreadAndTheFirstCallWaitsForIt) {
    ManualClock clock;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> opened = false;
    std::thread::id openedOn;
    // `DeferredLibrary` takes a factory that builds the real library. The factory runs on another
    // thread, which the check on `openedOn` confirms.
    DeferredLibrary audio([&] {
        openedOn = std::this_thread::get_id();
        released.wait();
        opened = true;
        return AudioLibrary::CreateSilent(clock);
    });
    EXPECT_FALSE(opened); // the constructor did not wait
    // Once released, the opener can finish. The first call on `audio` must then block until it
    // has, so `opened` is true after that call.
    release.set_value();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("one.wav"));
    // One second of 16-bit stereo at 44100 Hz is 44100 frames of 4 bytes, which is the 176400-byte
    // length checked below.
    ASSERT_TRUE(test::WriteSound(path, {test::SoundFormat::Wav, 44100, 2, 44100}));
    const HSTREAM stream = audio.StreamCreateFile(false, path, 0, 0, kUnicode);
    EXPECT_TRUE(opened);
    // `openedOn` is written on the worker before the atomic store to `opened`. So once `opened`
    // reads true here, the thread id is visible too.
    EXPECT_NE(openedOn, std::this_thread::get_id());

    // Every call reaches the opened library.
    EXPECT_EQ(audio.GetVersion(), kAudioVersion);
    EXPECT_TRUE(audio.Init(-1, 44100, 0, nullptr));
    ASSERT_NE(stream, 0u);
    EXPECT_EQ(audio.ErrorGetCode(), kOk);
    EXPECT_EQ(audio.ChannelGetLength(stream, kPosByte), 176400);
    // With the loop bit given both as the value and as the mask, the returned flags must contain
    // it.
    EXPECT_EQ(audio.ChannelFlags(stream, kSampleLoop, kSampleLoop) & kSampleLoop, kSampleLoop);
    EXPECT_TRUE(audio.ChannelPlay(stream, true));
    EXPECT_TRUE(audio.ChannelIsPlaying(stream));
    // 250 ms at 44100 frames/s is 11025 frames. At 4 bytes per frame that is the 44100-byte
    // position checked next.
    clock.Advance(250);
    EXPECT_EQ(audio.ChannelGetPosition(stream, kPosByte), 44100);
    // 88200 bytes is 22050 stereo frames, which is half a second; the two conversions below agree
    // on this.
    EXPECT_TRUE(audio.ChannelSetPosition(stream, 88200, kPosByte));
    EXPECT_DOUBLE_EQ(audio.ChannelBytes2Seconds(stream, 88200), 0.5);
    EXPECT_EQ(audio.ChannelSeconds2Bytes(stream, 0.5), 88200);
    EXPECT_TRUE(audio.ChannelStop(stream));
    EXPECT_FALSE(audio.ChannelIsPlaying(stream));
    EXPECT_TRUE(audio.StreamFree(stream));
    // Freeing the same handle twice fails, and the failure sets the handle error code that is read
    // afterwards.
    EXPECT_FALSE(audio.StreamFree(stream));
    EXPECT_EQ(audio.ErrorGetCode(), kErrorHandle);
}

// The factory is still sleeping when `audio` leaves its scope. The destructor must wait for it, so
// `finished` is true once the scope has closed.
TEST(DeferredLibrary, ALibraryNeverUsedIsWaitedForWhenFreed) {
    ManualClock clock;
    std::promise<void> started;
    std::atomic<bool> finished = false;
    {
        DeferredLibrary audio([&] {
            started.set_value();
            // Still opening while the owner is already being freed.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            finished = true;
            return AudioLibrary::CreateSilent(clock);
        });
        // Waiting for `started` makes sure the opener is already running when the scope ends. The
        // destructor therefore meets an opening in progress, not one that has not yet begun.
        started.get_future().wait();
    }
    EXPECT_TRUE(finished);
}

} // namespace
} // namespace ludora
