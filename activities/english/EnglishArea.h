#pragma once

namespace ludora {

class AreaTable;

// The English corner: its whole-run window and the main menu's "btnYYGJ".
void RegisterEnglishArea(AreaTable& areas);

} // namespace ludora
