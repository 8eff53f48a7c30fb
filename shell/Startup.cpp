#include "shell/Startup.h"

#include "content/U_Info.h"
#include "platform/Dialogs.h"
#include "platform/stage/MovieEngine.h"
#include "shell/DataCheck.h"
#include "shell/Program.h"
#include "shell/UMain.h"
#include "shell/USet.h"
#include "shell/USplash.h"

#include <QApplication>
#include <QPointer>

namespace ludora {
namespace {

// The progress the bar shows after each start-up step; the areas' windows that
// live for the whole run are made at the step they registered for.
constexpr int kSteps[] = {50, 55, 60, 65, 70, 75, 80, 83, 86, 90};

} // namespace

Tfrmsplash* ShowSplash(Program& program) {
    auto* splash = CreateForm<Tfrmsplash>(program);
    program.frmsplash = splash;
    // Movies load and compile on the engine's own thread, one after another:
    // the splash's, then the home screen's, while this one shows the splash.
    MovieEngine::Preload(program.DataFile(Tfrmsplash::kMovie));
    MovieEngine::Preload(program.DataFile(TfrmMain::kMovie));
    splash->SetProgress(10);
    splash->Show();
    // Let the splash draw its first frame before the long synchronous steps;
    // no window that could react to input or timers exists yet. A display
    // that has not shown the window yet gets it painted all the same; a
    // second paint would only wait for the display again.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!splash->Painted())
        splash->repaint();
    return splash;
}

void CreateWindows(Program& program, Tfrmsplash& splash) {
    QApplication::setApplicationName(QStringLiteral("Ludora"));
    splash.SetProgress(20);

    program.frmMain = CreateForm<TfrmMain>(program);
    splash.SetProgress(45);

    for (const int progress : kSteps) {
        program.areas.CreateLastingWindows(progress, program);
        splash.SetProgress(progress);
    }
    program.frmset = new Tfrmset(program);
    splash.SetProgress(95);
    program.frminfo = new Tfrminfo(program);
    splash.SetProgress(100);

    program.frmMain->Show();
    splash.Close();
    // Nothing shows the splash again: give its window and stage memory back.
    splash.deleteLater();
}

void CloseWindows() {
    // Freeing one window may free another (a box it owns): hold them weakly.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
    MovieEngine::Release();
}

bool StartProgram(Program& program) {
    const QString problem = DataProblem(program.ProgramFolder());
    if (!problem.isEmpty()) {
        program.dialogs().ShowMessage(nullptr, MessageKind::Error, QStringLiteral("Ludora"),
                                      problem);
        return false;
    }
    CreateWindows(program, *ShowSplash(program));
    return true;
}

} // namespace ludora
