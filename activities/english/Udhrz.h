#pragma once
// Matching seats: the English corner's game of putting each word on its
// picture. The game is the movie's; the window keeps the words the child put
// on a wrong picture for the wrong-word book and brings the corner back.
#include "activities/english/WrongWordTally.h"
#include "shell/HubActivity.h"

namespace ludora {

class Tfrmdhrz final : public HubActivity {
    Q_OBJECT
public:
    Tfrmdhrz(Program& program, StageForm* corner);

    // The words put on a wrong picture; they go with the window, and so does
    // its stage: nothing outside the window keeps either.
    WrongWordTally CuoCi;

protected:
    void FormShow() override;
    void Stopping() override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;

private:
    void KeepBookCurrent();

    bool showedBook_ = false;
};

} // namespace ludora
