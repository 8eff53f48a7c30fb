/*
 * Appends the music carousel route: one window, opened by btnMusic, left by btnexit.
 */
#include "activities/music/MusicRoutes.h"

#include "activities/music/UYYZZL.h"

namespace ludora {

void AddMusicRoutes(std::vector<WindowRoute>& routes) {
    routes.push_back({"music carousel", {{LiveWindow<Tfrmyyzzl>, "btnMusic", "btnexit"}}, true});
}

} // namespace ludora
