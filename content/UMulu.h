#pragma once
// The catalogue: the whole content list of a lesson window as a browsable
// picture index over a dimmed backdrop. Picking an entry makes the owning
// window jump to it.
#include "shell/StageForm.h"

#include <QPointer>

#include <functional>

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

// A window that shows the list `list` takes the entries picked for it: `take`
// gets the picked index and says whether it used it. Registering again replaces.
void RegisterCatalogueOwner(Program& program, const QString& list, QObject* window,
                            std::function<bool(int)> take);

// Hands a picked entry to the window that owns the list `name`. False when
// no window owns it or that window is gone.
bool SteerCatalogueOwner(Program& program, const QString& name, int index);

} // namespace ludora
