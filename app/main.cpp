// Ludora: the program's entry. Everything else lives in the library.
#include "activities/Areas.h"
#include "platform/DataPaths.h"
#include "shell/Fonts.h"
#include "shell/Machine.h"
#include "shell/Program.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QQuickWindow>

#include <cstdio>

namespace {

// Without a display Qt would abort; say what is missing instead.
bool DisplayAvailable() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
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

    ludora::Machine machine(ludora::LocateProgramFolder(ludora::ExecutableFolder()));
    ludora::Program program(machine.MakePlatform());
    ludora::RegisterAreas(program);
    ludora::StartProgram(program);
    const int result = app.exec();
    ludora::CloseWindows();
    return result;
}
