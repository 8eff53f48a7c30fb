/*
 * Declares how the picture area's routes are added to the route list.
 */
#pragma once
#include "activities/WindowRoutes.h"

namespace ludora {

void AddPictureRoutes(std::vector<WindowRoute>& routes);

} // namespace ludora
