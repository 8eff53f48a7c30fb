#include "activities/WindowRoutes.h"

#include "content/UMulu.h"
#include "shell/Program.h"
#include "shell/UMain.h"

#include "activities/pictures/UKTRW.h"
#include "activities/pictures/UKtrwAll.h"
#include "activities/pictures/U_PubForm.h"
#include "activities/pictures/Uktrw_lianxi.h"

namespace ludora {
namespace {

StageForm* PictureHub(Program& p) {
    return p.frmKtrw;
}
StageForm* PictureLesson(Program& p) {
    return p.frmktrwall;
}
StageForm* PicturePractice(Program& p) {
    return p.frmktrw_lianxi;
}
StageForm* GuessingGame(Program& p) {
    return p.frm_PubForm;
}
StageForm* Catalogue(Program& p) {
    return p.frmmulu;
}

const WindowStep kHub{PictureHub, "btnKTRW", "btnExit"};
const WindowStep kAnimals{PictureLesson, "btnDW", "btnexit"};

StageForm* WindowBefore(Program& program, const WindowRoute& route, size_t step) {
    return step == 0 ? static_cast<StageForm*>(program.frmMain)
                     : route.path[step - 1].window(program);
}

void Raise(StageForm* window, const char* command) {
    if (window)
        window->DeliverCommand(QString::fromLatin1(command), QString());
}

} // namespace

const std::vector<WindowRoute>& WindowRoutes() {
    static const std::vector<WindowRoute> routes = {
        {"picture hub", {kHub}, false},
        {"picture lesson", {kHub, kAnimals}, false},
        {"picture practice", {kHub, kAnimals, {PicturePractice, "btnpractice", "btnexit"}}, false},
        {"guessing game", {kHub, {GuessingGame, "btncyc", "btnexit"}}, true},
        {"catalogue", {kHub, kAnimals, {Catalogue, "btnmulu", "btnexit"}}, true},
    };
    return routes;
}

void ReachOpener(Program& program, const WindowRoute& route) {
    for (size_t step = 0; step + 1 < route.path.size(); ++step)
        Raise(WindowBefore(program, route, step), route.path[step].openCommand);
}

StageForm* OpenRouteWindow(Program& program, const WindowRoute& route) {
    const size_t last = route.path.size() - 1;
    Raise(WindowBefore(program, route, last), route.path[last].openCommand);
    return route.path[last].window(program);
}

void CloseRouteWindow(Program& program, const WindowRoute& route) {
    Raise(route.path.back().window(program), route.path.back().closeCommand);
}

void LeaveOpener(Program& program, const WindowRoute& route) {
    for (size_t step = route.path.size() - 1; step-- > 0;)
        Raise(route.path[step].window(program), route.path[step].closeCommand);
}

} // namespace ludora
