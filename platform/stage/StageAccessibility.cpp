#include "platform/stage/StageAccessibility.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>

#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace ludora {
namespace {

class MoviePartAccessible final : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QRect rect() const override { return DrawnScreenRect(item()); }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (!item()->isEnabled()) {
            state.disabled = true;
            state.focusable = false;
        }
        return state;
    }
};

// Answers for the same items as Qt Quick's own factory (those with Accessible
// properties). An item is described as soon as it is made, before the stage
// places it in the movie, so every such item gets this description; the
// drawn rectangle is right for items that are not scaled as well.
QAccessibleInterface* MoviePartFactory(const QString& className, QObject* object) {
    Q_UNUSED(className);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    return new MoviePartAccessible(item);
}

} // namespace

void InstallStageAccessibility() {
    // Factories installed last are asked first: this one comes after Qt
    // Quick's, which the stage's first scene has installed.
    static const bool installed = (QAccessible::installFactory(&MoviePartFactory), true);
    Q_UNUSED(installed);
}

QRect DrawnScreenRect(const QQuickItem* item) {
    QQuickWindow* scene = item ? item->window() : nullptr;
    if (!scene || !item->isVisible() || qFuzzyIsNull(item->opacity()))
        return {};
    const QRectF drawn = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    // A stage draws its scene off screen and shows it in a widget: place the
    // rectangle where that widget is.
    QPoint offset;
    QWindow* shown = QQuickRenderControl::renderWindowFor(scene, &offset);
    const QPointF origin =
        shown ? QPointF(shown->mapToGlobal(offset)) : QPointF(scene->mapToGlobal(QPoint()));
    return drawn.translated(origin).toAlignedRect();
}

} // namespace ludora
