#pragma once
// The views of freed stages, kept for the next stages to use: a window made
// on demand takes a parked view instead of making one (and its frame buffer)
// anew. A view frees its scene graph's textures itself when it moves between
// windows or goes (StageView).
class QWidget;

namespace ludora {

class StageView;

class StageViewPool {
public:
    // A parked view moved into parent, or null when none is parked.
    static StageView* Take(QWidget* parent);
    // Takes back the view of a stage being freed (its movie already gone).
    static void Park(StageView* view);
    // Frees every parked view (before the engine they use goes).
    static void Clear();
};

} // namespace ludora
