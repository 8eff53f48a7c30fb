#include "MovieItems.h"

#include <QTest>
#include <QWidget>

namespace ludora::testing {

void WalkItems(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    if (!item)
        return;
    visit(item);
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        WalkItems(child, visit);
}

QQuickItem* FindItem(QQuickItem* root, const QString& objectName) {
    QQuickItem* visible = nullptr;
    QQuickItem* any = nullptr;
    WalkItems(root, [&](QQuickItem* item) {
        if (item->objectName() != objectName)
            return;
        if (!any)
            any = item;
        if (!visible && item->isVisible())
            visible = item;
    });
    return visible ? visible : any;
}

void ClickItem(QWidget* view, QQuickItem* item, Qt::MouseButton button) {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(view, button, Qt::NoModifier, centre.toPoint());
}

} // namespace ludora::testing
