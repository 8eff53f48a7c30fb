#pragma once
// The puzzle camp: the hub of the puzzles and brain games. Lives for the whole
// run; the games it makes bring it back when they close, and the one teaser
// window (made at start-up) is shown with either of its two contents.
#include "shell/StageForm.h"

#include <QPointer>

namespace ludora {

class Tfrmjzw;

class Tfrmyzxly final : public StageForm {
    Q_OBJECT
public:
    explicit Tfrmyzxly(Program& program);

    // The teaser and riddle window, set by the area when both are made.
    QPointer<Tfrmjzw> frmjzw;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    // Shows the window and leaves the screen only when it really came up, so
    // the child is never left looking at nothing.
    void OpenGame(StageForm* game);
};

} // namespace ludora
