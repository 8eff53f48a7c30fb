/*
 * Declares how the music carousel's route is added to the route list.
 */
#pragma once
#include "activities/WindowRoutes.h"

namespace ludora {

void AddMusicRoutes(std::vector<WindowRoute>& routes);

} // namespace ludora
