#pragma once
// What assistive tools are told about the parts of a movie: Qt Quick's own
// description, with two corrections. A part's rectangle is the one drawn on
// screen, through the stage's letter-box scale (Qt 6.4 gives the unscaled
// size), and a part that takes no input says it is disabled.
#include <QRect>

class QQuickItem;

namespace ludora {

// Installs the description for the items of every stage. Called by the
// stage; safe to call again.
void InstallStageAccessibility();

// The item's rectangle as drawn, in global screen coordinates; empty when it
// is not shown.
QRect DrawnScreenRect(const QQuickItem* item);

} // namespace ludora
