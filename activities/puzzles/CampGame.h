#pragma once
// A game of the puzzle camp whose play lives in its movie: leaves the menu
// music alone, and on closing frees itself and brings the camp back.
#include "shell/HubActivity.h"

namespace ludora {

class CampGame : public HubActivity {
public:
    CampGame(Program& program, const QString& caption, QSize designClient, StageForm* camp,
             QString movie)
        : HubActivity(program, caption, designClient, camp, std::move(movie), Music::Keep) {}
};

} // namespace ludora
