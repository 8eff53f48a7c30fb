// An installed program: the program folder stays as it is, and each user's
// settings, profile and notice flag live in that user's own folders.
#include "ProgramFixture.h"

#include "platform/ProfileFile.h"
#include "platform/TextCodec.h"
#include "platform/UserFolders.h"
#include "shell/Startup.h"
#include "shell/UMain.h"
#include "shell/USet.h"
#include "shell/USplash.h"

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ludora::testing {
namespace {

class UserFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        fixture.Write(QStringLiteral("Data/systxt/news.txt"), "first\r\n");
    }
    // The folders the program would choose for a user with this home, the
    // program folder being read-only as an installed one is.
    void UseHome(const QString& userHome) {
        UserEnvironment env;
        env.programFolder = fixture.folder;
        env.installed = true;
        env.home = userHome;
        env.canWrite = [this](const QString& folder) {
            return !folder.startsWith(fixture.folder) && CanCreateFilesIn(folder);
        };
        fixture.user = ChooseUserFolders(env);
        ASSERT_TRUE(fixture.user.perUser);
    }
    // Starts the program again: every window of the run before goes first.
    TfrmMain& Start() {
        if (fixture.program)
            CloseWindows();
        Program& program = fixture.MakeProgram();
        program.frmMain = CreateForm<TfrmMain>(program);
        return *program.frmMain;
    }
    // Saves the settings dialog with "start in full screen" as given.
    void SaveFullScreen(bool full) {
        Tfrmset dialog(*fixture.program);
        dialog.ShowDialog();
        dialog.CheckBox1->setChecked(full);
        dialog.btnnotfullClick();
    }
    // Every file of the program folder with its contents.
    QMap<QString, QByteArray> ProgramFiles() const {
        QMap<QString, QByteArray> files;
        QDirIterator it(fixture.folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            files.insert(file, fixture.Read(file.mid(fixture.folder.size())));
        }
        return files;
    }
    QString UserSettings() const { return home.filePath(".config/ludora/Set.ini"); }

    QTemporaryDir home;
    ProgramFixture fixture;
};

TEST_F(UserFilesTest, SettingsAreKeptInTheUsersFolderAndTheProgramFolderStaysAsItWas) {
    UseHome(home.path());
    const auto before = ProgramFiles();
    Start();
    EXPECT_TRUE(fixture.program->mode.FullScreenOn);
    EXPECT_FALSE(QFile::exists(home.filePath(".config"))) << "nothing is made before it is needed";

    SaveFullScreen(false);
    EXPECT_FALSE(ProfileFile(UserSettings()).ReadBool("UserSet", "bFullScreen", true));
    EXPECT_EQ(QFile(home.filePath(".config/ludora")).permissions() & QFileDevice::ReadOther,
              QFileDevice::Permissions());

    // The next start (splash first, then the menu) reads it back.
    Start();
    Tfrmsplash* splash = CreateForm<Tfrmsplash>(*fixture.program);
    splash->Show();
    EXPECT_TRUE(splash->Geometry().bordered) << "a windowed splash";
    EXPECT_FALSE(fixture.program->mode.FullScreenOn);
    EXPECT_EQ(ProgramFiles(), before);
}

TEST_F(UserFilesTest, TwoUsersKeepTheirOwnSettings) {
    QTemporaryDir other;
    UseHome(home.path());
    Start();
    SaveFullScreen(false);
    UseHome(other.path());
    Start();
    EXPECT_TRUE(fixture.program->mode.FullScreenOn);
    SaveFullScreen(true);
    EXPECT_FALSE(ProfileFile(UserSettings()).ReadBool("UserSet", "bFullScreen", true));
    EXPECT_TRUE(ProfileFile(other.filePath(".config/ludora/Set.ini"))
                    .ReadBool("UserSet", "bFullScreen", false));
}

TEST_F(UserFilesTest, ASettingsFileInTheProgramFolderIsTheStartingPoint) {
    const QByteArray shared = ToCodePage936(
        QStringLiteral("[UserSet]\r\nUser_Name=小明\r\nUser_Age=5\r\nbFullScreen=0\r\n"));
    fixture.Write(QStringLiteral("Data/self/Set.ini"), shared);
    UseHome(home.path());
    Start();
    EXPECT_EQ(fixture.program->UserName, QStringLiteral("小明"));
    EXPECT_FALSE(fixture.program->mode.FullScreenOn);

    SaveFullScreen(true);
    EXPECT_EQ(fixture.Read(QStringLiteral("Data/self/Set.ini")), shared);
    const ProfileFile mine(UserSettings());
    EXPECT_EQ(mine.ReadString("UserSet", "User_Name", QString()), QStringLiteral("小明"));
    EXPECT_EQ(mine.ReadString("UserSet", "User_Age", QString()), QStringLiteral("5"));
    EXPECT_TRUE(mine.ReadBool("UserSet", "bFullScreen", false));
}

TEST_F(UserFilesTest, TheNoticeIsShownOnceToEachUser) {
    UseHome(home.path());
    TfrmMain& main = Start();
    ASSERT_TRUE(main.Timer1.isActive());
    EXPECT_EQ(FromCodePage936(fixture.Read(QStringLiteral("Data/systxt/news.txt"))),
              QStringLiteral("first\r\n"));
    QFile mine(home.filePath(".local/share/ludora/news.txt"));
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(FromCodePage936(mine.readAll()), QStringLiteral("已经有了\r\n"));

    EXPECT_FALSE(Start().Timer1.isActive());
    QTemporaryDir other;
    UseHome(other.path());
    EXPECT_TRUE(Start().Timer1.isActive());
}

TEST_F(UserFilesTest, AHomeThatCannotBeWrittenStillStartsAndSavesNothing) {
    // A plain file where the home folder should be: no folder can be made in it.
    QFile blocker(home.filePath("home"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    UseHome(home.filePath("home"));
    const auto before = ProgramFiles();
    TfrmMain& main = Start();
    EXPECT_TRUE(main.Timer1.isActive()) << "the notice still shows";
    EXPECT_TRUE(fixture.program->mode.FullScreenOn);
    EXPECT_FALSE(fixture.program->SettingsIni->WriteBool("UserSet", "bFullScreen", false));
    SaveFullScreen(false);
    EXPECT_TRUE(fixture.program->SettingsIni->ReadBool("UserSet", "bFullScreen", true));
    EXPECT_EQ(ProgramFiles(), before);
}

} // namespace
} // namespace ludora::testing
