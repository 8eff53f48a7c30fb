#pragma once
// The memory game: cards turned two at a time, levels of growing size. The
// play is the movie's; the window adds the spoken instructions and the sounds.
#include "activities/puzzles/CampGame.h"

namespace ludora {

class Tfrmjyl final : public CampGame {
    Q_OBJECT
public:
    // `camp` is brought back when this window closes.
    Tfrmjyl(Program& program, StageForm* camp);

protected:
    void FormShow() override;
    void Stopping() override;
    void FlashbgFSCommand(const QString& command, const QString& args) override;
};

} // namespace ludora
