#pragma once
// The photo stickers: the child's portrait card and the profile the main menu
// shows (name, age, hobby, portrait, three own pictures). Lives for the whole
// run; the movie is loaded anew at every showing.
#include "shell/StageForm.h"

namespace ludora {

class Tfrmdtt final : public StageForm {
    Q_OBJECT
public:
    explicit Tfrmdtt(Program& program);

    static const QString kTitle; // the picture dialog's title

    QString PendingPortrait; // picked in the movie, not yet saved

    // Picks own picture k (1 to 3) with the picture dialog.
    void PickOwnPicture(int k);
    // Saves "name$age$hobby" and the pending portrait; false when nothing was
    // written. The menu shows what the program now holds either way.
    bool SaveProfile(const QString& args);

protected:
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    void TakePortrait(const QString& args);
    void RefreshMenu();
};

} // namespace ludora
