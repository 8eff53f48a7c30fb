/*
 * Opens a shared library with dlopen, resolves symbols with dlsym and keeps the first failure
 * message.
 */
#include "platform/audio/LateLibrary.h"

#include <dlfcn.h>

namespace ludora {

LateLibrary::LateLibrary(const char* fileName) : handle_(dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr)
        problem_ = QString::fromLocal8Bit(dlerror());
}

void* LateLibrary::Address(const char* name) {
    if (handle_ == nullptr)
        return nullptr;
    void* address = dlsym(handle_, name);
    // Only the first missing symbol is recorded, and never over an open failure.
    if (address == nullptr && problem_.isEmpty())
        problem_ = QStringLiteral("%1 is missing").arg(QLatin1String(name));
    return address;
}

} // namespace ludora
