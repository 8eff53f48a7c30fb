#pragma once
// The start-up sequence: splash, main window, the windows that live for the
// whole run (advancing the progress bar), then the main window.
namespace ludora {

class Program;
class Tfrmsplash;

// Creates and shows everything; the caller then runs the event loop. When
// Data/ cannot carry the program, says so in a box and returns false instead.
bool StartProgram(Program& program);

// The two halves: the splash at 10, then every window up to 100, the main
// window shown and the splash closed.
Tfrmsplash* ShowSplash(Program& program);
void CreateWindows(Program& program, Tfrmsplash& splash);

// Frees every window while the program they refer to still exists, then the
// movie engine they shared.
void CloseWindows();

} // namespace ludora
