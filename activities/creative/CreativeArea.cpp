/*
 * Registers the creative corner and photo stickers windows, and the menu commands that open them.
 * Each window is held in a shared QPointer that the creation callback fills and the menu command
 * reads. A command that arrives before creation, or after the window is destroyed, therefore does
 * nothing.
 */
#include "activities/creative/CreativeArea.h"

#include "activities/creative/UDTT.h"
#include "activities/creative/Uwsqqs.h"
#include "shell/AreaTable.h"
#include "shell/Program.h"

#include <QPointer>

#include <memory>

namespace ludora {

void RegisterCreativeArea(AreaTable& areas) {
    auto corner = std::make_shared<QPointer<Tfrmwsqqs>>();
    areas.AddLastingWindow(86, [corner](Program& p) { *corner = CreateForm<Tfrmwsqqs>(p); });
    areas.AddMenuCommand(QStringLiteral("btnWSQQS"), [corner](Program&, StageForm& menu) {
        if (*corner)
            menu.OpenWindow(*corner);
    });
    auto stickers = std::make_shared<QPointer<Tfrmdtt>>();
    areas.AddLastingWindow(86, [stickers](Program& p) { *stickers = CreateForm<Tfrmdtt>(p); });
    areas.AddMenuCommand(QStringLiteral("btnDTT"), [stickers](Program&, StageForm& menu) {
        if (*stickers)
            menu.OpenWindow(*stickers);
    });
}

} // namespace ludora
