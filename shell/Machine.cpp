#include "shell/Machine.h"

#include "content/MovieServices.h"
#include "platform/Random.h"
#include "platform/stage/MovieEngine.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace ludora {

Machine::Machine(const ProgramLocation& location)
    : programFolder_(location.folder),
      user_(ChooseUserFolders(MachineUserEnvironment(location.folder, location.installed))),
      audio_(AudioLibrary::CreateDefault()) {
    RegisterMovieServices();
    MovieEngine::Configure(programFolder_, audio_.get());
    ProgramRandom().Randomize();
}

Platform Machine::MakePlatform() {
    Platform platform;
    platform.programFolder = programFolder_;
    platform.user = user_;
    platform.dialogs = &dialogs_;
    platform.audio = audio_.get();
    platform.stages = &stages_;
    platform.random = &ProgramRandom();
    platform.screen = PrimaryScreen;
    // exit(), not quit(): quit() first asks every window to close, and windows
    // answer a close request with their own close (hide), which cancels it.
    platform.quit = [] { QCoreApplication::exit(0); };
    return platform;
}

ScreenInfo PrimaryScreen() {
    ScreenInfo info;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        info.width = screen->geometry().width();
        info.height = screen->geometry().height();
        info.workArea = screen->availableGeometry();
    }
    return info;
}

} // namespace ludora
