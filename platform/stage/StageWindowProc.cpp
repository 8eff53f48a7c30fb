/*
 * Keeps right-button presses and double-clicks from reaching a stage's widget. Install attaches
 * one filter per widget, and the filter swallows each such event and sends a right-button release
 * at the same place instead.
 */
#include "platform/stage/StageWindowProc.h"

#include "platform/stage/Stage.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace ludora {

void StageWindowProc::Install(Stage* stage) {
    if (!stage)
        return;
    QWidget* widget = stage->Widget();
    // Nothing is installed for a stage with no widget, or for a widget that already has a direct
    // StageWindowProc child, so calling Install again adds no second filter.
    if (!widget || widget->findChild<StageWindowProc*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    widget->setContextMenuPolicy(Qt::NoContextMenu);
    // The filter is a child of the widget, so it is deleted along with it.
    widget->installEventFilter(new StageWindowProc(widget));
}

bool StageWindowProc::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::RightButton)
        return QObject::eventFilter(watched, event);
    // The release clears only the right button from the held buttons and keeps the press's
    // modifiers.
    QMouseEvent release(QEvent::MouseButtonRelease, mouse->position(), mouse->scenePosition(),
                        mouse->globalPosition(), Qt::RightButton,
                        mouse->buttons() & ~Qt::RightButton, mouse->modifiers());
    QCoreApplication::sendEvent(watched, &release);
    // Returning true drops the press itself.
    return true;
}

} // namespace ludora
