// The start-up check of the sound library's version.
#include "ProgramFixture.h"

#include "shell/UMain.h"
#include "shell/USound.h"

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

// The silent library, reporting another version.
class OtherVersion final : public AudioLibrary {
public:
    // Wraps the fixture's silent library: GetVersion reports the given version, and every other
    // call is passed to inner_ unchanged.
    OtherVersion(AudioLibrary& inner, quint32 version) : inner_(inner), version_(version) {}
    quint32 GetVersion() const override { return version_; }
    bool Init(int d, int f, quint32 fl, void* w) override { return inner_.Init(d, f, fl, w); }
    HSTREAM StreamCreateFile(bool m, const QString& f, quint64 o, quint64 l, quint32 fl) override {
        return inner_.StreamCreateFile(m, f, o, l, fl);
    }
    quint32 ChannelFlags(HSTREAM h, quint32 f, quint32 m) override {
        return inner_.ChannelFlags(h, f, m);
    }
    bool ChannelPlay(HSTREAM h, bool r) override { return inner_.ChannelPlay(h, r); }
    bool ChannelStop(HSTREAM h) override { return inner_.ChannelStop(h); }
    bool ChannelIsPlaying(HSTREAM h) override { return inner_.ChannelIsPlaying(h); }
    bool StreamFree(HSTREAM h) override { return inner_.StreamFree(h); }
    qint64 ChannelGetLength(HSTREAM h, quint32 m) override { return inner_.ChannelGetLength(h, m); }
    qint64 ChannelGetPosition(HSTREAM h, quint32 m) override {
        return inner_.ChannelGetPosition(h, m);
    }
    bool ChannelSetPosition(HSTREAM h, quint64 p, quint32 m) override {
        return inner_.ChannelSetPosition(h, p, m);
    }
    double ChannelBytes2Seconds(HSTREAM h, qint64 b) override {
        return inner_.ChannelBytes2Seconds(h, b);
    }
    qint64 ChannelSeconds2Bytes(HSTREAM h, double s) override {
        return inner_.ChannelSeconds2Bytes(h, s);
    }
    int ErrorGetCode() const override { return inner_.ErrorGetCode(); }

private:
    AudioLibrary& inner_;
    quint32 version_;
};

// One version to report, and whether the start-up error box is expected.
struct VersionCase {
    quint32 version;
    bool complains;
};

class AudioVersionTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(AudioVersionTest, OnlyVersionTwoFourIsAccepted) {
    ProgramFixture fixture;
    fixture.WriteSound(QStringLiteral("Data/Sound/bguse/bg.mp3"), 5.0);
    // The silent library is moved out so the wrapper can take its place in fixture.audio, while
    // silent keeps it alive for the wrapper's reference.
    auto silent = std::move(fixture.audio);
    fixture.audio = std::make_unique<OtherVersion>(*silent, GetParam().version);
    Program& program = fixture.MakeProgram();
    // Making the main window is what runs the version check, so the messages are read after it.
    program.frmMain = CreateForm<TfrmMain>(program);
    if (GetParam().complains) {
        ASSERT_EQ(fixture.dialogs.Messages().size(), 1);
        const auto& box = fixture.dialogs.Messages()[0];
        EXPECT_EQ(box.text, QStringLiteral("播放声音的库文件版本不合适!"));
        EXPECT_TRUE(box.caption.isEmpty());
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_EQ(box.kind, MessageKind::Error);
    } else {
        EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
    }
    // Either way the program goes on and the music starts.
    EXPECT_TRUE(fixture.audio->ChannelIsPlaying(program.sounds().BackgroundMusic));
    // Teardown order matters: the main window and the program go before the wrapper, and the
    // wrapper is reset before silent, which is destroyed first at scope end because it was
    // declared after fixture.
    delete program.frmMain.data();
    program.frmMain = nullptr;
    fixture.program.reset();
    fixture.audio.reset();
}

// Both accepted values begin 0x0204, one with further low bytes set; values beginning 0x0203 and
// 0x0300 are rejected.
INSTANTIATE_TEST_SUITE_P(Versions, AudioVersionTest,
                         ::testing::Values(VersionCase{0x02040A00, false},
                                           VersionCase{0x02040000, false},
                                           VersionCase{0x02030000, true},
                                           VersionCase{0x03000000, true}));

} // namespace
} // namespace ludora::testing
