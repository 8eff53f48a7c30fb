// Ludora: the program's entry. Everything else lives in the library.
#include "activities/Areas.h"
#include "platform/DataPaths.h"
#include "platform/FontWarmUp.h"
#include "shell/Fonts.h"
#include "shell/Machine.h"
#include "shell/Program.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QQuickWindow>

#include <cstdio>
#include <vector>

namespace {

const char kFallback[] = "offscreen";

// The platforms Qt would try, with a last one that always starts. Qt ends a
// program whose platform cannot start with an abort; landing on the fallback
// instead tells us that no display could be opened.
QByteArray PlatformsToTry() {
    QByteArray wanted = qgetenv("QT_QPA_PLATFORM");
    if (wanted.isEmpty())
        wanted = qgetenv("XDG_SESSION_TYPE") == "wayland" ? "wayland;xcb" : "xcb";
    if (wanted.split(';').contains(kFallback))
        return wanted;
    return wanted + ';' + kFallback;
}

bool WantedFallback() {
    return qgetenv("QT_QPA_PLATFORM").split(';').contains(kFallback);
}

void ReportNoDisplay() {
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    QByteArray which;
    if (!display.isEmpty())
        which = " (DISPLAY=" + display + ")";
    else if (!wayland.isEmpty())
        which = " (WAYLAND_DISPLAY=" + wayland + ")";
    std::fprintf(stderr,
                 "Ludora needs a graphical display, and no display could be opened%s.\n"
                 "Start it from a desktop session, or under a virtual display:\n"
                 "  xvfb-run -s '-screen 0 1280x800x24' ludora\n",
                 which.constData());
}

} // namespace

int main(int argc, char** argv) {
    const ludora::FontWarmUp fonts = ludora::FontWarmUp::Configuration();
    // Movies are flat 2-D drawings: the software scene graph draws them
    // everywhere, also on machines without working OpenGL.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    // The platform list goes in as an argument, not the environment, so that
    // programs started from here (the browser) do not inherit it.
    QByteArray platforms = PlatformsToTry();
    std::vector<char*> args(argv, argv + argc);
    char platformOption[] = "-platform";
    args.push_back(platformOption);
    args.push_back(platforms.data());
    args.push_back(nullptr);
    int count = argc + 2;

    // Qt's own lines about the display it could not open are hidden: the
    // plain report below says it once.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.xcb=false\nqt.qpa.plugin=false"));
    QApplication app(count, args.data());
    QLoggingCategory::setFilterRules(QString());
    if (QGuiApplication::platformName() == QLatin1String(kFallback) && !WantedFallback()) {
        ReportNoDisplay();
        return 1;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    ludora::InstallFontSubstitutes();
    const ludora::FontWarmUp fontList = ludora::FontWarmUp::FontList();

    ludora::Machine machine(ludora::LocateProgramFolder(ludora::ExecutableFolder()));
    ludora::Program program(machine.MakePlatform());
    ludora::RegisterAreas(program);
    if (!ludora::StartProgram(program))
        return 1;
    const int result = app.exec();
    ludora::CloseWindows();
    return result;
}
