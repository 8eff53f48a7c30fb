#pragma once
// The stage as a QQuickWidget on the shared engine. The movie (a QML document
// under whatever name) is created into a letter-boxing frame; host calls map to
// the movie kit's Movie root (see moviekit/Ludora/Movie.qml).
#include "platform/stage/Stage.h"

#include <QHash>
#include <QPointer>
#include <QQuickItem>

#include <optional>

class QQmlComponent;
class QQmlContext;

namespace ludora {

class StageView;

class QmlStage final : public Stage {
    Q_OBJECT
public:
    explicit QmlStage(QWidget* parent);
    ~QmlStage() override;

    void LoadMovie(const QString& file) override;
    QString Movie() const override { return movie_; }
    void SetVariable(const QString& name, const QString& value) override;
    QString GetVariable(const QString& name) const override;
    void TCallFrame(const QString& target, int frame) override;
    void GotoFrame(int frame) override;
    void Play() override;
    void Stop() override;
    bool IsPlaying() const override;
    QWidget* Widget() override;
    void SetBackgroundColor(const QColor& color) override;
    void SetEnabled(bool enabled) override;
    void SetFocus() override;

    // The movie's root object (null when the stage is empty), for tests.
    QQuickItem* MovieRoot() const {
        MakeMovie();
        return root_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnMovieCommand(const QString& command, const QString& args);

private:
    // Makes the loaded movie if it is still waiting to be made.
    void MakeMovie() const;
    void CreateMovie(const QString& file);
    enum class Deletion { Now, Later };
    void Unload(Deletion when);
    bool Invoke(const char* method, const QVariant& a = {}, const QVariant& b = {},
                QVariant* result = nullptr) const;

    QPointer<StageView> view_;
    QPointer<QQuickItem> root_;
    QQmlContext* context_ = nullptr;
    QString movie_;
    bool pending_ = false; // movie_ is loaded but not made yet
    bool painted_ = false; // the made movie's first frame reached the view
    // Play or Stop asked of a movie not made yet: applied when it is made.
    std::optional<bool> playWhenMade_;
    // Every variable the host set since the movie was loaded: values reach a
    // movie that is created later or that reads them late.
    QHash<QString, QString> variables_;
};

class QmlStageFactory final : public StageFactory {
public:
    Stage* CreateStage(QWidget* parent) override { return new QmlStage(parent); }
};

} // namespace ludora
