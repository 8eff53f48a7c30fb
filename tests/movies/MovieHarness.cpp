/*
 * Sets up and tears down each movie test. SetUp clears the shared warning list and installs a
 * message handler that collects warnings. It then points the engine at the build folder and
 * creates a host widget with a stage whose FSCommand signal is recorded into commands_. Load sizes
 * and shows the host and loads one movie; Find, Click, VisibleTexts and CheckDoors then walk the
 * item tree under Root. TearDown destroys the stage and host, processes events briefly, restores
 * the earlier handler and fails the test if any warning was collected. The handler state and the
 * warning list are file-level globals, and the warning list is guarded by a mutex.
 */
#include "tests/movies/MovieHarness.h"

#include "MovieItems.h"

#include "platform/stage/MovieEngine.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QTest>

#include <functional>

namespace ludora::testing {
namespace {

// Guards g_warnings. Collect may append from whichever thread logs, while the test thread clears
// or copies the list.
QMutex g_mutex;
QStringList g_warnings;
// The handler that was active before Collect. Collect forwards every message to it so normal
// output still appears, and TearDown reinstalls it.
QtMessageHandler g_previous = nullptr;

// Messages of the platform itself, not of a movie.
bool Irrelevant(const QString& message) {
    return message.startsWith(QLatin1String("QStandardPaths:")) ||
           message.contains(QLatin1String("propagateSizeHints"));
}

void Collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Debug and info messages never count. Warnings, criticals and fatals count unless Irrelevant
    // matches them, and forwarding happens after the lock is released.
    if (type != QtDebugMsg && type != QtInfoMsg && !Irrelevant(message)) {
        QMutexLocker lock(&g_mutex);
        g_warnings.append(message);
    }
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

QString BuildProgramFolder() {
    // The trailing slash lets callers append a relative path directly, e.g. + "Data/DLL/SYS1.Dll".
    return QDir(QStringLiteral(LUDORA_BUILD_DIR)).absolutePath() + u'/';
}

void MovieTest::SetUp() {
    {
        QMutexLocker lock(&g_mutex);
        // Otherwise warnings left over from an earlier test would fail this one in TearDown.
        g_warnings.clear();
    }
    // The handler is installed before the stage exists, so warnings logged while the stage and
    // movie are built are caught too.
    g_previous = qInstallMessageHandler(Collect);
    // This runs in every SetUp, so a folder set by an earlier test does not carry over.
    MovieEngine::Configure(BuildProgramFolder(), nullptr);
    host_ = std::make_unique<QWidget>();
    stage_ = std::make_unique<QmlStage>(host_.get());
    QObject::connect(stage_.get(), &Stage::FSCommand,
                     [this](const QString& word, const QString& args) {
                         // An empty args string adds nothing, so "btnexit" stays "btnexit", while
                         // a press with args "0" becomes "str_read 0".
                         commands_.append(args.isEmpty() ? word : word + u' ' + args);
                     });
}

void MovieTest::TearDown() {
    // Let pending deletions and animations finish while messages are watched.
    stage_.reset();
    host_.reset();
    Wait(20);
    // The handler is restored only after the wait, so anything logged during teardown is still
    // collected.
    qInstallMessageHandler(g_previous);
    g_previous = nullptr;
    const QStringList warnings = Warnings();
    // Each collected message is printed on its own line in the failure.
    EXPECT_TRUE(warnings.isEmpty()) << "the movie logged:\n" << warnings.join(u'\n').toStdString();
}

bool MovieTest::Load(const QString& relative, QSize size) {
    const QString file = BuildProgramFolder() + relative;
    // A missing file becomes a test failure instead of reaching the stage. Returning false lets
    // the caller stop with ASSERT_TRUE.
    if (!QFileInfo(file).isFile()) {
        ADD_FAILURE() << "not generated: " << file.toStdString();
        return false;
    }
    host_->resize(size);
    // The stage widget covers the host exactly, so item positions match the requested size.
    stage_->Widget()->setGeometry(0, 0, size.width(), size.height());
    host_->show();
    stage_->LoadMovie(file);
    // A null root after LoadMovie is the only sign here that loading failed.
    if (!Root()) {
        ADD_FAILURE() << "did not load: " << file.toStdString();
        return false;
    }
    Wait(30);
    return true;
}

QQuickItem* MovieTest::Find(const QString& objectName) const {
    return FindItem(Root(), objectName);
}

void MovieTest::Click(const QString& objectName) {
    QQuickItem* item = Find(objectName);
    // ASSERT_ inside a void helper only leaves Click; the calling test goes on after the recorded
    // failure.
    ASSERT_NE(item, nullptr) << "no element " << objectName.toStdString();
    ASSERT_TRUE(item->isVisible()) << objectName.toStdString() << " is hidden";
    ClickItem(stage_->Widget(), item);
}

void MovieTest::CheckDoors(const QList<QPair<const char*, const char*>>& doors) {
    for (const auto& [word, label] : doors) {
        SCOPED_TRACE(word);
        QQuickItem* door = Find(QLatin1String(word));
        ASSERT_NE(door, nullptr);
        EXPECT_EQ(AccessibleName(door), QString::fromUtf8(label));
        EXPECT_TRUE(ShowsText(QString::fromUtf8(label)));
        Click(QLatin1String(word));
        EXPECT_EQ(TakeCommands(), QStringList{QLatin1String(word)});
    }
}

QString MovieTest::AccessibleName(QQuickItem* item) {
    // A null item, or an item without an accessibility interface, yields an empty string, which
    // the tests treat as unnamed.
    QAccessibleInterface* accessible = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

QStringList MovieTest::VisibleTexts() const {
    QStringList texts;
    WalkItems(Root(), [&](QQuickItem* item) {
        // Only visible items whose class inherits QQuickText count, and their text is read through
        // the property system.
        if (item->isVisible() && item->inherits("QQuickText"))
            texts.append(item->property("text").toString());
    });
    return texts;
}

QStringList MovieTest::TakeCommands() {
    QStringList taken;
    // The swap hands back everything collected and leaves commands_ empty in one step.
    taken.swap(commands_);
    return taken;
}

bool MovieTest::WaitForCommand(int timeoutMs) {
    // Events are processed while waiting, so the movie's timers keep running. The result is false
    // if no command arrives within timeoutMs.
    return QTest::qWaitFor([this] { return !commands_.isEmpty(); }, timeoutMs);
}

void MovieTest::Wait(int ms) {
    // qWait processes events for the given time instead of blocking, so animations and queued
    // signals run.
    QTest::qWait(ms);
}

QStringList MovieTest::Warnings() const {
    QMutexLocker lock(&g_mutex);
    return g_warnings;
}

} // namespace ludora::testing
