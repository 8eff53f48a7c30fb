/*
 * Registers a lasting window, whose creator is registered with 90 and stores a Tfrmcuoci in
 * frmcuoci, and the btnzhlx command that opens Tfrmzhlx over the menu.
 */
#include "activities/english/WordsArea.h"

#include "activities/english/UCuoci.h"
#include "activities/english/UZHLX.h"
#include "shell/AreaTable.h"
#include "shell/Program.h"

namespace ludora {

void RegisterWordsArea(AreaTable& areas) {
    areas.AddLastingWindow(90, [](Program& p) { p.frmcuoci = new Tfrmcuoci(p); });
    areas.AddMenuCommand(QStringLiteral("btnzhlx"), [](Program& p, StageForm& menu) {
        menu.OpenWindow(CreateForm<Tfrmzhlx>(p, &menu, QStringLiteral("百科")));
    });
}

} // namespace ludora
