#pragma once
// A stage that draws nothing and records what a window does to it: the movie
// loaded, variables set, frames called, play state. Raise() delivers a stage
// command as the movie would.
#include "platform/stage/Stage.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QStringList>

namespace ludora::testing {

class FakeStage final : public Stage {
    Q_OBJECT
public:
    explicit FakeStage(QWidget* owner) : owner_(owner) {}

    void LoadMovie(const QString& file) override;
    QString Movie() const override { return movie_; }
    void SetVariable(const QString& name, const QString& value) override;
    QString GetVariable(const QString& name) const override { return variables_.value(name); }
    void TCallFrame(const QString& target, int frame) override;
    void GotoFrame(int frame) override { frames_.append({QStringLiteral("goto"), frame}); }
    void Play() override { playing_ = true; }
    void Stop() override { playing_ = false; }
    bool IsPlaying() const override { return playing_; }
    QWidget* Widget() override { return nullptr; }
    void SetBackgroundColor(const QColor&) override {}
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    void SetFocus() override { ++focusCount_; }

    // As if the movie raised a command.
    void Raise(const QString& command, const QString& args = QString()) {
        emit FSCommand(command, args);
    }
    // As if the movie set one of its variables.
    void MovieSets(const QString& name, const QString& value) { variables_.insert(name, value); }

    QWidget* Owner() const { return owner_; }
    const QStringList& Loads() const { return loads_; }
    // Variables in the order they were set (name, value), since construction.
    const QList<QPair<QString, QString>>& History() const { return history_; }
    const QHash<QString, QString>& Variables() const { return variables_; }
    // TCallFrame calls as (target, frame).
    const QList<QPair<QString, int>>& Frames() const { return frames_; }
    bool Enabled() const { return enabled_; }
    int FocusCount() const { return focusCount_; }
    void ClearRecords();

private:
    QWidget* owner_;
    QString movie_;
    QStringList loads_;
    QHash<QString, QString> variables_;
    QList<QPair<QString, QString>> history_;
    QList<QPair<QString, int>> frames_;
    bool playing_ = false;
    bool enabled_ = true;
    int focusCount_ = 0;
};

class FakeStageFactory final : public StageFactory {
public:
    Stage* CreateStage(QWidget* parent) override;
    // The stage made for a window (the last one, if several).
    FakeStage* StageOf(const QWidget* window) const;
    // Every stage still alive, oldest first.
    QList<FakeStage*> Stages() const;

private:
    QList<QPointer<FakeStage>> stages_;
};

} // namespace ludora::testing
