// Every stage window opened and closed again and again through the commands a
// child's clicks raise, on the real program (real stages, movies, Data/, sound
// output).
//
//   ludora-window-bench [cycles [name]]  (default 200; needs a display)
//
// With a name, only the windows whose route name contains it are cycled.
//
// Prints for each window: the median time from the opening command to the
// window's first painted frame, and the resident memory before the first
// opening, after the first cycle and after the last.
#include "activities/Areas.h"
#include "activities/WindowRoutes.h"
#include "platform/stage/Stage.h"
#include "shell/Fonts.h"
#include "shell/Machine.h"
#include "shell/Program.h"
#include "shell/StageForm.h"
#include "shell/Startup.h"

#include "bench/Measure.h"
#include "bench/ProgramFolder.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QQuickWindow>

#include <cstdio>
#include <functional>

using namespace ludora;
using namespace ludora::bench;

namespace {

// Runs the event loop (deferred deletes included) for ms, or until done().
void Spin(int ms, const std::function<bool()>& done = {}) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired() && !(done && done())) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// One opening and closing; the milliseconds to the first painted frame (-1
// when the window did not open or paint).
double Cycle(Program& program, const WindowRoute& route, FirstPaint& paint) {
    const double start = MsSinceProcessStart();
    const QPointer<StageForm> window = OpenRouteWindow(program, route);
    Stage* stage = ShownStage(window);
    if (!stage)
        return -1;
    paint.Arm(stage->Widget());
    Spin(2000, [&] { return paint.Seen(); });
    const double ms = paint.Seen() ? paint.At() - start : -1;
    paint.Arm(nullptr);
    // A child looks at least this long before leaving.
    Spin(30);
    CloseRouteWindow(program, route);
    Spin(40);
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    const int cycles = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutes();

    Machine machine(ProgramLocation{BuiltProgramFolder(), false});
    Program program(machine.MakePlatform());
    RegisterAreas(program);
    if (!StartProgram(program))
        return 1;
    Spin(1500);

    FirstPaint paint;
    std::printf("%-18s %10s %10s %12s %12s %10s\n", "window", "open (ms)", "RSS before",
                "after first", "after last", "growth");
    for (const WindowRoute& route : WindowRoutes()) {
        if (!QString::fromUtf8(route.name).contains(only))
            continue;
        ReachOpener(program, route);
        Spin(200);
        const double before = ResidentMb();
        QList<double> times;
        times << Cycle(program, route, paint);
        const double afterFirst = ResidentMb();
        for (int i = 1; i < cycles; ++i)
            times << Cycle(program, route, paint);
        Spin(200);
        const double afterLast = ResidentMb();
        const bool failed = times.contains(-1);
        std::printf("%-18s %10.1f %9.1f MB %9.1f MB %9.1f MB %+7.1f MB%s\n", route.name,
                    Median(times), before, afterFirst, afterLast, afterLast - afterFirst,
                    failed ? "  (some openings did not paint)" : "");
        std::fflush(stdout);
        LeaveOpener(program, route);
        Spin(200);
    }
    CloseWindows();
    return 0;
}
