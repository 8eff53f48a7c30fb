#pragma once
namespace ludora {

class AreaTable;

// The picture hub, its learning window, practice and guessing game.
void RegisterPictureArea(AreaTable& areas);

} // namespace ludora
