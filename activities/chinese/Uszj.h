#pragma once
// The Three Character Classic: one movie that turns its own pages, on a stage
// made afresh for every showing so that the classic starts from its first page.
#include "shell/StageForm.h"

#include <QPointer>

namespace ludora {

class Tfrmszj final : public StageForm {
    Q_OBJECT
public:
    explicit Tfrmszj(Program& program);

    // The stage of this showing; none while the window is hidden.
    Stage* ClassicStage() const { return stage_; }

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<Stage> stage_;
};

} // namespace ludora
