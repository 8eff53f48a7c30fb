#pragma once
// Pairs: the English corner's memory game of words and their pictures. The
// game is the movie's; the window tells it where the sets are and brings the
// corner back.
#include "shell/HubActivity.h"

namespace ludora {

class Tfrmddp final : public HubActivity {
    Q_OBJECT
public:
    Tfrmddp(Program& program, StageForm* corner);

protected:
    void FormShow() override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
};

} // namespace ludora
