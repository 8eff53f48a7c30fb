#pragma once
// The stage: the movie player that fills a window. Windows load a movie into
// it, pass it string variables, run its frames and answer the commands it
// raises. The program uses QmlStage; tests use FakeStage.
#include <QColor>
#include <QObject>
#include <QString>

class QWidget;

namespace ludora {

class Stage : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Stage() override = default;

    // The "movie" property: loads the file and starts it. A missing or broken
    // movie leaves the stage empty; the error goes to the log only.
    virtual void LoadMovie(const QString& file) = 0;
    virtual QString Movie() const = 0;

    // Variables set before the movie reads them still reach it; GetVariable
    // returns what the movie set ("" for an unknown name).
    virtual void SetVariable(const QString& name, const QString& value) = 0;
    virtual QString GetVariable(const QString& name) const = 0;

    // Runs the actions of a frame (0-based) of a timeline without moving its
    // playhead; target "_root" or a named clip.
    virtual void TCallFrame(const QString& target, int frame) = 0;
    virtual void GotoFrame(int frame) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;

    // The visible control, or null for a stage that draws nothing (tests).
    virtual QWidget* Widget() = 0;
    virtual void SetBackgroundColor(const QColor& color) = 0;
    // A disabled stage takes no mouse or keyboard input.
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetFocus() = 0;

signals:
    // A command raised by the movie: the window's FlashbgFSCommand.
    void FSCommand(const QString& command, const QString& args);
};

// Makes the stages of the windows. parent is the window the stage fills.
class StageFactory {
public:
    virtual ~StageFactory() = default;
    virtual Stage* CreateStage(QWidget* parent) = 0;
};

} // namespace ludora
