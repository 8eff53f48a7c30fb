#include "shell/RunTimeStage.h"

#include "platform/stage/Stage.h"
#include "platform/stage/StageWindowProc.h"
#include "shell/Program.h"
#include "shell/StageForm.h"

#include <QWidget>

namespace ludora {

Stage* CreateRunTimeStage(StageForm& window, QObject* filter) {
    Stage* stage = window.program.stages().CreateStage(&window);
    if (QWidget* widget = stage->Widget()) {
        StageWindowProc::Install(stage);
        widget->setMouseTracking(true);
        widget->installEventFilter(filter);
        widget->show();
    }
    return stage;
}

void FreeRunTimeStage(Stage* stage, QObject* filter) {
    if (!stage)
        return;
    QObject::disconnect(stage, nullptr, filter, nullptr);
    if (QWidget* widget = stage->Widget()) {
        widget->removeEventFilter(filter);
        widget->hide();
        widget->deleteLater();
    }
    stage->deleteLater();
}

} // namespace ludora
