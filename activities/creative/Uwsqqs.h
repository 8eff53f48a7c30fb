#pragma once
// The creative corner: doors to the doodle, the handcraft steps and four craft
// lists played by the story list window. Lives for the whole run; the menu
// music keeps playing here.
#include "shell/StageForm.h"

namespace ludora {

class Tfrmwsqqs final : public StageForm {
    Q_OBJECT
public:
    explicit Tfrmwsqqs(Program& program);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
};

} // namespace ludora
