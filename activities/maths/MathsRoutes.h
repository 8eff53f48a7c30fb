/*
 * Declares the appender of the mathematics park's window routes.
 */
#pragma once
#include "activities/WindowRoutes.h"

namespace ludora {

void AddMathsRoutes(std::vector<WindowRoute>& routes);

} // namespace ludora
