// The program's sound handles over a library that runs on a test clock.
#include "SoundFiles.h"
#include "platform/Clock.h"
#include "shell/USound.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ludora {
namespace {

using test::SoundFormat;
using test::WriteSound;

// The folder holds MP3s whose names use other capitals than the program asks for. They are played
// through a silent library on a manual clock, so positions move only with `clock.Advance`. Members
// are built in declaration order: `dir` before `folder`, and `clock` before `audio` before
// `sounds`.
class SoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Stored with other capitals than the program asks for.
        for (const char* file : {"Data/sound/BgUse/Right_1.mp3", "Data/sound/BgUse/right_2.MP3",
                                 "Data/sound/Ding.mp3", "Data/sound/ZiCi/大象.mp3"})
            ASSERT_TRUE(WriteSound(folder + QString::fromUtf8(file),
                                   {SoundFormat::Mp3, 22050, 1, 11025})); // 0.5 s
        ASSERT_TRUE(WriteSound(folder + "Data/sound/BgUse/bg.mp3",
                               {SoundFormat::Mp3, 44100, 2, 88200})); // 2 s
    }
    bool Playing(HSTREAM h) { return audio->ChannelIsPlaying(h); }
    // A length below zero is taken to mean the handle no longer exists.
    bool Alive(HSTREAM h) { return audio->ChannelGetLength(h, kPosByte) >= 0; }
    double Seconds(HSTREAM h) {
        return audio->ChannelBytes2Seconds(h, audio->ChannelGetPosition(h, kPosByte));
    }

    QTemporaryDir dir;
    QString folder = dir.path() + '/';
    ManualClock clock;
    std::unique_ptr<AudioLibrary> audio = AudioLibrary::CreateSilent(clock);
    Sounds sounds{*audio, folder};
};

TEST_F(SoundsTest, EachEffectCutsOffThePreviousOne) {
    // Both the name and the folder are asked for in lower case, while the file is
    // "BgUse/Right_1.mp3".
    sounds.PlayEffect("right_1", "bguse");
    const HSTREAM first = sounds.EffectStream;
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(Playing(first));
    // 100 ms into the first effect, the second one frees it and starts from byte 0.
    clock.Advance(100);

    sounds.PlayEffect("right_2", "bguse");
    const HSTREAM second = sounds.EffectStream;
    ASSERT_NE(second, 0u);
    EXPECT_NE(second, first);
    EXPECT_FALSE(Alive(first));
    EXPECT_TRUE(Playing(second));
    EXPECT_EQ(audio->ChannelGetPosition(second, kPosByte), 0);
}

TEST_F(SoundsTest, EffectWithoutFolderComesFromTheSoundFolderItself) {
    // An empty folder name resolves to "Data/sound/Ding.mp3".
    sounds.PlayEffect("ding", "");
    EXPECT_NE(sounds.EffectStream, 0u);
    EXPECT_TRUE(Playing(sounds.EffectStream));
}

TEST_F(SoundsTest, MissingEffectPlaysNothingAndStillCutsOffThePreviousOne) {
    sounds.PlayEffect("right_1", "bguse");
    const HSTREAM first = sounds.EffectStream;
    // A missing file still frees the previous effect, and it leaves `EffectStream` at 0.
    sounds.PlayEffect("right_9", "bguse");
    EXPECT_EQ(sounds.EffectStream, 0u);
    EXPECT_FALSE(Alive(first));
    sounds.StopEffect(); // on handle 0: harmless
    sounds.PlayEffect("ding", "no such folder");
    EXPECT_EQ(sounds.EffectStream, 0u);
}

TEST_F(SoundsTest, StopEffectKeepsItsPosition) {
    sounds.PlayEffect("ding", "");
    // The effect plays 200 ms, then is stopped, and another 200 ms passes. The position stays at
    // 0.2 s.
    clock.Advance(200);
    sounds.StopEffect();
    clock.Advance(200);
    EXPECT_FALSE(Playing(sounds.EffectStream));
    EXPECT_DOUBLE_EQ(Seconds(sounds.EffectStream), 0.2);
}

TEST_F(SoundsTest, WindowsPlayTheirOwnPathsOnTheEffectStream) {
    sounds.PlayEffect("ding", "");
    const HSTREAM effect = sounds.EffectStream;
    // The path is Windows-style: backslashes, other capitals, relative to the program folder, with
    // a non-ASCII file name. The stream it opens replaces the current effect.
    const HSTREAM word = sounds.PlayFileOnEffect("DATA\\Sound\\zici\\大象.mp3");
    ASSERT_NE(word, 0u);
    EXPECT_EQ(word, sounds.EffectStream);
    EXPECT_FALSE(Alive(effect));
    // The length a window waits for, then the end it waits for.
    EXPECT_DOUBLE_EQ(audio->ChannelBytes2Seconds(word, audio->ChannelGetLength(word, kPosByte)),
                     0.5);
    // Advancing by exactly the 0.5 s length brings the position to the end, and the stream stops.
    clock.Advance(500);
    EXPECT_GE(Seconds(word), 0.5);
    EXPECT_FALSE(Playing(word));

    // An absolute path that mixes slashes and backslashes resolves as well, and it replaces
    // `word`.
    const HSTREAM absolute = sounds.PlayFileOnEffect(folder + "data\\SOUND\\Zici\\大象.mp3");
    EXPECT_NE(absolute, 0u);
    EXPECT_FALSE(Alive(word));
    // A missing file returns 0 and leaves `EffectStream` at 0.
    EXPECT_EQ(sounds.PlayFileOnEffect("DATA\\Sound\\zici\\狮子.mp3"), 0u);
    EXPECT_EQ(sounds.EffectStream, 0u);
}

// The menu music: looping, closed and opened again from where it was.
TEST_F(SoundsTest, BackgroundMusicLoopsPausesAndResumes) {
    sounds.StartBackgroundMusic("DATA\\Sound\\bguse\\bg.mp3");
    const HSTREAM music = sounds.BackgroundMusic;
    ASSERT_NE(music, 0u);
    // With a zero mask, `ChannelFlags` reads the flags without changing them, and only the loop
    // flag is set.
    EXPECT_EQ(audio->ChannelFlags(music, 0, 0), kSampleLoop);
    // 2.5 s into a 2 s loop lands at 0.5 s.
    clock.Advance(2500);
    EXPECT_TRUE(Playing(music));
    EXPECT_DOUBLE_EQ(Seconds(music), 0.5);

    sounds.PauseBackgroundMusic();
    // While paused, 10 s pass with no change to the position.
    clock.Advance(10'000);
    EXPECT_FALSE(Playing(music));
    EXPECT_DOUBLE_EQ(Seconds(music), 0.5);

    sounds.ResumeBackgroundMusic();
    // Resuming from 0.5 s and playing 300 ms gives 0.8 s.
    clock.Advance(300);
    EXPECT_TRUE(Playing(music));
    EXPECT_DOUBLE_EQ(Seconds(music), 0.8);

    // An effect does not disturb the music.
    sounds.PlayEffect("ding", "");
    EXPECT_TRUE(Playing(music));

    // Starting the music again frees the old handle and opens a new one.
    sounds.StartBackgroundMusic("DATA\\Sound\\bguse\\bg.mp3");
    EXPECT_NE(sounds.BackgroundMusic, music);
    EXPECT_FALSE(Alive(music));
}

TEST_F(SoundsTest, MissingMusicPlaysNothing) {
    sounds.StartBackgroundMusic("DATA\\Sound\\bguse\\nothing.mp3");
    EXPECT_EQ(sounds.BackgroundMusic, 0u);
    // Pause and resume with no music are harmless, and neither one creates a handle.
    sounds.PauseBackgroundMusic();
    sounds.ResumeBackgroundMusic();
    EXPECT_EQ(sounds.BackgroundMusic, 0u);
}

TEST_F(SoundsTest, WindowsOwnHandleFollowsTheSameDiscipline) {
    HSTREAM guessSound = 0;
    // `Replace` frees whatever the given handle variable holds, opens the path, stores the new
    // handle back in that variable and returns it.
    const HSTREAM first =
        Sounds::Replace(*audio, guessSound, folder + "Data\\sound\\bguse\\right_1.mp3");
    ASSERT_NE(first, 0u);
    EXPECT_EQ(first, guessSound);
    EXPECT_TRUE(Playing(guessSound));

    // `FilePath` turns the program-relative backslash path into one that `Replace` can open.
    Sounds::Replace(*audio, guessSound, sounds.FilePath("Data\\sound\\bguse\\right_2.mp3"));
    EXPECT_NE(guessSound, 0u);
    EXPECT_NE(guessSound, first);
    EXPECT_FALSE(Alive(first));

    const HSTREAM previous = guessSound;
    // A missing file frees the old handle and sets the variable to 0.
    EXPECT_EQ(Sounds::Replace(*audio, guessSound, folder + "Data\\sound\\bguse\\right_7.mp3"), 0u);
    EXPECT_EQ(guessSound, 0u);
    EXPECT_FALSE(Alive(previous));
}

TEST_F(SoundsTest, HandlesAreFreedWithTheSounds) {
    HSTREAM effect = 0, music = 0;
    {
        // Destroying a `Sounds` frees both its effect handle and its music handle.
        Sounds own(*audio, folder);
        own.PlayEffect("ding", "");
        own.StartBackgroundMusic("DATA\\Sound\\bguse\\bg.mp3");
        effect = own.EffectStream;
        music = own.BackgroundMusic;
        ASSERT_TRUE(Alive(effect));
        ASSERT_TRUE(Alive(music));
    }
    EXPECT_FALSE(Alive(effect));
    EXPECT_FALSE(Alive(music));
}

} // namespace
} // namespace ludora
