#pragma once
// The widget a stage draws its movie in. Qt 6.4's widget never initialises the
// render control of its software scene graph, so it never invalidates it
// either: every texture the renderer keeps for a picture of the scene's picture
// cache outlives that render control, unreachable. The widget drops its render
// control when it goes and whenever it moves to another window (the pool of
// views does that on every window made), so this view tears its scene graph
// down and frees those textures itself first.
#include <QQuickWidget>

namespace ludora {

class StageView : public QQuickWidget {
public:
    StageView(QQmlEngine* engine, QWidget* parent);
    ~StageView() override;

    // Whether the view has drawn a frame (a window made at start-up and never
    // opened has not, and has no frame buffer to render into).
    bool HasDrawn() const { return drawn_; }

protected:
    bool event(QEvent* event) override;

private:
    void ReleaseSceneGraph();

    bool drawn_ = false;
};

} // namespace ludora
