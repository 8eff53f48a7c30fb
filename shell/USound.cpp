/*
 * Owns the effect stream and the menu-music stream, resolving each sound path under the program
 * folder before handing it to the audio library. Every play frees the stream held in the handle
 * first, then creates and starts a new one. At most one effect and one music stream are alive at
 * once.
 */
#include "shell/USound.h"

#include "platform/DataPaths.h"

#include <QDir>

namespace ludora {
namespace {

HSTREAM Create(AudioLibrary& audio, const QString& path) {
    return audio.StreamCreateFile(false, path, 0, 0, kUnicode);
}

// Freeing first stops the old sound even when the new file fails and the handle ends up as 0.
HSTREAM FreeCreatePlay(AudioLibrary& audio, HSTREAM& handle, const QString& resolvedPath) {
    audio.StreamFree(handle);
    handle = Create(audio, resolvedPath);
    audio.ChannelPlay(handle, false);
    return handle;
}

} // namespace

Sounds::Sounds(AudioLibrary& audio, QString programFolder)
    : audio_(audio), programFolder_(std::move(programFolder)) {}

Sounds::~Sounds() {
    audio_.StreamFree(EffectStream);
    audio_.StreamFree(BackgroundMusic);
}

QString Sounds::FilePath(const QString& relativeOrAbsolutePath) const {
    QString path = relativeOrAbsolutePath;
    // A backslash path such as DATA\Sound\x.mp3 becomes DATA/Sound/x.mp3 before the absolute check
    // and the resolution.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(path))
        return ResolveAbsolute(path);
    return ResolvePath(programFolder_, path);
}

void Sounds::PlayEffect(const QString& name, const QString& folder) {
    // For name "ok" and folder "menu" this builds DATA\Sound\menu\ok.mp3.
    QString relative = QStringLiteral("DATA\\Sound\\");
    if (!folder.isEmpty())
        relative += folder + QLatin1Char('\\');
    relative += name + QStringLiteral(".mp3");
    PlayFileOnEffect(relative);
}

HSTREAM Sounds::PlayFileOnEffect(const QString& relativeOrAbsolutePath) {
    return FreeCreatePlay(audio_, EffectStream, FilePath(relativeOrAbsolutePath));
}

void Sounds::StopEffect() {
    audio_.ChannelStop(EffectStream);
}

void Sounds::StartBackgroundMusic(const QString& relativePath) {
    audio_.StreamFree(BackgroundMusic);
    BackgroundMusic = Create(audio_, FilePath(relativePath));
    audio_.ChannelFlags(BackgroundMusic, kSampleLoop, kSampleLoop);
    audio_.ChannelPlay(BackgroundMusic, false);
}

void Sounds::PauseBackgroundMusic() {
    audio_.ChannelStop(BackgroundMusic);
}

void Sounds::ResumeBackgroundMusic() {
    audio_.ChannelPlay(BackgroundMusic, false);
}

HSTREAM Sounds::Replace(AudioLibrary& audio, HSTREAM& handle, const QString& path) {
    return FreeCreatePlay(audio, handle, ResolveAbsolute(path));
}

} // namespace ludora
