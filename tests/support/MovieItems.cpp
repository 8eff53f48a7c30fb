/*
 * Gives tests a way to reach the items of a running Qt Quick scene and to act on them. WalkItems
 * visits an item and then, recursively, its child items; FindItem and CutFocusRings are built on
 * that walk. ClickItem and DragItem take an item's centre in scene coordinates and send QTest
 * mouse events to the widget that shows the scene.
 */
#include "MovieItems.h"

#include <QTest>
#include <QWidget>

namespace ludora::testing {

// A null item is skipped, so a missing root visits nothing.
void WalkItems(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    if (!item)
        return;
    visit(item);
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        WalkItems(child, visit);
}

QQuickItem* FindItem(QQuickItem* root, const QString& objectName) {
    // The first match in walk order is remembered separately from the first visible match.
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
    // If "ok" matches a hidden item first and a visible one later, the visible one is returned;
    // with no visible match, the first hidden one.
    return visible ? visible : any;
}

void ClickItem(QWidget* view, QQuickItem* item, Qt::MouseButton button) {
    // The scene point is used as a position in the view widget, which holds when the scene starts
    // at the widget's top left.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(view, button, Qt::NoModifier, centre.toPoint());
}

void DragItem(QWidget* view, QQuickItem* item, QPointF sceneTarget) {
    const QPoint from = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    const QPoint target = sceneTarget.toPoint();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
    // Ten moves with a 15 ms delay each; dragging from (0, 0) to (100, 50), step 3 lands on (30,
    // 15) and step 10 on the target itself.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(view, from + (target - from) * step / 10, 15);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, target, 15);
}

QStringList CutFocusRings(QQuickItem* root) {
    QStringList cut;
    WalkItems(root, [&](QQuickItem* item) {
        // A ring shows only with the focus: judge it by its part.
        if (!QByteArray(item->metaObject()->className()).startsWith("FocusRing"))
            return;
        QQuickItem* part = item->parentItem();
        if (!part || !part->isVisible())
            return;
        QQuickItem* clipper = part->parentItem();
        // Climbs to the nearest ancestor that clips; reaching root, or running out of parents,
        // means no clipping view and the ring is not judged.
        while (clipper && clipper != root && !clipper->clip())
            clipper = clipper->parentItem();
        if (!clipper || clipper == root)
            return;
        // Maps an item's own bounds into the clipper's coordinates and checks that they lie wholly
        // inside the clipper.
        auto inClipper = [clipper](QQuickItem* shape) {
            const QRectF r =
                shape->mapRectToItem(clipper, QRectF(0, 0, shape->width(), shape->height()));
            return QRectF(0, 0, clipper->width(), clipper->height()).contains(r);
        };
        // A part scrolled (partly) out of the view is not on show.
        if (inClipper(part) && !inClipper(item))
            cut.append(part->objectName());
    });
    return cut;
}

} // namespace ludora::testing
