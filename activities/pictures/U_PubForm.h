#pragma once
// The guess-the-picture window: hosts a self-contained guessing game movie,
// cheers when the movie asks for the next game, closes on request.
#include "platform/audio/AudioLibrary.h"
#include "shell/StageForm.h"

namespace ludora {

class Tfrm_PubForm final : public StageForm {
    Q_OBJECT
public:
    explicit Tfrm_PubForm(Program& program);
    ~Tfrm_PubForm() override;

    HSTREAM GuessSound = 0; // the cheering sound, this window's own handle

protected:
    void FormCreate() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
};

} // namespace ludora
