#include "platform/stage/StageViewPool.h"

#include "platform/stage/StageView.h"

#include <QList>
#include <QPointer>

namespace ludora {
namespace {

// One window made on demand is open at a time, two now and then (a game over
// a catalogue); more parked views would only hold their frame buffers.
constexpr qsizetype kMostParked = 2;

// Parked views hang under a window that is never shown, so they are not
// windows of their own.
QWidget& Lot() {
    static QPointer<QWidget> lot;
    if (!lot) {
        lot = new QWidget();
        lot->setObjectName(QStringLiteral("parked stage views"));
        lot->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return *lot;
}

// The scene graph lets go of a removed movie's textures when it next renders,
// so a view that goes renders one empty frame first; one that never drew holds
// none (and rendering it would only warn).
void Free(StageView* view) {
    if (!view)
        return;
    if (view->HasDrawn())
        view->grabFramebuffer();
    delete view;
}

QList<QPointer<StageView>>& Parked() {
    static QList<QPointer<StageView>> parked;
    return parked;
}

} // namespace

StageView* StageViewPool::Take(QWidget* parent) {
    QList<QPointer<StageView>>& parked = Parked();
    while (!parked.isEmpty()) {
        QPointer<StageView> view = parked.takeLast();
        if (!view)
            continue;
        view->setParent(parent);
        view->setEnabled(true);
        view->show();
        return view;
    }
    return nullptr;
}

void StageViewPool::Park(StageView* view) {
    QList<QPointer<StageView>>& parked = Parked();
    parked.removeAll(nullptr);
    if (parked.size() >= kMostParked) {
        Free(view);
        return;
    }
    view->hide();
    view->setParent(&Lot());
    parked.append(view);
}

void StageViewPool::Clear() {
    for (const QPointer<StageView>& view : Parked())
        Free(view.data());
    Parked().clear();
}

} // namespace ludora
