/*
 * Declares the function that adds the creative area's window routes.
 */
#pragma once
#include "activities/WindowRoutes.h"

namespace ludora {

void AddCreativeRoutes(std::vector<WindowRoute>& routes);

} // namespace ludora
