/*
 * Declares how the Chinese area adds its routes to the shared route list.
 */
#pragma once
#include "activities/WindowRoutes.h"

namespace ludora {

void AddChineseRoutes(std::vector<WindowRoute>& routes);

} // namespace ludora
