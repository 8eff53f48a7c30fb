#pragma once

namespace ludora {

class AreaTable;

// The music carousel, opened from the main menu with the Chinese songs.
void RegisterMusicArea(AreaTable& areas);

} // namespace ludora
