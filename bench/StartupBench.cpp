// Start-up and idle figures of the real program: the same start-up code, the
// real stages, movies, Data/ and sound output as the ludora executable.
//
//   ludora-bench [idle seconds]      (needs a display; scripts/bench.sh runs it under Xvfb)
//
// Prints: time from process start to the main menu's first painted frame,
// resident memory after start, and CPU use while idle at the menu with the
// music playing.
#include "activities/Areas.h"
#include "platform/DataPaths.h"
#include "platform/stage/Stage.h"
#include "shell/Fonts.h"
#include "shell/Machine.h"
#include "shell/Program.h"
#include "shell/Startup.h"
#include "shell/UMain.h"
#include "shell/USound.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Milliseconds since this process started (from the kernel's own record).
double MsSinceProcessStart() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = stat.readAll();
    const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22 overall
    const double up = uptime.readAll().split(' ').value(0).toDouble();
    return (up - startTicks / sysconf(_SC_CLK_TCK)) * 1000.0;
}

double ResidentMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

// Notes the first paint of a widget after it was shown.
class FirstPaint : public QObject {
public:
    double at = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && at < 0)
            at = MsSinceProcessStart();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv) {
    const int idleSeconds = argc > 1 ? std::atoi(argv[1]) : 10;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ludora::InstallFontSubstitutes();

    // The program folder of the ludora executable (the build folder).
    QString folder = ludora::ExecutableFolder();
    if (!QFile::exists(folder + QStringLiteral("Data")))
        folder = QDir(folder + QStringLiteral("..")).canonicalPath() + QLatin1Char('/');

    ludora::Machine machine(ludora::ProgramLocation{folder, false});
    ludora::AudioLibrary* audio = &machine.Audio();
    ludora::Program program(machine.MakePlatform());
    ludora::RegisterAreas(program);

    FirstPaint firstPaint;
    ludora::Tfrmsplash* splash = ludora::ShowSplash(program);
    ludora::CreateWindows(program, *splash);
    // The main window's stage control is the one that paints the menu.
    if (QWidget* stageWidget = program.frmMain->Flashbg->Widget())
        stageWidget->installEventFilter(&firstPaint);
    program.frmMain->Flashbg->Widget()->update();

    QTimer::singleShot(2000, [&] {
        const double rss = ResidentMb();
        const bool music = audio->ChannelIsPlaying(program.sounds().BackgroundMusic);
        const double cpu0 = CpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QTimer::singleShot(idleSeconds * 1000, [&, rss, music, cpu0, wall] {
            const double cpu = (CpuSeconds() - cpu0) / (wall.elapsed() / 1000.0) * 100.0;
            std::printf("start to first painted menu frame: %.0f ms\n", firstPaint.at);
            std::printf("resident memory after start:       %.1f MB\n", rss);
            std::printf("CPU idle at the menu (%d s, music %s): %.2f %% of one core\n", idleSeconds,
                        music ? "playing" : "NOT playing", cpu);
            QCoreApplication::exit(0);
        });
    });
    const int result = app.exec();
    ludora::CloseWindows();
    return result;
}
