#pragma once
// Happy letters: the letter lessons movie and the way to the two letter
// exercises. Made by the English corner for each visit; brings it back on close.
#include "shell/StageForm.h"

#include <QPointer>

namespace ludora {

class Tfrmkxxzm final : public StageForm {
    Q_OBJECT
public:
    Tfrmkxxzm(Program& program, StageForm* corner);

    QPointer<StageForm> Corner;

    // What an exercise does when it closes: the menu comes back with its
    // lesson view on frame 0, and the menu music stays off.
    void ExerciseClosed();

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
};

} // namespace ludora
