#pragma once
// The one QML engine every stage shares. It imports the movie kit from
// Data/qml and reads local files only. The native services movies use
// (module "LudoraNative") are registered by the content layer.
#include <QString>
#include <QUrl>

class QQmlEngine;

namespace ludora {

class AudioLibrary;

class MovieEngine {
public:
    // Creates the engine on first use. programFolder ends with '/'.
    static QQmlEngine& Engine();
    // Frees the engine at the end of the run, once every stage is gone (what
    // waits for a deferred delete is freed first). Engine() makes a new one.
    static void Release();
    // Frees the pictures no movie shows any more (the scene keeps them cached).
    static void ReleaseUnusedPictures();
    // Where movies find the kit and their data; set once at start-up (and by tests).
    static void Configure(const QString& programFolder, AudioLibrary* audio);
    static const QString& ProgramFolder();
    // Device pixels per movie unit on the largest stage this screen shows (the
    // full-screen one): pictures drawn at this scale are sharp on every stage
    // and no bigger than that stage needs.
    static double PictureScale();
    static AudioLibrary* Audio();
    // Starts loading and compiling a movie on the engine's loader thread, in
    // the order asked, so that a stage that makes it later finds it ready (or
    // waits only for the rest). A missing or broken file is reported by the
    // stage that makes it, not here.
    static void Preload(const QString& file);
    // The address a movie file is loaded by: the preload and the stage must
    // ask for the same one to share the loader's work.
    static QUrl MovieUrl(const QString& file);
};

} // namespace ludora
