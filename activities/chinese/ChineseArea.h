#pragma once

namespace ludora {

class AreaTable;

// The Chinese corner (made at start-up) and the knowledge classroom.
void RegisterChineseArea(AreaTable& areas);

} // namespace ludora
