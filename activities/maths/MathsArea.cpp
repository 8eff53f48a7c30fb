#include "activities/maths/MathsArea.h"

#include "activities/maths/USxly.h"
#include "shell/AreaTable.h"
#include "shell/Program.h"

#include <QPointer>

#include <memory>

namespace ludora {

void RegisterMathsArea(AreaTable& areas) {
    // The park of this program, shared by the two registrations only.
    auto park = std::make_shared<QPointer<Tfrmsxly>>();
    areas.AddLastingWindow(70, [park](Program& p) { *park = CreateForm<Tfrmsxly>(p); });
    areas.AddMenuCommand(QStringLiteral("btnSXLY"), [park](Program&, StageForm& menu) {
        if (*park)
            menu.OpenWindow(*park);
    });
}

} // namespace ludora
