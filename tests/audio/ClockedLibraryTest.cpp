// The library with no device: positions follow a clock the test moves.
#include "SoundFiles.h"
#include "platform/Clock.h"
#include "platform/audio/AudioLibrary.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace ludora {
namespace {

using test::SoundFormat;
using test::SoundSpec;
using test::WriteBytes;
using test::WriteSound;

// Each test gets a fresh temporary folder, a manual clock that moves only when the test calls
// Advance, and a silent library driven by that clock. Positions are therefore exact byte counts,
// not timing guesses.
class ClockedLibrary : public ::testing::Test {
protected:
    QString Sound(const QString& name, const SoundSpec& spec) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(WriteSound(path, spec)) << path.toStdString();
        return path;
    }
    // kUnicode is always added, the same way Sounds opens its files.
    HSTREAM Open(const QString& path, quint32 flags = 0) {
        return audio->StreamCreateFile(false, path, 0, 0, kUnicode | flags);
    }
    // One second of 44.1 kHz stereo: 176400 bytes.
    HSTREAM OneSecond(quint32 flags = 0) {
        return Open(Sound(QStringLiteral("one.wav"), {SoundFormat::Wav, 44100, 2, 44100}), flags);
    }
    qint64 Pos(HSTREAM h) { return audio->ChannelGetPosition(h, kPosByte); }
    qint64 Len(HSTREAM h) { return audio->ChannelGetLength(h, kPosByte); }
    // Multiplying before dividing keeps whole milliseconds exact: Ms(250) = 44100*250/1000*4 =
    // 44100 bytes.
    static qint64 Ms(qint64 ms) { return 44100 * ms / 1000 * 4; } // bytes at 44.1 kHz stereo

    QTemporaryDir dir;
    ManualClock clock;
    std::unique_ptr<AudioLibrary> audio = AudioLibrary::CreateSilent(clock);
};

TEST_F(ClockedLibrary, ReportsTheVersionTheWindowsTestFor) {
    // The high half of the version is checked on its own as well as the whole value; Init then
    // succeeds and leaves no error.
    EXPECT_EQ(audio->GetVersion() >> 16, 0x0204u);
    EXPECT_EQ(audio->GetVersion(), kAudioVersion);
    EXPECT_TRUE(audio->Init(-1, 44100, 0, nullptr));
    EXPECT_EQ(audio->ErrorGetCode(), kOk);
}

struct FormatCase {
    const char* file;
    SoundSpec spec;
};

class ClockedLibraryFormats : public ClockedLibrary,
                              public ::testing::WithParamInterface<FormatCase> {};

// Bytes per frame is channels times 2, whatever the file format. For mono 22k.wav, 11025 frames
// give 22050 bytes and 0.5 s, and 0.5 s converts back to 11025*2 = 22050.
TEST_P(ClockedLibraryFormats, LengthIsKnownAtOnceInTheFilesOwnRateAndChannels) {
    const FormatCase& c = GetParam();
    const HSTREAM h = Open(Sound(QString::fromUtf8(c.file), c.spec));
    ASSERT_NE(h, 0u);
    EXPECT_EQ(audio->ErrorGetCode(), kOk);
    const qint64 bytesPerFrame = c.spec.channels * 2;
    EXPECT_EQ(Len(h), c.spec.frames * bytesPerFrame);
    EXPECT_DOUBLE_EQ(audio->ChannelBytes2Seconds(h, Len(h)),
                     static_cast<double>(c.spec.frames) / c.spec.rate);
    EXPECT_EQ(audio->ChannelSeconds2Bytes(h, 0.5), (c.spec.rate / 2) * bytesPerFrame);
    EXPECT_EQ(audio->ChannelSeconds2Bytes(h, 0), 0);
    EXPECT_EQ(Pos(h), 0);
    EXPECT_FALSE(audio->ChannelIsPlaying(h));
}

// The test name is built from the spec, not from the file name, which may hold spaces or non-ASCII
// text. kNames must follow SoundFormat's order; the first case becomes Wav44100Hz2ch44100.
std::string FormatCaseName(const ::testing::TestParamInfo<FormatCase>& info) {
    static const char* const kNames[] = {"Wav", "Flac", "Ogg", "Mp3"};
    const SoundSpec& spec = info.param.spec;
    return kNames[static_cast<int>(spec.format)] + std::to_string(spec.rate) + "Hz" +
           std::to_string(spec.channels) + "ch" + std::to_string(spec.frames);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ClockedLibraryFormats,
    ::testing::Values(FormatCase{"stereo.wav", {SoundFormat::Wav, 44100, 2, 44100}},
                      FormatCase{"mono 22k.wav", {SoundFormat::Wav, 22050, 1, 11025}},
                      FormatCase{"empty.wav", {SoundFormat::Wav, 8000, 1, 0}},
                      FormatCase{"声音.flac", {SoundFormat::Flac, 48000, 2, 24000}},
                      FormatCase{"voice.ogg", {SoundFormat::Ogg, 44100, 1, 30000}},
                      FormatCase{"music.mp3", {SoundFormat::Mp3, 44100, 2, 88200}},
                      FormatCase{"speech.mp3", {SoundFormat::Mp3, 22050, 1, 22050}}),
    FormatCaseName);

// Advancing the clock before ChannelPlay leaves the position at 0, because only playing time
// counts.
TEST_F(ClockedLibrary, PositionAdvancesWithTheClockWhilePlaying) {
    const HSTREAM h = OneSecond();
    clock.Advance(500); // not playing yet
    EXPECT_EQ(Pos(h), 0);
    ASSERT_TRUE(audio->ChannelPlay(h, false));
    clock.Advance(250);
    EXPECT_EQ(Pos(h), Ms(250));
    EXPECT_DOUBLE_EQ(audio->ChannelBytes2Seconds(h, Pos(h)), 0.25);
    EXPECT_TRUE(audio->ChannelIsPlaying(h));
}

// The menu music: closed, then opened again, goes on where it was.
TEST_F(ClockedLibrary, StopKeepsThePositionAndPlayResumesFromIt) {
    // 1400 ms on a one-second looping stream wraps to 400 ms, and five stopped seconds leave it
    // there. 100 ms more after ChannelPlay(false) gives 500 ms, and ChannelPlay(true) restarts at
    // 0.
    const HSTREAM music = OneSecond();
    ASSERT_EQ(audio->ChannelFlags(music, kSampleLoop, kSampleLoop), kSampleLoop);
    audio->ChannelPlay(music, false);
    clock.Advance(1400);
    ASSERT_TRUE(audio->ChannelStop(music));
    EXPECT_EQ(Pos(music), Ms(400));
    EXPECT_FALSE(audio->ChannelIsPlaying(music));

    clock.Advance(5000);
    EXPECT_EQ(Pos(music), Ms(400));

    ASSERT_TRUE(audio->ChannelPlay(music, false));
    clock.Advance(100);
    EXPECT_EQ(Pos(music), Ms(500));
    EXPECT_TRUE(audio->ChannelIsPlaying(music));

    ASSERT_TRUE(audio->ChannelPlay(music, true));
    EXPECT_EQ(Pos(music), 0);
}

TEST_F(ClockedLibrary, LoopingStreamWrapsAndStopsLoopingWhenTheFlagIsCleared) {
    const HSTREAM h = OneSecond();
    audio->ChannelPlay(h, false);
    clock.Advance(300);
    EXPECT_EQ(audio->ChannelFlags(h, kSampleLoop, kSampleLoop), kSampleLoop);
    clock.Advance(2000); // 2.3 s in all
    EXPECT_EQ(Pos(h), Ms(300));
    EXPECT_TRUE(audio->ChannelIsPlaying(h));

    // Clearing the flag mid-play lets the current pass run out. 300 + 600 = 900 ms, and another
    // 600 ms would reach 1500 ms, so the position stops at the length and playing ends.
    EXPECT_EQ(audio->ChannelFlags(h, 0, kSampleLoop), 0u);
    clock.Advance(600);
    EXPECT_EQ(Pos(h), Ms(900));
    clock.Advance(600);
    EXPECT_EQ(Pos(h), Len(h));
    EXPECT_FALSE(audio->ChannelIsPlaying(h));
}

TEST_F(ClockedLibrary, LoopFlagGivenAtCreationLoops) {
    const HSTREAM h = OneSecond(kSampleLoop);
    EXPECT_EQ(audio->ChannelFlags(h, 0, 0), kSampleLoop);
    audio->ChannelPlay(h, false);
    // 10 250 ms is ten full passes plus 250 ms.
    clock.Advance(10'250);
    EXPECT_EQ(Pos(h), Ms(250));
}

TEST_F(ClockedLibrary, NonLoopingStreamEndsAndStaysAtItsLength) {
    const HSTREAM h = OneSecond();
    audio->ChannelPlay(h, false);
    // At 999 ms one millisecond is left; the stream ends exactly when the clock reaches its 1000
    // ms length.
    clock.Advance(999);
    EXPECT_TRUE(audio->ChannelIsPlaying(h));
    clock.Advance(1);
    EXPECT_EQ(Pos(h), Len(h));
    EXPECT_FALSE(audio->ChannelIsPlaying(h));
    clock.Advance(3000);
    EXPECT_EQ(Pos(h), Len(h));
    // What a window waiting for the end compares.
    EXPECT_GE(audio->ChannelBytes2Seconds(h, Pos(h)), audio->ChannelBytes2Seconds(h, Len(h)));

    // Played again after its end, it starts over.
    audio->ChannelPlay(h, false);
    clock.Advance(100);
    EXPECT_EQ(Pos(h), Ms(100));
}

// A zero-length looping stream ends at once instead of wrapping forever, and its position stays at
// 0.
TEST_F(ClockedLibrary, EmptyStreamEndsAtOnceEvenWhenLooping) {
    const HSTREAM h =
        Open(Sound(QStringLiteral("empty.wav"), {SoundFormat::Wav, 44100, 2, 0}), kSampleLoop);
    ASSERT_NE(h, 0u);
    EXPECT_TRUE(audio->ChannelPlay(h, false));
    clock.Advance(100);
    EXPECT_FALSE(audio->ChannelIsPlaying(h));
    EXPECT_EQ(Pos(h), 0);
}

TEST_F(ClockedLibrary, SetPositionSeeksWithinTheStream) {
    const HSTREAM h = OneSecond();
    // half is 88200 bytes, and 100 ms of play from there reaches 600 ms. A seek to 200 ms while
    // playing continues from the new place.
    const qint64 half = audio->ChannelSeconds2Bytes(h, 0.5);
    ASSERT_TRUE(audio->ChannelSetPosition(h, half, kPosByte));
    EXPECT_EQ(Pos(h), half);
    audio->ChannelPlay(h, false);
    clock.Advance(100);
    EXPECT_EQ(Pos(h), Ms(600));
    ASSERT_TRUE(audio->ChannelSetPosition(h, Ms(200), kPosByte)); // while playing
    clock.Advance(100);
    EXPECT_EQ(Pos(h), Ms(300));

    // A seek past the end fails and sets an error. A seek to exactly the length is accepted and
    // ends playback.
    EXPECT_FALSE(audio->ChannelSetPosition(h, Len(h) + 4, kPosByte));
    EXPECT_NE(audio->ErrorGetCode(), kOk);
    EXPECT_TRUE(audio->ChannelSetPosition(h, Len(h), kPosByte));
    EXPECT_FALSE(audio->ChannelIsPlaying(h));
}

TEST_F(ClockedLibrary, OnlyBytePositionsAreOffered) {
    const HSTREAM h = OneSecond();
    // Any position mode other than kPosByte gives -1 and kErrorNotAvail.
    EXPECT_EQ(audio->ChannelGetLength(h, 1), -1);
    EXPECT_EQ(audio->ErrorGetCode(), kErrorNotAvail);
    EXPECT_EQ(audio->ChannelGetPosition(h, 1), -1);
    EXPECT_FALSE(audio->ChannelSetPosition(h, 0, 1));
}

TEST_F(ClockedLibrary, FreeIsHarmlessForZeroAndFreedHandles) {
    EXPECT_FALSE(audio->StreamFree(0));
    EXPECT_EQ(audio->ErrorGetCode(), kErrorHandle);
    const HSTREAM h = OneSecond();
    audio->ChannelPlay(h, false);
    EXPECT_TRUE(audio->StreamFree(h));
    EXPECT_EQ(audio->ErrorGetCode(), kOk);
    EXPECT_FALSE(audio->StreamFree(h));

    // Zero, a freed handle and a value never handed out are rejected by every call, with
    // kErrorHandle set. ChannelFlags signals this with all bits set, and Bytes2Seconds with a
    // negative value.
    for (const HSTREAM bad : {HSTREAM(0), h, HSTREAM(0xDEADBEEF)}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(audio->ChannelPlay(bad, false));
        EXPECT_EQ(audio->ErrorGetCode(), kErrorHandle);
        EXPECT_FALSE(audio->ChannelStop(bad));
        EXPECT_FALSE(audio->ChannelIsPlaying(bad));
        EXPECT_EQ(audio->ChannelFlags(bad, kSampleLoop, kSampleLoop), quint32(-1));
        EXPECT_EQ(audio->ChannelGetLength(bad, kPosByte), -1);
        EXPECT_EQ(audio->ChannelGetPosition(bad, kPosByte), -1);
        EXPECT_FALSE(audio->ChannelSetPosition(bad, 0, kPosByte));
        EXPECT_LT(audio->ChannelBytes2Seconds(bad, 100), 0);
        EXPECT_EQ(audio->ChannelSeconds2Bytes(bad, 1.0), -1);
        EXPECT_EQ(audio->ErrorGetCode(), kErrorHandle);
    }
}

TEST_F(ClockedLibrary, HandlesAreNeverReused) {
    // 80 frames of 8 kHz mono make a 160-byte stream, which is the length checked at the end.
    const QString path = Sound(QStringLiteral("one.wav"), {SoundFormat::Wav, 8000, 1, 80});
    std::set<HSTREAM> seen;
    HSTREAM kept = Open(path);
    seen.insert(kept);
    // The check after the loop relies on handles rising, so that kept is the set's first entry and
    // the entry after it is the first handle freed here.
    for (int i = 0; i < 200; ++i) {
        const HSTREAM h = Open(path);
        ASSERT_NE(h, 0u);
        EXPECT_TRUE(seen.insert(h).second) << "handle " << h << " came back";
        audio->StreamFree(h);
    }
    // A freed handle stays dead; the live one is untouched by the churn.
    EXPECT_EQ(audio->ChannelGetLength(*std::next(seen.begin()), kPosByte), -1);
    EXPECT_EQ(audio->ChannelGetLength(kept, kPosByte), 160);
}

struct BadFileCase {
    const char* name;
    QByteArray bytes; // written as the file unless isFolder / missing
    // Missing writes nothing and Folder makes a directory at the path; only Bytes writes the
    // bytes.
    enum { Bytes, Missing, Folder } kind;
    int error;
};

TEST_F(ClockedLibrary, FilesThatCannotBePlayedGiveNoStreamAndAClearError) {
    // A fixed arithmetic pattern, not random bytes, so every run feeds the same non-sound data.
    QByteArray noise(20000, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 7919 + 13) % 251);
    // The header-only entry passes its length explicitly because the literal holds zero bytes.
    const BadFileCase cases[] = {
        {"missing.mp3", {}, BadFileCase::Missing, kErrorFileOpen},
        {"a folder.mp3", {}, BadFileCase::Folder, kErrorFileOpen},
        {"empty.mp3", QByteArray(), BadFileCase::Bytes, kErrorFormat},
        {"text.mp3", "this is not a sound\r\n", BadFileCase::Bytes, kErrorFormat},
        {"noise.mp3", noise, BadFileCase::Bytes, kErrorFormat},
        {"header only.wav", QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16), BadFileCase::Bytes,
         kErrorFormat},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromUtf8(c.name));
        if (c.kind == BadFileCase::Bytes) {
            ASSERT_TRUE(WriteBytes(path, c.bytes));
        } else if (c.kind == BadFileCase::Folder) {
            ASSERT_TRUE(QDir().mkpath(path));
        }
        EXPECT_EQ(Open(path), 0u);
        EXPECT_EQ(audio->ErrorGetCode(), c.error);
    }
    // An empty path counts as a file that cannot be opened.
    EXPECT_EQ(Open(QString()), 0u);
    EXPECT_EQ(audio->ErrorGetCode(), kErrorFileOpen);

    // Streams from memory or from part of a file are not offered.
    const QString good = Sound(QStringLiteral("good.wav"), {SoundFormat::Wav, 8000, 1, 80});
    // kErrorNotAvail is checked only for the memory case; the offset case checks just that no
    // stream comes back.
    EXPECT_EQ(audio->StreamCreateFile(true, good, 0, 0, 0), 0u);
    EXPECT_EQ(audio->ErrorGetCode(), kErrorNotAvail);
    EXPECT_EQ(audio->StreamCreateFile(false, good, 44, 0, 0), 0u);

    // A good creation clears the error.
    EXPECT_NE(Open(good), 0u);
    EXPECT_EQ(audio->ErrorGetCode(), kOk);
}

TEST_F(ClockedLibrary, SeveralStreamsKeepTheirOwnPositions) {
    const HSTREAM music = OneSecond(kSampleLoop);
    const HSTREAM effect =
        Open(Sound(QStringLiteral("short.wav"), {SoundFormat::Wav, 22050, 1, 11025}));
    audio->ChannelPlay(music, false);
    clock.Advance(200);
    audio->ChannelPlay(effect, false);
    clock.Advance(300);
    EXPECT_EQ(Pos(music), Ms(500));
    // The effect is 11025 frames of 22050 Hz mono, 0.5 s. After 300 ms it is at 22050*300/1000*2 =
    // 13230 bytes, and 300 ms later it has ended while the looping music plays on at 800 ms.
    EXPECT_EQ(Pos(effect), 22050 * 300 / 1000 * 2);
    clock.Advance(300);
    EXPECT_FALSE(audio->ChannelIsPlaying(effect));
    EXPECT_TRUE(audio->ChannelIsPlaying(music));
}

} // namespace
} // namespace ludora
