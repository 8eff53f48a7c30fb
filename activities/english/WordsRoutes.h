/*
 * Declares the appender of the word activities' window routes.
 */
#pragma once
#include "activities/WindowRoutes.h"

namespace ludora {

void AddWordsRoutes(std::vector<WindowRoute>& routes);

} // namespace ludora
