#include "shell/Startup.h"

#include "content/U_Info.h"
#include "platform/stage/MovieEngine.h"
#include "shell/Program.h"
#include "shell/UMain.h"
#include "shell/USet.h"
#include "shell/USplash.h"

#include "activities/pictures/UKTRW.h"
#include "activities/pictures/UKtrwAll.h"
#include "activities/pictures/U_PubForm.h"
#include "activities/pictures/Uktrw_lianxi.h"

#include <QApplication>
#include <QPointer>

#include <functional>
#include <vector>

namespace ludora {
namespace {

struct Step {
    int progress;
    std::vector<std::function<void(Program&)>> create;
};

// The windows that live for the whole run, in the order they are made. An area
// adds its windows to its step when it is built.
const std::vector<Step>& Steps() {
    static const std::vector<Step> steps = {
        {50, {[](Program& p) { p.frmKtrw = CreateForm<TfrmKtrw>(p); }}},
        {55, {}},
        {60, {}},
        {65, {}},
        {70, {[](Program& p) { p.frmktrw_lianxi = CreateForm<Tfrmktrw_lianxi>(p); }}},
        {75, {[](Program& p) { p.frmktrwall = CreateForm<Tfrmktrwall>(p); }}},
        {80, {}},
        {83, {[](Program& p) { p.frm_PubForm = CreateForm<Tfrm_PubForm>(p); }}},
        {86, {}},
        {90, {}},
        {95, {[](Program& p) { p.frmset = new Tfrmset(p); }}},
        {100, {[](Program& p) { p.frminfo = new Tfrminfo(p); }}},
    };
    return steps;
}

} // namespace

Tfrmsplash* ShowSplash(Program& program) {
    auto* splash = CreateForm<Tfrmsplash>(program);
    program.frmsplash = splash;
    splash->SetProgress(10);
    splash->Show();
    // Let the splash draw its first frame before the long synchronous steps;
    // no window that could react to input or timers exists yet.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    splash->repaint();
    return splash;
}

void CreateWindows(Program& program, Tfrmsplash& splash) {
    QApplication::setApplicationName(QStringLiteral("Ludora"));
    splash.SetProgress(20);

    program.frmMain = CreateForm<TfrmMain>(program);
    splash.SetProgress(45);

    for (const Step& step : Steps()) {
        for (const auto& create : step.create)
            create(program);
        splash.SetProgress(step.progress);
    }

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

void StartProgram(Program& program) {
    CreateWindows(program, *ShowSplash(program));
}

} // namespace ludora
