#pragma once
// The English corner: the menu of the English activities. Made at start-up,
// opened from the main menu, hidden on close.
#include "shell/StageForm.h"

namespace ludora {

class Tfrmyygj final : public StageForm {
    Q_OBJECT
public:
    explicit Tfrmyygj(Program& program);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
};

} // namespace ludora
