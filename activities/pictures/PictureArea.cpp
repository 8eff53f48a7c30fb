/*
 * Registers the picture windows and the menu command that opens the hub. Each of the four
 * AddLastingWindow calls creates one window and stores it in its Program field.
 */
#include "activities/pictures/PictureArea.h"

#include "activities/pictures/UKTRW.h"
#include "activities/pictures/UKtrwAll.h"
#include "activities/pictures/U_PubForm.h"
#include "activities/pictures/Uktrw_lianxi.h"
#include "shell/AreaTable.h"
#include "shell/Program.h"

namespace ludora {

void RegisterPictureArea(AreaTable& areas) {
    areas.AddLastingWindow(50, [](Program& p) { p.frmKtrw = CreateForm<TfrmKtrw>(p); });
    areas.AddLastingWindow(70,
                           [](Program& p) { p.frmktrw_lianxi = CreateForm<Tfrmktrw_lianxi>(p); });
    areas.AddLastingWindow(75, [](Program& p) { p.frmktrwall = CreateForm<Tfrmktrwall>(p); });
    areas.AddLastingWindow(83, [](Program& p) { p.frm_PubForm = CreateForm<Tfrm_PubForm>(p); });
    areas.AddMenuCommand(QStringLiteral("btnKTRW"), [](Program& p, StageForm& menu) {
        // btnKTRW opens the stored hub and does nothing while that field is null.
        if (p.frmKtrw)
            menu.OpenWindow(p.frmKtrw);
    });
}

} // namespace ludora
