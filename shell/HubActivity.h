#pragma once
// A window a hub makes on demand for one activity movie: on closing it frees
// itself and brings the hub back. Whether the menu music pauses meanwhile is
// the area's choice.
#include "shell/StageForm.h"

#include <QPointer>

namespace ludora {

class HubActivity : public StageForm {
    Q_OBJECT
public:
    enum class Music { Pause, Keep };

    HubActivity(Program& program, const QString& caption, QSize designClient, StageForm* hub,
                QString movie, Music music);

    QPointer<StageForm> Hub;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    // What the window stops when it closes (its timers, its sound).
    virtual void Stopping() {}

private:
    QString movie_;
    Music music_;
};

} // namespace ludora
