#pragma once
// An activity of the mathematics park: made on demand, plays its movie with
// the menu music paused, and on closing frees itself and brings the park back.
#include "shell/StageForm.h"

#include <QPointer>

namespace ludora {

class ParkActivity : public StageForm {
    Q_OBJECT
public:
    ParkActivity(Program& program, const QString& caption, QSize designClient, StageForm* park,
                 QString movie);

    QPointer<StageForm> Park;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    // What the window stops when it closes (its timers, its sound).
    virtual void Stopping() {}

private:
    QString movie_;
};

} // namespace ludora
