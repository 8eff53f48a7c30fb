/*
 * Program keeps the Platform it is given and builds the shared Sounds from its audio library and
 * program folder. Its accessors fall back where a service is absent: a default ScreenInfo,
 * SystemClock(), or no quit at all. Data paths resolve against the program folder, and user files
 * go through UserFolders.
 */
#include "shell/Program.h"

#include "platform/Clock.h"
#include "platform/DataPaths.h"
#include "platform/ProfileFile.h"
#include "shell/USound.h"

namespace ludora {

// platform_ is declared before sounds_, so it is moved in first and Sounds is built from the moved
// copy. audio must not be null here, since it is dereferenced.
Program::Program(Platform platform)
    : platform_(std::move(platform)),
      sounds_(std::make_unique<Sounds>(*platform_.audio, platform_.programFolder)) {
    if (platform_.user.settings.isEmpty())
        platform_.user = ProgramFolderUserFolders(platform_.programFolder);
}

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

QString Program::UserFile(UserFileKind kind, const QString& name) const {
    return platform_.user.File(kind, name);
}

bool Program::PrepareUserFolder(UserFileKind kind) const {
    // Data/ of a build folder is made by the build, never by the program.
    return !platform_.user.perUser || MakeUserFolder(platform_.user.Folder(kind));
}

std::unique_ptr<ProfileFile> Program::OpenSettings() const {
    const UserFolders& user = platform_.user;
    if (!user.perUser)
        return std::make_unique<ProfileFile>(user.SettingsFile());
    return std::make_unique<ProfileFile>(user.SettingsFile(), user.programSettingsFile);
}

} // namespace ludora
