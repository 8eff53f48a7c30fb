// Start-up and idle figures of the real program: the same start-up code, the
// real stages, movies, Data/ and sound output as the ludora executable.
//
//   ludora-bench [idle seconds]      (needs a display; scripts/bench.sh runs it under Xvfb)
//
// Prints: time from process start to the main menu's first painted frame,
// resident memory after start, and CPU use while idle at the menu with the
// music playing (not measured with 0 idle seconds).
#include "activities/Areas.h"
#include "platform/FontWarmUp.h"
#include "platform/stage/Stage.h"
#include "shell/Fonts.h"
#include "shell/Machine.h"
#include "shell/Program.h"
#include "shell/Startup.h"
#include "shell/UMain.h"
#include "shell/USound.h"

#include "bench/Measure.h"
#include "bench/ProgramFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

using namespace ludora::bench;

int main(int argc, char** argv) {
    const ludora::FontWarmUp fonts = ludora::FontWarmUp::Configuration();
    const int idleSeconds = argc > 1 ? std::atoi(argv[1]) : 10;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ludora::InstallFontSubstitutes();
    const ludora::FontWarmUp fontList = ludora::FontWarmUp::FontList();

    ludora::Machine machine(ludora::ProgramLocation{BuiltProgramFolder(), false});
    ludora::AudioLibrary* audio = &machine.Audio();
    ludora::Program program(machine.MakePlatform());
    ludora::RegisterAreas(program);

    FirstPaint firstPaint;
    ludora::Tfrmsplash* splash = ludora::ShowSplash(program);
    ludora::CreateWindows(program, *splash);
    // The main window's stage control is the one that paints the menu.
    firstPaint.Arm(program.frmMain->Flashbg->Widget());
    program.frmMain->Flashbg->Widget()->update();

    QTimer::singleShot(2000, [&] {
        const double rss = ResidentMb();
        const bool music = audio->ChannelIsPlaying(program.sounds().BackgroundMusic);
        const double cpu0 = CpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QTimer::singleShot(idleSeconds * 1000, [&, rss, music, cpu0, wall] {
            const double cpu = (CpuSeconds() - cpu0) / (wall.elapsed() / 1000.0) * 100.0;
            std::printf("start to first painted menu frame: %.0f ms\n", firstPaint.At());
            std::printf("resident memory after start:       %.1f MB\n", rss);
            if (idleSeconds > 0)
                std::printf("CPU idle at the menu (%d s, music %s): %.2f %% of one core\n",
                            idleSeconds, music ? "playing" : "NOT playing", cpu);
            QCoreApplication::exit(0);
        });
    });
    const int result = app.exec();
    ludora::CloseWindows();
    return result;
}
