#pragma once

namespace ludora {

class AreaTable;

// The mathematics park: its whole-run window and the main menu's "btnSXLY".
void RegisterMathsArea(AreaTable& areas);

} // namespace ludora
