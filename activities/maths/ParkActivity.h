#pragma once
// An activity of the mathematics park: plays its movie with the menu music
// paused, and on closing frees itself and brings the park back.
#include "shell/HubActivity.h"

namespace ludora {

class ParkActivity : public HubActivity {
public:
    ParkActivity(Program& program, const QString& caption, QSize designClient, StageForm* park,
                 QString movie)
        : HubActivity(program, caption, designClient, park, std::move(movie), Music::Pause) {}
};

} // namespace ludora
