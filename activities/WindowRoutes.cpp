/*
 * Keeps the one list of window routes, built from each area's routes, and walks a route's steps by
 * raising commands on windows. A route is a chain of steps from the main menu. The callers use the
 * functions in order: ReachOpener opens the windows on the way, OpenRouteWindow opens the last
 * window, CloseRouteWindow leaves it, and LeaveOpener closes the way back in reverse. Every step
 * is found again through its window function, so no window pointer is kept between calls.
 */
#include "activities/WindowRoutes.h"

#include "platform/stage/Stage.h"
#include "shell/Program.h"
#include "shell/UMain.h"

#include "activities/chinese/ChineseRoutes.h"
#include "activities/creative/CreativeRoutes.h"
#include "activities/english/EnglishRoutes.h"
#include "activities/english/WordsRoutes.h"
#include "activities/maths/MathsRoutes.h"
#include "activities/music/MusicRoutes.h"
#include "activities/pictures/PictureRoutes.h"
#include "activities/puzzles/PuzzleRoutes.h"

namespace ludora {
namespace {

// Finds the window that opens a step. For step 0 this is the main menu; for any other step it is
// the window of the step before. For example, step 2 of a three-step route is opened from
// path[1]'s window.
StageForm* WindowBefore(Program& program, const WindowRoute& route, size_t step) {
    return step == 0 ? static_cast<StageForm*>(program.frmMain)
                     : route.path[step - 1].window(program);
}

// A null window is skipped without raising anything. This happens when a step's window is not
// open.
void Raise(StageForm* window, const char* command) {
    if (window)
        window->DeliverCommand(QString::fromLatin1(command), QString());
}

} // namespace

const std::vector<WindowRoute>& WindowRoutes() {
    // Built on the first call as a function-local static; later calls get the same list without
    // building it again.
    static const std::vector<WindowRoute> routes = [] {
        std::vector<WindowRoute> all;
        // One line per area; the area keeps its own routes beside its windows.
        AddPictureRoutes(all);
        AddChineseRoutes(all);
        AddMathsRoutes(all);
        AddPuzzleRoutes(all);
        AddMusicRoutes(all);
        AddEnglishRoutes(all);
        AddCreativeRoutes(all);
        AddWordsRoutes(all);
        return all;
    }();
    return routes;
}

// Raises every open command except the last. With three steps this opens path[0] from the main
// menu, then path[1] from path[0]'s window.
void ReachOpener(Program& program, const WindowRoute& route) {
    for (size_t step = 0; step + 1 < route.path.size(); ++step)
        Raise(WindowBefore(program, route, step), route.path[step].openCommand);
}

StageForm* OpenRouteWindow(Program& program, const WindowRoute& route) {
    // Expects a non-empty path: the last step is the route's window.
    const size_t last = route.path.size() - 1;
    Raise(WindowBefore(program, route, last), route.path[last].openCommand);
    return route.path[last].window(program);
}

void CloseRouteWindow(Program& program, const WindowRoute& route) {
    Raise(route.path.back().window(program), route.path.back().closeCommand);
}

void LeaveOpener(Program& program, const WindowRoute& route) {
    // Counts down from size − 2 to 0. With three steps it closes path[1] and then path[0], and
    // leaves the last window to CloseRouteWindow.
    for (size_t step = route.path.size() - 1; step-- > 0;)
        Raise(route.path[step].window(program), route.path[step].closeCommand);
}

// Prefers Flashbg when it plays a movie. Otherwise it takes the first direct child Stage that
// plays one. If neither does, it falls back to Flashbg, which may be null.
Stage* ShownStage(StageForm* window) {
    if (!window)
        return nullptr;
    if (window->Flashbg && !window->Flashbg->Movie().isEmpty())
        return window->Flashbg;
    for (Stage* stage : window->findChildren<Stage*>(Qt::FindDirectChildrenOnly)) {
        if (!stage->Movie().isEmpty())
            return stage;
    }
    return window->Flashbg;
}

} // namespace ludora
