#pragma once
// Every stage window a child can reach, with the commands that reach it from
// the main menu and the command that leaves it: the one list the lifecycle
// check and the window-cycle benchmark walk. Each area lists its own routes
// (activities/<area>/…Routes.cpp) and adds one line to WindowRoutes().
#include <QApplication>
#include <QString>

#include <vector>

namespace ludora {

class Program;
class Stage;
class StageForm;

struct WindowStep {
    // The window this step opens, once it exists.
    StageForm* (*window)(Program& program);
    // Raised on the previous step's window (the main menu for the first step).
    const char* openCommand;
    // Raised on this step's window to leave it.
    const char* closeCommand;
};

struct WindowRoute {
    const char* name;
    std::vector<WindowStep> path; // from the main menu; the last step is the window
    // Made on demand: every opening makes a new window and closing frees it.
    bool onDemand;
};

const std::vector<WindowRoute>& WindowRoutes();

// The visible window of class T: the routes' lookup for windows that
// Program keeps no pointer to (those made on demand, or kept by their area).
template <class T> StageForm* LiveWindow(Program&) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<T*>(widget);
        if (window && window->Visible())
            return window;
    }
    return nullptr;
}

// Opens the windows on the way to the route's window (not the window itself).
void ReachOpener(Program& program, const WindowRoute& route);
// Raises the opening command on the opener; returns the window it opened.
StageForm* OpenRouteWindow(Program& program, const WindowRoute& route);
// Raises the leaving command on the route's window.
void CloseRouteWindow(Program& program, const WindowRoute& route);
// Leaves the windows on the way, back to the main menu.
void LeaveOpener(Program& program, const WindowRoute& route);
// The stage that plays a window's movie: its Flashbg, or, when that plays
// none, the stage the window made for this showing.
Stage* ShownStage(StageForm* window);

} // namespace ludora
