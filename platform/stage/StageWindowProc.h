#pragma once
// Installed on every stage control: a right-button press never reaches the
// movie (so no player menu can open); the movie gets a right-button release
// at the same place instead. Every other event passes unchanged.
#include <QObject>

namespace ludora {

class StageWindowProc final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Installs a filter on the stage's widget (and its focus proxy, if any).
    static void Install(class Stage* stage);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace ludora
