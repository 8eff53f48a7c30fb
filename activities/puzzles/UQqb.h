#pragma once
// The tangram: seven pieces laid into a silhouette, figure after figure. The
// whole game is the movie's; the window hosts it.
#include "activities/puzzles/CampGame.h"

namespace ludora {

class Tfrmqqb final : public CampGame {
    Q_OBJECT
public:
    // `camp` is brought back when this window closes.
    Tfrmqqb(Program& program, StageForm* camp);

protected:
    void FlashbgFSCommand(const QString& command, const QString& args) override;
};

} // namespace ludora
