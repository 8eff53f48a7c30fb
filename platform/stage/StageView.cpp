#include "platform/stage/StageView.h"

#include <QEvent>
#include <QQuickWindow>
#include <QSGTexture>
#include <QtQuick/private/qquickrendercontrol_p.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/private/qsgcontext_p.h>

namespace ludora {
namespace {

// The render context's texture cache is protected; a derived type may name it.
struct TextureCache : QSGRenderContext {
    static void Free(QSGRenderContext& context) {
        QHash<QObject*, QSGTexture*>& textures = context.*(&TextureCache::m_textures);
        QSet<QSGTexture*>& unused = context.*(&TextureCache::m_texturesToDelete);
        qDeleteAll(textures);
        textures.clear();
        qDeleteAll(unused);
        unused.clear();
    }
};

} // namespace

StageView::StageView(QQmlEngine* engine, QWidget* parent) : QQuickWidget(engine, parent) {}

StageView::~StageView() {
    ReleaseSceneGraph();
}

bool StageView::event(QEvent* event) {
    if (event->type() == QEvent::Paint)
        drawn_ = true;
    if (event->type() == QEvent::ParentAboutToChange)
        ReleaseSceneGraph();
    return QQuickWidget::event(event);
}

void StageView::ReleaseSceneGraph() {
    QQuickWindow* window = quickWindow();
    QQuickRenderControl* control =
        window ? QQuickWindowPrivate::get(window)->renderControl : nullptr;
    if (!control)
        return;
    QQuickRenderControlPrivate* d = QQuickRenderControlPrivate::get(control);
    // With a graphics device Qt tears the scene graph down itself.
    if (d->initialized || d->rhi || !d->rc)
        return;
    // Frees the nodes (the next frame makes them again); the textures they
    // used then go as the hardware render context frees them on invalidation.
    control->invalidate();
    TextureCache::Free(*d->rc);
}

} // namespace ludora
