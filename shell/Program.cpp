#include "shell/Program.h"

#include "platform/Clock.h"
#include "platform/DataPaths.h"
#include "platform/ProfileFile.h"
#include "shell/USound.h"

namespace ludora {

Program::Program(Platform platform)
    : platform_(std::move(platform)),
      sounds_(std::make_unique<Sounds>(*platform_.audio, platform_.programFolder)) {}

Program::~Program() = default;

ScreenInfo Program::Screen() const {
    return platform_.screen ? platform_.screen() : ScreenInfo{};
}

const Clock& Program::clock() const {
    return platform_.clock ? *platform_.clock : SystemClock();
}

void Program::Quit() const {
    if (platform_.quit)
        platform_.quit();
}

QString Program::DataFile(const QString& relative) const {
    return ResolvePath(platform_.programFolder, relative);
}

} // namespace ludora
