#pragma once
// The catalogue: the whole content list of a lesson window as a browsable
// picture index over a dimmed backdrop. Picking an entry makes the owning
// window jump to it.
#include "shell/StageForm.h"

#include <QPointer>

namespace ludora {

class Tfrmbg;

class Tfrmmulu final : public StageForm {
    Q_OBJECT
public:
    Tfrmmulu(Program& program, Tfrmbg* backdrop);

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    QPointer<Tfrmbg> backdrop_;
};

// The catalogue request of a lesson window: backdrop, then the catalogue of the
// list `name`. hint "看图认物" takes the pictures from Data/picture/ktrw/.
void RequestCatalogue(StageForm& requester, const QString& name, const QString& hint);

// Hands a picked entry to the window that owns the list `name`. False when
// that window is not there.
bool SteerCatalogueOwner(Program& program, const QString& name, int index);

} // namespace ludora
