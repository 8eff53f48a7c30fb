// The installed program: `cmake --install` into a temporary prefix, then the
// program started from there by a user whose home is empty. Its data is found
// in the prefix, its settings are kept in the user's home, and the installed
// files never change.
#include "FakeStage.h"
#include "ScriptedDialogs.h"

#include "platform/DataPaths.h"
#include "platform/ProfileFile.h"
#include "platform/TextCodec.h"
#include "shell/Machine.h"
#include "shell/Program.h"
#include "shell/Startup.h"
#include "shell/UMain.h"
#include "shell/USet.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace ludora::testing {
namespace {

// Used to build the installed desktop, metainfo and icon paths, so it must match the names the
// install puts in share/.
const QString kAppId = QStringLiteral("org.ludora.Ludora");

// Every file below folder with a digest of its contents.
QMap<QString, QByteArray> Digests(const QString& folder) {
    // Walks every file under folder, hidden ones and subfolders included. Comparing two of these
    // maps catches added, removed or changed files. A file that cannot be opened gets the digest
    // of no data.
    QMap<QString, QByteArray> digests;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QCryptographicHash hash(QCryptographicHash::Sha1);
        if (file.open(QIODevice::ReadOnly))
            hash.addData(&file);
        digests.insert(file.fileName(), hash.result());
    }
    return digests;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    // An unreadable or missing file reads as empty, which the callers' comparisons then reject.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A user of the machine: an empty home, no XDG variables of their own.
void BecomeUser(const QString& home) {
    // This changes the test process's own environment, so InstalledRun built afterwards looks in
    // the new home. Without the XDG variables, settings and data fall back to folders under HOME.
    qputenv("HOME", home.toUtf8());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS"})
        qunsetenv(name);
}

class Installed : public ::testing::Test {
protected:
    // The install runs once for the whole suite into a temporary prefix. A failure is only
    // recorded here, so each test's SetUp reports it together with the captured log.
    static void SetUpTestSuite() {
        prefixDir = new QTemporaryDir;
        prefix = prefixDir->path() + u'/';
        QProcess install;
        install.start(QStringLiteral(LUDORA_CMAKE),
                      {"--install", LUDORA_BUILD_DIR, "--prefix", prefixDir->path()});
        // Counts as installed only if cmake finished within 180 s, did not crash and exited with
        // 0.
        installed = install.waitForFinished(180000) &&
                    install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0;
        if (!installed)
            installLog = install.readAllStandardError() + install.readAllStandardOutput();
    }
    // Deleting the QTemporaryDir removes the whole prefix after the last test.
    static void TearDownTestSuite() {
        delete prefixDir;
        prefixDir = nullptr;
    }
    // home is a fresh temporary folder for every test. HOME is saved so that TearDown can restore
    // it after BecomeUser.
    void SetUp() override {
        ASSERT_TRUE(installed) << installLog.toStdString();
        ASSERT_TRUE(home.isValid());
        savedHome = qgetenv("HOME");
    }
    void TearDown() override { qputenv("HOME", savedHome); }

    static inline QTemporaryDir* prefixDir = nullptr;
    static inline QString prefix;
    static inline bool installed = false;
    static inline QByteArray installLog;
    QTemporaryDir home;
    QByteArray savedHome;
};

// Checks the program, its data, desktop files, icons and documents in the prefix. It also checks
// that the build folder's user files were not copied and that the one-time notice is installed as
// not yet seen.
TEST_F(Installed, PutsTheProgramItsDataAndItsDesktopFilesInThePrefix) {
    const QString share = prefix + "share/";
    for (const QString& file :
         {prefix + "bin/ludora", share + "ludora/Data/DLL/DFS.dll",
          share + "ludora/Data/qml/Ludora/qmldir", share + "ludora/Data/LICENSES.md",
          share + "applications/" + kAppId + ".desktop",
          share + "metainfo/" + kAppId + ".metainfo.xml",
          share + "icons/hicolor/scalable/apps/" + kAppId + ".svg",
          share + "icons/hicolor/48x48/apps/" + kAppId + ".png",
          share + "icons/hicolor/256x256/apps/" + kAppId + ".png", share + "doc/ludora/copyright",
          share + "man/man1/ludora.1.gz", share + "lintian/overrides/ludora"})
        EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
    EXPECT_TRUE(QFileInfo(prefix + "bin/ludora").isExecutable());
    // The build folder's own user files stay behind; the notice starts unseen.
    EXPECT_FALSE(QFileInfo::exists(share + "ludora/Data/self"));
    EXPECT_FALSE(QFileInfo::exists(share + "ludora/Data/.build-cache.json"));
    EXPECT_EQ(ReadAll(share + "ludora/Data/systxt/news.txt").trimmed(), "first");

    // Locating from bin/ must recognise the installed layout and point at share/ludora/.
    const ProgramLocation location = LocateProgramFolder(prefix + "bin/");
    EXPECT_TRUE(location.installed);
    EXPECT_EQ(location.folder, share + "ludora/");
}

// Starts the installed executable as a separate process with an empty home and waits for it to
// mark the notice as seen. The prefix's digests must be unchanged afterwards.
TEST_F(Installed, StartsForAUserWithAnEmptyHomeAndWritesOnlyThere) {
    const auto before = Digests(prefix);
    QProcess ludora;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS"})
        env.remove(name);
    // Offscreen display, software Quick rendering and the dummy SDL audio driver let the program
    // run without a screen or sound device.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    env.insert("SDL_AUDIODRIVER", "dummy");
    ludora.setProcessEnvironment(env);
    ludora.setWorkingDirectory(home.path());
    ludora.start(prefix + "bin/ludora", {});
    ASSERT_TRUE(ludora.waitForStarted(10000));

    // The first menu marks the one-time notice as seen, in the user's folder.
    const QString flag = home.filePath(".local/share/ludora/news.txt");
    QDeadlineTimer deadline(90000);
    // Polls every 100 ms for up to 90 s and stops early if the program exits, so an early crash is
    // not hidden behind the timeout.
    while (!QFile::exists(flag) && ludora.state() == QProcess::Running && !deadline.hasExpired())
        QThread::msleep(100);
    // The state is taken before terminate, because terminate ends the process and would hide
    // whether it was still running.
    const bool running = ludora.state() == QProcess::Running;
    ludora.terminate();
    // kill follows only when terminate was not honoured within 5 s.
    if (!ludora.waitForFinished(5000)) {
        ludora.kill();
        ludora.waitForFinished(5000);
    }
    ASSERT_TRUE(running) << "the installed program ended early:\n"
                         << ludora.readAllStandardError().toStdString();
    ASSERT_TRUE(QFile::exists(flag)) << "no menu within 90 s";
    // The flag file is written in code page 936, so it is decoded before comparing.
    EXPECT_EQ(FromCodePage936(ReadAll(flag)).trimmed(), QStringLiteral("已经有了"));
    EXPECT_EQ(Digests(prefix), before);
}

// The program as app/main.cpp makes it from the installed executable's folder;
// the boxes are scripted and the stages fake, as nothing here is about them.
class InstalledRun {
public:
    // Built inside the test process from the prefix's bin/ folder. Dialogs and stages are
    // replaced, and quit does nothing, so closing the program cannot end the test run. prefix must
    // be set before construction.
    InstalledRun() : machine_(LocateProgramFolder(prefix + "bin/")) {
        Platform platform = machine_.MakePlatform();
        platform.dialogs = &dialogs_;
        platform.stages = &stages_;
        platform.quit = [] {};
        program_ = std::make_unique<Program>(platform);
        program_->frmMain = CreateForm<TfrmMain>(*program_);
    }
    // Windows are closed while the Program still exists, then the Program is destroyed.
    ~InstalledRun() {
        CloseWindows();
        program_.reset();
    }
    Program& program() { return *program_; }

    static inline QString prefix;

private:
    Machine machine_;
    ScriptedDialogs dialogs_;
    FakeStageFactory stages_;
    std::unique_ptr<Program> program_;
};

// Within one home, a first run turns full screen off through the settings dialog, and the change
// must land in the user's Set.ini. A second run must then start without full screen, while the
// prefix stays unchanged.
TEST_F(Installed, ASettingChangedByOneRunIsKeptForTheNextInTheUsersFolder) {
    const auto before = Digests(prefix);
    BecomeUser(home.path());
    InstalledRun::prefix = prefix;
    {
        // The block ends the first run before the settings file is checked.
        InstalledRun run;
        EXPECT_EQ(run.program().ProgramFolder(), prefix + "share/ludora/");
        EXPECT_TRUE(run.program().mode.FullScreenOn);
        Tfrmset dialog(run.program());
        dialog.ShowDialog();
        ASSERT_TRUE(dialog.CheckBox1->isChecked());
        dialog.CheckBox1->setChecked(false);
        dialog.btnnotfullClick();
    }
    const QString settings = home.filePath(".config/ludora/Set.ini");
    ASSERT_TRUE(QFile::exists(settings));
    // The default passed is true, so false can only come from the value stored in the file.
    EXPECT_FALSE(ProfileFile(settings).ReadBool("UserSet", "bFullScreen", true));
    {
        InstalledRun again;
        EXPECT_FALSE(again.program().mode.FullScreenOn);
    }
    EXPECT_EQ(Digests(prefix), before);
}

} // namespace
} // namespace ludora::testing
