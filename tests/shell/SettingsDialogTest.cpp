// The settings dialog: what it shows from the settings file and what it writes.
#include "ProgramFixture.h"

#include "platform/ProfileFile.h"
#include "shell/USet.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

class SettingsDialogTest : public ::testing::Test {
protected:
    Tfrmset& Open(const QByteArray& ini) {
        if (!ini.isNull())
            fixture.Write(QStringLiteral("Data/self/Set.ini"), ini);
        Program& program = fixture.MakeProgram();
        program.SettingsIni =
            std::make_unique<ProfileFile>(fixture.folder + QStringLiteral("Data/self/Set.ini"));
        dialog = std::make_unique<Tfrmset>(program);
        dialog->ShowDialog();
        return *dialog;
    }
    ProfileFile& Ini() { return *fixture.program->SettingsIni; }

    ProgramFixture fixture;
    std::unique_ptr<Tfrmset> dialog;
};

TEST_F(SettingsDialogTest, NewInstallationShowsFullScreenAndProgressMemoryOn) {
    Tfrmset& d = Open(QByteArray());
    EXPECT_TRUE(d.CheckBox1->isChecked());
    EXPECT_TRUE(d.CheckBox3->isChecked());
    EXPECT_FALSE(d.CheckBox2->isVisible());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("《Ludora》提示与配置"));
}

struct MemoryCase {
    const char* name;
    const char* stored; // RemChinese in the file, nullptr: absent
    bool tick;          // CheckBox3 when saving
    int expected;       // RemChinese after saving
};

class ProgressMemoryTest : public SettingsDialogTest,
                           public ::testing::WithParamInterface<MemoryCase> {};

TEST_P(ProgressMemoryTest, SavesTheProgressMemoryChoice) {
    const MemoryCase& c = GetParam();
    QByteArray ini = "[XHZSet]\r\n";
    if (c.stored)
        ini += QByteArray("RemChinese=") + c.stored + "\r\n";
    Tfrmset& d = Open(ini);
    d.CheckBox3->setChecked(c.tick);
    d.btnnotfullClick();
    EXPECT_EQ(Ini().ReadInteger(QStringLiteral("XHZSet"), QStringLiteral("RemChinese"), 12345),
              c.expected);
    EXPECT_FALSE(d.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressMemoryTest,
    ::testing::Values(MemoryCase{"UntickWritesMinusOne", "7", false, -1},
                      // Ticking it again starts from the first item; the old place is gone.
                      MemoryCase{"TickAfterOffWritesZero", "-1", true, 0},
                      // Already on: the remembered position stays.
                      MemoryCase{"TickWhenOnKeepsPosition", "7", true, 7},
                      MemoryCase{"AbsentAndTickedStaysAbsent", nullptr, true, 12345}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogTest, UntickingFullScreenWritesZeroButKeepsTheRunningMode) {
    Tfrmset& d = Open("[UserSet]\r\nbFullScreen=1\r\nbNormal=1\r\n");
    fixture.program->mode.ScreenMode = kFullScreen;
    d.CheckBox1->setChecked(false);
    d.btnnotfullClick();
    EXPECT_EQ(Ini().ReadString(QStringLiteral("UserSet"), QStringLiteral("bFullScreen"), "?"),
              QStringLiteral("0"));
    // The hidden flicker-free box writes back what it read.
    EXPECT_EQ(Ini().ReadString(QStringLiteral("UserSet"), QStringLiteral("bNormal"), "?"),
              QStringLiteral("1"));
    EXPECT_EQ(fixture.program->mode.ScreenMode, kFullScreen);
}

TEST_F(SettingsDialogTest, LeavingWithoutSavingWritesNothing) {
    const QByteArray ini = "[UserSet]\r\nbFullScreen=1\r\n";
    Tfrmset& d = Open(ini);
    d.CheckBox1->setChecked(false);
    d.CheckBox3->setChecked(false);
    d.BitBtn1Click();
    EXPECT_EQ(fixture.Read(QStringLiteral("Data/self/Set.ini")), ini);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(SettingsDialogTest, UnwritableFolderFailsQuietlyAndKeepsValuesInMemory) {
    // A file where the folder should be: no write can succeed, even as root.
    fixture.Write(QStringLiteral("Data/self"), "not a folder");
    Tfrmset& d = Open(QByteArray());
    d.CheckBox2->setChecked(true);
    d.CheckBox3->setChecked(false);
    d.btnnotfullClick();
    EXPECT_TRUE(fixture.program->FlickerFree);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(fixture.Read(QStringLiteral("Data/self")), QByteArray("not a folder"));
}

} // namespace
} // namespace ludora::testing
