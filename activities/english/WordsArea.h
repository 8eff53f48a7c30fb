#pragma once
namespace ludora {

class AreaTable;

// The comprehensive exercise and the English word activities.
void RegisterWordsArea(AreaTable& areas);

} // namespace ludora
