#include "platform/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace ludora {

// The library keeps one configuration for the process and builds it once even
// when two threads ask together, so Qt's own later call finds it ready.
FontWarmUp::FontWarmUp() : reader_([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() {
    if (reader_.joinable())
        reader_.join();
}

FontListWarmUp::FontListWarmUp() : reader_([] { QFontDatabase::families(); }) {}

FontListWarmUp::~FontListWarmUp() {
    if (reader_.joinable())
        reader_.join();
}

} // namespace ludora
