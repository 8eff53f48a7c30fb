#pragma once
namespace ludora {
// The design's faces ("微软雅黑", "宋体") map to the installed CJK families.
void InstallFontSubstitutes();
} // namespace ludora
