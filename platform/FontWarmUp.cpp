#include "platform/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace ludora {

FontWarmUp::FontWarmUp(void (*work)()) : reader_(work) {}

FontWarmUp::~FontWarmUp() {
    if (reader_.joinable())
        reader_.join();
}

// The library keeps one configuration for the process and builds it once even
// when two threads ask together, so Qt's own later call finds it ready.
FontWarmUp FontWarmUp::Configuration() {
    return FontWarmUp([] { FcInit(); });
}

FontWarmUp FontWarmUp::FontList() {
    return FontWarmUp([] { QFontDatabase::families(); });
}

} // namespace ludora
