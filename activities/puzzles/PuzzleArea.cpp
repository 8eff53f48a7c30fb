/*
 * Registers the puzzle camp. A lasting window entry creates the camp and its brain teaser window,
 * and the main menu's "btnYZXLY" opens the camp.
 */
#include "activities/puzzles/PuzzleArea.h"

#include "activities/puzzles/UJzw.h"
#include "activities/puzzles/UYzxly.h"
#include "shell/AreaTable.h"
#include "shell/Program.h"

#include <QPointer>

#include <memory>

namespace ludora {

void RegisterPuzzleArea(AreaTable& areas) {
    // The camp of this program, shared by the two registrations only.
    auto camp = std::make_shared<QPointer<Tfrmyzxly>>();
    areas.AddLastingWindow(70, [camp](Program& p) {
        *camp = CreateForm<Tfrmyzxly>(p);
        (*camp)->frmjzw = CreateForm<Tfrmjzw>(p, *camp);
    });
    areas.AddMenuCommand(QStringLiteral("btnYZXLY"), [camp](Program&, StageForm& menu) {
        // The QPointer clears itself when the camp is destroyed, so the command then does nothing.
        if (*camp)
            menu.OpenWindow(*camp);
    });
}

} // namespace ludora
