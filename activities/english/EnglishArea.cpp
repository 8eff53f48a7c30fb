#include "activities/english/EnglishArea.h"

#include "activities/english/UYygj.h"
#include "shell/AreaTable.h"
#include "shell/Program.h"

#include <QPointer>

#include <memory>

namespace ludora {

void RegisterEnglishArea(AreaTable& areas) {
    // The corner of this program, shared by the two registrations only.
    auto corner = std::make_shared<QPointer<Tfrmyygj>>();
    areas.AddLastingWindow(55, [corner](Program& p) { *corner = CreateForm<Tfrmyygj>(p); });
    areas.AddMenuCommand(QStringLiteral("btnYYGJ"), [corner](Program&, StageForm& menu) {
        if (*corner)
            menu.OpenWindow(*corner);
    });
}

} // namespace ludora
