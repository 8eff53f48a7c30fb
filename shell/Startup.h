#pragma once
// The start-up sequence: splash, main window, the windows that live for the
// whole run (advancing the progress bar), then the main window.
namespace ludora {

class Program;

// Creates and shows everything; the caller then runs the event loop.
void StartProgram(Program& program);

} // namespace ludora
