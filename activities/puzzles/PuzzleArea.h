#pragma once

namespace ludora {

class AreaTable;

// The puzzle camp: its whole-run windows and the main menu's "btnYZXLY".
void RegisterPuzzleArea(AreaTable& areas);

} // namespace ludora
