// Where the user's files are kept: beside a writable build folder, else in the
// user's own folders; and the real probes and folder making behind it.
#include "platform/UserFolders.h"
#include "platform/DataPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ludora {
namespace {

// Program folders are given with a trailing slash, and the expected folders are built by appending
// to them.
const QString kBuild = QStringLiteral("/src/build/");
const QString kInstalled = QStringLiteral("/opt/ludora/share/ludora/");

// One machine: the environment handed to ChooseUserFolders, the folders the fake probe treats as
// writable, and the folders it must choose. Empty strings mean the variable or folder is unset.
struct ChoiceCase {
    const char* name;
    QString programFolder;
    bool installed;
    const char* home;
    const char* configHome;
    const char* dataHome;
    const char* pictures;
    QStringList writable; // folders (and what is below them) that can be written
    bool perUser;
    const char* settings; // expected folders
    const char* profile;
    const char* drawings;
    const char* state;
};

// Traced from the table: a build folder that can be written is used for every file, with perUser
// false. An installed program always goes per user, even under a writable prefix. Relative XDG
// values fall back to the defaults under home. Without a writable home the settings still go per
// user unless the program folder is writable. A writable XDG config folder moves only the
// settings. With no home at all, the program folder is used.
class ChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceTest, ChoosesTheFoldersOfTheUsersFiles) {
    const ChoiceCase& c = GetParam();
    UserEnvironment env;
    env.programFolder = c.programFolder;
    env.installed = c.installed;
    env.home = QString::fromUtf8(c.home);
    env.configHome = QString::fromUtf8(c.configHome);
    env.dataHome = QString::fromUtf8(c.dataHome);
    env.picturesFolder = QString::fromUtf8(c.pictures);
    // The fake probe makes the choice touch no disk: a folder counts as writable when it starts
    // with one of the listed prefixes.
    env.canWrite = [&](const QString& folder) {
        for (const QString& w : c.writable) {
            if (folder.startsWith(w))
                return true;
        }
        return false;
    };
    const UserFolders folders = ChooseUserFolders(env);
    EXPECT_EQ(folders.perUser, c.perUser);
    EXPECT_EQ(folders.settings, QString::fromUtf8(c.settings));
    EXPECT_EQ(folders.profile, QString::fromUtf8(c.profile));
    EXPECT_EQ(folders.drawings, QString::fromUtf8(c.drawings));
    EXPECT_EQ(folders.state, QString::fromUtf8(c.state));
    // The settings file is always Set.ini inside the settings folder.
    EXPECT_EQ(folders.SettingsFile(), QString::fromUtf8(c.settings) + "Set.ini");
    if (folders.perUser) { // a user without settings starts from the program folder's
        EXPECT_EQ(folders.programSettingsFile, c.programFolder + "Data/self/Set.ini");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Machines, ChoiceTest, ::testing::Values(
    ChoiceCase{"WritableBuildFolder", kBuild, false, "/home/ann", "", "", "",
               {"/src/build/", "/home/ann/"}, false,
               "/src/build/Data/self/", "/src/build/Data/self/", "/src/build/Data/self/drawings/",
               "/src/build/Data/systxt/"},
    ChoiceCase{"ReadOnlyBuildFolder", kBuild, false, "/home/ann", "/home/ann/.cfg",
               "/home/ann/.data", "/home/ann/Bilder", {"/home/ann/"}, true,
               "/home/ann/.cfg/ludora/", "/home/ann/.data/ludora/", "/home/ann/Bilder/Ludora/",
               "/home/ann/.data/ludora/"},
    ChoiceCase{"InstalledInAWritablePrefix", kInstalled, true, "/home/ann", "", "", "",
               {"/opt/", "/home/ann/"}, true,
               "/home/ann/.config/ludora/", "/home/ann/.local/share/ludora/",
               "/home/ann/Pictures/Ludora/", "/home/ann/.local/share/ludora/"},
    ChoiceCase{"UnsetXdgVariables", kInstalled, true, "/home/bo", "", "", "", {"/home/bo/"}, true,
               "/home/bo/.config/ludora/", "/home/bo/.local/share/ludora/",
               "/home/bo/Pictures/Ludora/", "/home/bo/.local/share/ludora/"},
    ChoiceCase{"RelativeXdgVariablesAreIgnored", kInstalled, true, "/home/bo/", "cfg", "./data",
               "pics", {"/home/bo/"}, true,
               "/home/bo/.config/ludora/", "/home/bo/.local/share/ludora/",
               "/home/bo/Pictures/Ludora/", "/home/bo/.local/share/ludora/"},
    ChoiceCase{"UnwritableHomeAndReadOnlyProgramFolder", kInstalled, true, "/home/cy", "", "", "",
               {}, true,
               "/home/cy/.config/ludora/", "/home/cy/.local/share/ludora/",
               "/home/cy/Pictures/Ludora/", "/home/cy/.local/share/ludora/"},
    ChoiceCase{"UnwritableHomeButWritableProgramFolder", kInstalled, true, "/home/cy", "", "", "",
               {"/opt/"}, false,
               "/opt/ludora/share/ludora/Data/self/", "/opt/ludora/share/ludora/Data/self/",
               "/opt/ludora/share/ludora/Data/self/drawings/",
               "/opt/ludora/share/ludora/Data/systxt/"},
    ChoiceCase{"UnwritableHomeButWritableXdgFolder", kInstalled, true, "/home/cy", "/tmp/cfg", "",
               "", {"/tmp/"}, true,
               "/tmp/cfg/ludora/", "/home/cy/.local/share/ludora/",
               "/home/cy/Pictures/Ludora/", "/home/cy/.local/share/ludora/"},
    ChoiceCase{"NoHomeAtAll", kInstalled, true, "", "", "", "", {"/"}, false,
               "/opt/ludora/share/ludora/Data/self/", "/opt/ludora/share/ludora/Data/self/",
               "/opt/ludora/share/ludora/Data/self/drawings/",
               "/opt/ludora/share/ludora/Data/systxt/"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(UserFolders, FilesAreFoundInTheirFolderWhateverTheirCase) {
    // The folder and file are made in capitals, so the lookup must find the existing spelling
    // rather than build Data/self/Set.ini.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("Data/Self"));
    QFile file(dir.filePath("Data/Self/SET.INI"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const UserFolders folders = ProgramFolderUserFolders(dir.path() + '/');
    EXPECT_EQ(folders.SettingsFile(), dir.filePath("Data/Self/SET.INI"));
    // The drawings file goes below the Data/Self folder that was found, in a lower-case drawings
    // folder.
    EXPECT_EQ(folders.File(UserFileKind::Drawings, "a.png"),
              dir.filePath("Data/Self/drawings/a.png"));
}

// Each case makes some folders under a temporary root and names the executable's folder; the
// program folder is expected relative to that root.
struct LayoutCase {
    const char* name;
    QStringList folders; // made under a temporary root
    const char* executable;
    const char* expected; // program folder, relative to the root
    bool installed;
};

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, FindsTheProgramFolder) {
    const LayoutCase& c = GetParam();
    QTemporaryDir dir;
    const QString root = dir.path() + '/';
    for (const QString& folder : c.folders)
        ASSERT_TRUE(QDir().mkpath(root + folder));
    // Traced: a Data folder (in any case) beside the executable wins and is not installed;
    // otherwise share/ludora/Data one level up marks an install; share/ludora without Data stays
    // with the executable.
    const ProgramLocation location = LocateProgramFolder(root + c.executable);
    // The "build" case, given without a slash, must still come back as "build/".
    EXPECT_EQ(location.folder, root + c.expected);
    EXPECT_EQ(location.installed, c.installed);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Layouts, LayoutTest, ::testing::Values(
    LayoutCase{"BuildFolder", {"build/Data"}, "build/", "build/", false},
    LayoutCase{"BuildFolderAnyCase", {"build/DATA"}, "build", "build/", false},
    LayoutCase{"BuildFolderWinsOverAnInstallBesideIt", {"bin/Data", "share/ludora/Data"}, "bin/",
               "bin/", false},
    LayoutCase{"Installed", {"usr/bin", "usr/share/ludora/Data"}, "usr/bin/",
               "usr/share/ludora/", true},
    LayoutCase{"NeitherStaysWithTheExecutable", {"usr/bin", "usr/share/ludora"}, "usr/bin/",
               "usr/bin/", false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(WritableProbe, MakesARealFileAndLeavesNothing) {
    QTemporaryDir dir;
    // An existing, writable temporary folder must pass.
    EXPECT_TRUE(CanCreateFilesIn(dir.path()));
    EXPECT_TRUE(CanCreateFilesIn(dir.filePath("not/yet/made"))); // decided by dir itself
    // The probe writes a real file; afterwards the folder must hold no entries, hidden ones
    // included.
    EXPECT_TRUE(QDir(dir.path())
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
    QFile file(dir.filePath("plain"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A plain file is no folder to create files in, and nothing can be created below it.
    EXPECT_FALSE(CanCreateFilesIn(dir.filePath("plain")));
    EXPECT_FALSE(CanCreateFilesIn(dir.filePath("plain/below")));
    // Permission bits do not stop root; a kernel file system does.
    EXPECT_FALSE(CanCreateFilesIn(QStringLiteral("/proc/ludora-nothing-here")));
}

// Every missing level from home down to ludora must be made.
TEST(MakeUserFolder, MakesEveryMissingLevelPrivateToTheUser) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("home/.config/ludora");
    ASSERT_TRUE(MakeUserFolder(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    for (const QString& made : {dir.filePath("home"), dir.filePath("home/.config"), folder}) {
        // Each level made must have group read, other read and other write cleared.
        EXPECT_EQ(QFileInfo(made).permissions() &
                      (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
                  QFileDevice::Permissions())
            << made.toStdString();
    }
    EXPECT_TRUE(MakeUserFolder(folder + '/')); // already there

    QFile file(dir.filePath("plain"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Fails when a level on the way is a plain file, or lies on a kernel file system.
    EXPECT_FALSE(MakeUserFolder(dir.filePath("plain/ludora")));
    EXPECT_FALSE(MakeUserFolder(QStringLiteral("/proc/ludora-nothing-here/ludora")));
}

} // namespace
} // namespace ludora
