#pragma once
// The letter exercise chooser: the keyboard game, the listening game, or back
// to happy letters. Made for each visit; once an exercise is up it is done
// and frees itself, since the exercise brings happy letters back.
#include "shell/StageForm.h"

#include <QPointer>

namespace ludora {

class Tfrmkxxzm;

class TfrmABCChoise final : public StageForm {
    Q_OBJECT
public:
    TfrmABCChoise(Program& program, Tfrmkxxzm* menu);

    QPointer<Tfrmkxxzm> Menu;

    void btn_keyboardClick();
    void btn_listenClick();
    void btn_closeClick();
    void tim_formTimer() override;

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
};

} // namespace ludora
