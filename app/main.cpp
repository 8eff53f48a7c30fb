// Ludora: the program's entry. Everything else lives in the library.
#include "platform/Clock.h"
#include "platform/DataPaths.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/stage/MovieEngine.h"
#include "platform/stage/QmlStage.h"
#include "shell/Fonts.h"
#include "shell/Program.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QQuickWindow>
#include <QScreen>

#include <cstdio>

namespace {

// Without a display Qt would abort; say what is missing instead.
bool DisplayAvailable() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

ludora::ScreenInfo PrimaryScreen() {
    ludora::ScreenInfo info;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        info.width = screen->geometry().width();
        info.height = screen->geometry().height();
        info.workArea = screen->availableGeometry();
    }
    return info;
}

} // namespace

int main(int argc, char** argv) {
    if (!DisplayAvailable()) {
        std::fprintf(stderr, "Ludora needs a graphical display, and none was found.\n"
                             "Start it from a desktop session, or under a virtual display:\n"
                             "  xvfb-run -s '-screen 0 1280x800x24' ludora\n");
        return 1;
    }
    // Movies are flat 2-D drawings: the software scene graph draws them
    // everywhere, also on machines without working OpenGL.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ludora::InstallFontSubstitutes();

    const QString folder = ludora::ExecutableFolder();
    std::unique_ptr<ludora::AudioLibrary> audio = ludora::AudioLibrary::CreateDefault();
    ludora::MovieEngine::Configure(folder, audio.get());
    ludora::ProgramRandom().Randomize();

    ludora::QtDialogs dialogs;
    ludora::QmlStageFactory stages;
    ludora::Platform platform;
    platform.programFolder = folder;
    platform.dialogs = &dialogs;
    platform.audio = audio.get();
    platform.stages = &stages;
    platform.random = &ludora::ProgramRandom();
    platform.screen = PrimaryScreen;
    platform.quit = [] { QCoreApplication::quit(); };

    ludora::Program program(platform);
    ludora::StartProgram(program);
    return app.exec();
}
