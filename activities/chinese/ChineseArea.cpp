/*
 * Registers the Chinese area. The corner, story and classic windows are made once through
 * lasting-window entries and kept on Program. The corner command opens the kept corner, while the
 * knowledge classroom is made fresh each time its command arrives.
 */
#include "activities/chinese/ChineseArea.h"

#include "activities/chinese/UYwtd.h"
#include "activities/chinese/UZsdkt.h"
#include "activities/chinese/Udzg.h"
#include "activities/chinese/Uszj.h"
#include "shell/AreaTable.h"
#include "shell/Program.h"

namespace ludora {

void RegisterChineseArea(AreaTable& areas) {
    // Each lasting entry stores its window on Program, where the menu command and the routes look
    // it up.
    areas.AddLastingWindow(55, [](Program& p) { p.frmywtd = CreateForm<Tfrmywtd>(p); });
    areas.AddLastingWindow(55, [](Program& p) { p.frmdzg = CreateForm<Tfrmdzg>(p); });
    areas.AddLastingWindow(55, [](Program& p) { p.frmszj = CreateForm<Tfrmszj>(p); });
    // Does nothing if the corner was not made.
    areas.AddMenuCommand(QStringLiteral("btnYWTD"), [](Program& p, StageForm& menu) {
        if (p.frmywtd)
            menu.OpenWindow(p.frmywtd);
    });
    areas.AddMenuCommand(QStringLiteral("btnZSDKT"), [](Program& p, StageForm& menu) {
        // A new classroom is made on each command; Opener is set to the menu that raised the
        // command.
        auto* window = CreateForm<Tfrmzsdkt>(p);
        window->Opener = &menu;
        menu.OpenWindow(window);
    });
}

} // namespace ludora
