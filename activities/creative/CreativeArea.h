#pragma once

namespace ludora {

class AreaTable;

// The creative corner and the photo stickers: their whole-run windows and the
// main menu's "btnWSQQS" and "btnDTT".
void RegisterCreativeArea(AreaTable& areas);

} // namespace ludora
