/*
 * Records what code under test does to its stages instead of drawing them. FakeStageFactory
 * parents each FakeStage to the widget it is given and keeps only QPointers, so stages deleted
 * with their window drop out of Stages(). StageOf searches newest first. LoadMovie clears
 * variables and marks the stage playing; ClearRecords empties the logs but keeps the movie,
 * variables and playing state.
 */
#include "FakeStage.h"

#include <QWidget>

namespace ludora::testing {

void FakeStage::LoadMovie(const QString& file) {
    movie_ = file;
    loads_.append(file);
    variables_.clear();
    playing_ = true;
}

void FakeStage::SetVariable(const QString& name, const QString& value) {
    variables_.insert(name, value);
    // The map keeps only the latest value, while history keeps every set in order.
    history_.append({name, value});
}

void FakeStage::TCallFrame(const QString& target, int frame) {
    frames_.append({target, frame});
}

void FakeStage::ClearRecords() {
    loads_.clear();
    history_.clear();
    frames_.clear();
}

Stage* FakeStageFactory::CreateStage(QWidget* parent) {
    auto* stage = new FakeStage(parent);
    stage->setParent(parent);
    stages_.append(stage);
    return stage;
}

QList<FakeStage*> FakeStageFactory::Stages() const {
    QList<FakeStage*> alive;
    for (const QPointer<FakeStage>& stage : stages_) {
        if (stage)
            alive.append(stage.data());
    }
    return alive;
}

FakeStage* FakeStageFactory::StageOf(const QWidget* window) const {
    const QList<FakeStage*> alive = Stages();
    // Searching from the newest means a window that made several stages gets its latest live one.
    for (auto it = alive.crbegin(); it != alive.crend(); ++it) {
        if ((*it)->Owner() == window)
            return *it;
    }
    return nullptr;
}

} // namespace ludora::testing
