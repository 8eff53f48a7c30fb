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
    }
    // The stage frees its view or keeps it for the next stage: freeing the
    // view apart from it would lose the pictures its scene still holds.
    stage->deleteLater();
}

} // namespace ludora
