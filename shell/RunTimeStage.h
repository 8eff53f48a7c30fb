#pragma once
// The small stages some windows make while they run (a lesson, a character):
// made on the window with the stage conventions, freed after the command that
// replaced them, since that command may have come from the stage itself.
class QObject;
class QWidget;

namespace ludora {

class Stage;
class StageForm;

// A visible stage on `window`, right-click suppressed, its mouse events shown
// to `filter` (the window's event filter) as well.
Stage* CreateRunTimeStage(StageForm& window, QObject* filter);
// Hides the stage at once and frees it once the current event is done.
void FreeRunTimeStage(Stage* stage, QObject* filter);

} // namespace ludora
