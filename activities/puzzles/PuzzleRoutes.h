/*
 * Declares the function that appends the puzzle camp's window routes.
 */
#pragma once
#include "activities/WindowRoutes.h"

namespace ludora {

void AddPuzzleRoutes(std::vector<WindowRoute>& routes);

} // namespace ludora
