#pragma once
// The mathematics park: the hub of the number activities. Lives for the whole
// run; each activity it opens is made fresh and brings the park back on close.
#include "shell/StageForm.h"

namespace ludora {

class Tfrmsxly final : public StageForm {
    Q_OBJECT
public:
    explicit Tfrmsxly(Program& program);

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
};

} // namespace ludora
