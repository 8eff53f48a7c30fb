#pragma once
// The views of freed stages, kept for the next stages to use. Qt's software
// renderer frees the textures it made of a movie's pictures only on a later
// frame of the same view, so a view freed with its window would lose them for good:
// about a megabyte each time a window made on demand closes. Views therefore
// outlive their windows here and are handed to the next stage made.
class QQuickWidget;
class QWidget;

namespace ludora {

class StageViewPool {
public:
    // A parked view moved into parent, or null when none is parked.
    static QQuickWidget* Take(QWidget* parent);
    // Takes back the view of a stage being freed (its movie already gone).
    static void Park(QQuickWidget* view);
    // Frees every parked view (before the engine they use goes).
    static void Clear();
};

} // namespace ludora
