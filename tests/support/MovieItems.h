#pragma once
// Finding and pressing the elements of a running movie (items a Repeater made
// included, which QObject::findChild does not reach).
#include <QQuickItem>
#include <QString>
#include <QStringList>

#include <functional>

namespace ludora::testing {

// Visits item and every item below it.
void WalkItems(QQuickItem* item, const std::function<void(QQuickItem*)>& visit);

// The element with this objectName under root; a visible one is preferred.
QQuickItem* FindItem(QQuickItem* root, const QString& objectName);

// The parts shown whole in a clipping view under root (a list, a page) whose
// keyboard focus ring, drawn a little outside the part, the view would cut:
// their objectNames.
QStringList CutFocusRings(QQuickItem* root);

// Clicks the middle of an element of a movie shown in a QQuickWidget.
void ClickItem(QWidget* view, QQuickItem* item, Qt::MouseButton button = Qt::LeftButton);
// Presses the middle of an element and moves the pointer in steps to a point
// of the scene before letting go, as a finger drags.
void DragItem(QWidget* view, QQuickItem* item, QPointF sceneTarget);

} // namespace ludora::testing
