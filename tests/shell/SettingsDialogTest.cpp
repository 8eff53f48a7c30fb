// The settings dialog: what it shows from the settings file and what it writes.
#include "ProgramFixture.h"

#include "platform/ProfileFile.h"
#include "shell/USet.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

// Each test builds a fresh program and a settings dialog over Data/self/Set.ini in the fixture
// folder. The dialog is kept in the fixture so it lives to the end of the test.
class SettingsDialogTest : public ::testing::Test {
protected:
    Tfrmset& Open(const QByteArray& ini) {
        // A null array writes no file at all. An empty but non-null array would still write an
        // empty file.
        if (!ini.isNull())
            fixture.Write(QStringLiteral("Data/self/Set.ini"), ini);
        Program& program = fixture.MakeProgram();
        // The settings file is set here directly, so the dialog reads and writes the program
        // folder's Data/self/Set.ini.
        program.SettingsIni =
            std::make_unique<ProfileFile>(fixture.folder + QStringLiteral("Data/self/Set.ini"));
        dialog = std::make_unique<Tfrmset>(program);
        dialog->ShowDialog();
        return *dialog;
    }
    // Reads through the same ProfileFile the dialog writes to, so the checks see what was saved.
    ProfileFile& Ini() { return *fixture.program->SettingsIni; }

    ProgramFixture fixture;
    std::unique_ptr<Tfrmset> dialog;
};

TEST_F(SettingsDialogTest, NewInstallationShowsFullScreenAndProgressMemoryOn) {
    Tfrmset& d = Open(QByteArray());
    // With no file, full screen (CheckBox1) and progress memory (CheckBox3) start ticked, and
    // CheckBox2 is hidden.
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
    // A null stored value leaves RemChinese out of the file, so that only the section header is
    // written.
    if (c.stored)
        ini += QByteArray("RemChinese=") + c.stored + "\r\n";
    Tfrmset& d = Open(ini);
    d.CheckBox3->setChecked(c.tick);
    // btnnotfullClick saves the ticks and hides the dialog.
    d.btnnotfullClick();
    // The default 12345 tells a missing key from any value the dialog could write.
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
    // The running mode is set by hand so the check below shows that saving leaves it as it was.
    fixture.program->mode.ScreenMode = kFullScreen;
    d.CheckBox1->setChecked(false);
    d.btnnotfullClick();
    EXPECT_EQ(Ini().ReadString(QStringLiteral("UserSet"), QStringLiteral("bFullScreen"), "?"),
              QStringLiteral("0"));
    // The hidden flicker-free box writes back what it read.
    EXPECT_EQ(Ini().ReadString(QStringLiteral("UserSet"), QStringLiteral("bNormal"), "?"),
              QStringLiteral("1"));
    // The file now says 0, but the running ScreenMode stays kFullScreen.
    EXPECT_EQ(fixture.program->mode.ScreenMode, kFullScreen);
}

TEST_F(SettingsDialogTest, LeavingWithoutSavingWritesNothing) {
    const QByteArray ini = "[UserSet]\r\nbFullScreen=1\r\n";
    Tfrmset& d = Open(ini);
    d.CheckBox1->setChecked(false);
    d.CheckBox3->setChecked(false);
    // BitBtn1Click closes without saving. Both changed ticks are dropped, and the file matches
    // byte for byte.
    d.BitBtn1Click();
    EXPECT_EQ(fixture.Read(QStringLiteral("Data/self/Set.ini")), ini);
    EXPECT_FALSE(d.isVisible());
}

// Each place makes every write fail, also for root, who ignores permission bits.
struct UnwritableCase {
    const char* name;
    const char* blocker;  // what stands where the settings need to go
    const char* settings; // the settings file the dialog writes, under the program folder
};

class UnwritableSettingsTest : public SettingsDialogTest,
                               public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableSettingsTest, SaysCalmlyWhereTheSettingsCouldNotBeSaved) {
    const UnwritableCase& c = GetParam();
    const QString blocker = fixture.folder + QString::fromUtf8(c.blocker);
    const QString settings = fixture.folder + QString::fromUtf8(c.settings);
    // A blocker ending in a slash is made as a folder holding the file "inside", so a folder
    // stands where the settings file should be. Otherwise a plain file is written where a folder
    // is needed.
    if (QString::fromUtf8(c.blocker).endsWith(QLatin1Char('/')))
        ASSERT_TRUE(QDir().mkpath(blocker + QStringLiteral("inside")));
    else
        fixture.Write(QString::fromUtf8(c.blocker), "not a folder");
    Program& program = fixture.MakeProgram();
    program.SettingsIni = std::make_unique<ProfileFile>(settings);
    Tfrmset d(program);
    d.ShowDialog();
    // CheckBox2 is ticked and CheckBox3 unticked, so the save has values to write.
    d.CheckBox2->setChecked(true);
    d.CheckBox3->setChecked(false);
    d.btnnotfullClick();

    const auto& messages = fixture.dialogs.Messages();
    ASSERT_EQ(messages.size(), 1);
    // Exactly one warning is shown, owned by the dialog.
    EXPECT_EQ(messages[0].owner, &d);
    EXPECT_EQ(messages[0].kind, MessageKind::Warning);
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("设置没有保存成功。")))
        << messages[0].text.toStdString();
    // The message names the settings path with native separators.
    EXPECT_TRUE(messages[0].text.contains(QDir::toNativeSeparators(settings)))
        << messages[0].text.toStdString();
    // The program goes on with the choice in memory; nothing in the way is touched.
    EXPECT_TRUE(program.FlickerFree);
    EXPECT_FALSE(d.isVisible());
    // Whichever blocker was set up, file or folder, must still be there unchanged.
    if (QFileInfo(blocker).isFile())
        EXPECT_EQ(fixture.Read(QString::fromUtf8(c.blocker)), QByteArray("not a folder"));
    else
        EXPECT_TRUE(QFileInfo::exists(blocker + QStringLiteral("inside")));
}

INSTANTIATE_TEST_SUITE_P(
    Places, UnwritableSettingsTest,
    ::testing::Values(UnwritableCase{"FolderIsAFile", "Data/self", "Data/self/Set.ini"},
                      UnwritableCase{"SettingsFileIsAFolder", "Data/self/Set.ini/",
                                     "Data/self/Set.ini"},
                      UnwritableCase{"FolderBelowAFile", "Data/self", "Data/self/deeper/Set.ini"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogTest, SavedSettingsRaiseNoBox) {
    Tfrmset& d = Open("[UserSet]\r\nbFullScreen=1\r\n");
    d.CheckBox1->setChecked(false);
    d.btnnotfullClick();
    // A save that succeeds shows no message box, and the new value is in the file.
    EXPECT_TRUE(fixture.dialogs.Messages().isEmpty());
    EXPECT_EQ(Ini().ReadString(QStringLiteral("UserSet"), QStringLiteral("bFullScreen"), "?"),
              QStringLiteral("0"));
}

} // namespace
} // namespace ludora::testing
