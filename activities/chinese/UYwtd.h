#pragma once
// The Chinese corner: the menu of the Chinese activities. Made at start-up,
// opened from the main menu, hidden on close.
#include "shell/StageForm.h"

namespace ludora {

class Tfrmywtd final : public StageForm {
    Q_OBJECT
public:
    explicit Tfrmywtd(Program& program);

    // Shows a child made for this opening; the corner leaves the screen only
    // when the child is really up.
    void OpenChild(StageForm* child);

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    void OpenPictureTopic(const QString& list);
};

} // namespace ludora
