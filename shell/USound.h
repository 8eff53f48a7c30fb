#pragma once
// The program's sound handles: the one shared effect stream, the looping menu
// music, and the free-create-play discipline that windows with a handle of
// their own follow too. Every failure is swallowed: a missing or broken sound
// file plays nothing and the activity goes on.
#include "platform/audio/AudioLibrary.h"

#include <QString>

namespace ludora {

class Sounds {
public:
    // programFolder ends with '/'. The library must outlive this object.
    Sounds(AudioLibrary& audio, QString programFolder);
    ~Sounds();
    Sounds(const Sounds&) = delete;
    Sounds& operator=(const Sounds&) = delete;

    // Read by the windows (for example the position of the effect being heard).
    HSTREAM EffectStream = 0;
    HSTREAM BackgroundMusic = 0;

    // Plays DATA\Sound\<folder>\<name>.mp3 (DATA\Sound\<name>.mp3 when folder
    // is empty) on EffectStream, cutting off the previous effect.
    void PlayEffect(const QString& name, const QString& folder);
    // The same for a path a window builds itself: relative to the program
    // folder, or absolute; either separator, any case. Returns the new handle
    // (0 when the file could not be played).
    HSTREAM PlayFileOnEffect(const QString& relativeOrAbsolutePath);
    void StopEffect();

    // Replaces BackgroundMusic by the file (relative to the program folder),
    // looping.
    void StartBackgroundMusic(const QString& relativePath);
    // Stops the music and keeps its position.
    void PauseBackgroundMusic();
    // Plays the music on from where it was stopped.
    void ResumeBackgroundMusic();

    // Frees `handle`, creates a stream from `path` (absolute, either separator,
    // any case), stores it in `handle` (0 on failure) and plays it.
    static HSTREAM Replace(AudioLibrary& audio, HSTREAM& handle, const QString& path);

    // A data path under the program folder (or an absolute path), resolved
    // case-insensitively.
    QString FilePath(const QString& relativeOrAbsolutePath) const;

    AudioLibrary& Audio() const { return audio_; }

private:
    AudioLibrary& audio_;
    QString programFolder_;
};

} // namespace ludora
