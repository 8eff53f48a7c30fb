/*
 * Declares the hook that appends the English corner's routes.
 */
#pragma once
#include "activities/WindowRoutes.h"

namespace ludora {

void AddEnglishRoutes(std::vector<WindowRoute>& routes);

} // namespace ludora
