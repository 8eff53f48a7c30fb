#pragma once
// The real services of this machine, as the program (and its benchmark) use
// them: sound output, message boxes, QML stages, the primary screen.
#include "platform/DataPaths.h"
#include "platform/Dialogs.h"
#include "platform/audio/AudioLibrary.h"
#include "platform/stage/QmlStage.h"
#include "shell/Program.h"

#include <memory>

namespace ludora {

class Machine {
public:
    // Opens the sound output, points the movie engine at the program folder
    // and decides where this user's files are kept.
    explicit Machine(const ProgramLocation& location);
    Platform MakePlatform();
    AudioLibrary& Audio() const { return *audio_; }

private:
    QString programFolder_;
    UserFolders user_;
    std::unique_ptr<AudioLibrary> audio_;
    QtDialogs dialogs_;
    QmlStageFactory stages_;
};

// The primary screen's size and work area.
ScreenInfo PrimaryScreen();

} // namespace ludora
