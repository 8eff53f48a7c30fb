#pragma once
// A game of the puzzle camp whose play lives in its movie: made on demand,
// leaves the menu music alone, and on closing frees itself and brings the
// camp back.
#include "shell/StageForm.h"

#include <QPointer>

namespace ludora {

class CampGame : public StageForm {
    Q_OBJECT
public:
    CampGame(Program& program, const QString& caption, QSize designClient, StageForm* camp,
             QString movie);

    QPointer<StageForm> Camp;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    // What the window stops when it closes (its sound, its timers).
    virtual void Stopping() {}

private:
    QString movie_;
};

} // namespace ludora
