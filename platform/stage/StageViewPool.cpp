#include "platform/stage/StageViewPool.h"

#include "platform/stage/StageView.h"

#include <QList>
#include <QPointer>
#include <QQuickWidget>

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
void Free(QQuickWidget* view) {
    if (!view)
        return;
    const auto* stage = dynamic_cast<const StageView*>(view);
    if (!stage || stage->HasDrawn())
        view->grabFramebuffer();
    delete view;
}

QList<QPointer<QQuickWidget>>& Parked() {
    static QList<QPointer<QQuickWidget>> parked;
    return parked;
}

} // namespace

QQuickWidget* StageViewPool::Take(QWidget* parent) {
    QList<QPointer<QQuickWidget>>& parked = Parked();
    while (!parked.isEmpty()) {
        QPointer<QQuickWidget> view = parked.takeLast();
        if (!view)
            continue;
        view->setParent(parent);
        view->setEnabled(true);
        view->show();
        return view;
    }
    return nullptr;
}

void StageViewPool::Park(QQuickWidget* view) {
    QList<QPointer<QQuickWidget>>& parked = Parked();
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
    for (const QPointer<QQuickWidget>& view : Parked())
        Free(view.data());
    Parked().clear();
}

} // namespace ludora
