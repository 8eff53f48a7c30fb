// The real program started where no display can be opened: a plain report and
// a normal exit, never the toolkit's abort.
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// A display number nothing listens on.
QByteArray AbsentDisplay() {
    // X servers listen on /tmp/.X11-unix/X<n>, so the first number from 77 without such a socket
    // is taken. If every number up to 199 exists, :199 is returned anyway.
    for (int number = 77; number < 200; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            return ":" + QByteArray::number(number);
    }
    return ":199";
}

struct DisplayCase {
    const char* name;
    bool setDisplay;       // DISPLAY names a display that is not there
    const char* qpa;       // QT_QPA_PLATFORM, nullptr: unset
    const char* mentioned; // what the report names
};

class NoDisplayTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(NoDisplayTest, SaysPlainlyThatNoDisplayCouldBeOpened) {
    const DisplayCase& c = GetParam();
    const QByteArray display = AbsentDisplay();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Every variable that could point the program at a real display is removed, so the host's own
    // session does not decide the outcome.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    if (c.setDisplay)
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    if (c.qpa)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(c.qpa));
    // The dummy SDL audio driver keeps sound start-up from depending on a device.
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(LUDORA_BUILD_DIR "/ludora"), {});
    ASSERT_TRUE(program.waitForStarted(10000));
    ASSERT_TRUE(program.waitForFinished(60000)) << "the program did not end";
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());

    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << err.toStdString();
    // A normal exit with code 1 separates a deliberate report from the toolkit's abort, which ends
    // by a signal.
    EXPECT_EQ(program.exitCode(), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("no display could be opened"))) << err.toStdString();
    // The fragment matches "Reinstalling" in either case, a phrase from the toolkit's own failure
    // text.
    EXPECT_FALSE(err.contains(QStringLiteral("einstalling"))) << err.toStdString();
    EXPECT_FALSE(err.contains(QStringLiteral("qt.qpa"))) << err.toStdString();
    // $DISPLAY becomes the chosen display, for example DISPLAY=:77 when :77 was free.
    const QString mentioned =
        QString::fromLatin1(c.mentioned)
            .replace(QStringLiteral("$DISPLAY"), QString::fromLatin1(display));
    EXPECT_TRUE(err.contains(mentioned)) << err.toStdString();
}

// The third case sets no DISPLAY at all, so the report is expected to suggest xvfb-run.
INSTANTIATE_TEST_SUITE_P(
    Environments, NoDisplayTest,
    ::testing::Values(DisplayCase{"DisplaySetButAbsent", true, nullptr, "DISPLAY=$DISPLAY"},
                      DisplayCase{"X11AskedForButAbsent", true, "xcb", "DISPLAY=$DISPLAY"},
                      DisplayCase{"NoDisplayAtAll", false, nullptr, "xvfb-run"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
