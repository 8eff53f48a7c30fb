#pragma once
// Screen layout with the program's integer arithmetic: products first, every
// division truncating toward zero. Windows keep their geometry logically
// (FormGeometry) and the platform window follows it.
#include <QMargins>
#include <QRect>
#include <QString>

namespace ludora {

// The primary screen as the layout sees it.
struct ScreenInfo {
    int width = 1280;
    int height = 800;
    QRect workArea{0, 0, 1280, 800};
    // Decoration around the client area of a bordered window.
    QMargins frame;
};

// A window's logical rectangle: outer position, client size and whether it
// has a border (whose size comes from the screen's frame).
struct FormGeometry {
    int left = 0;
    int top = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    bool bordered = true;
    QMargins frame;

    int FrameWidth() const { return bordered ? frame.left() + frame.right() : 0; }
    int FrameHeight() const { return bordered ? frame.top() + frame.bottom() : 0; }
    int Width() const { return clientWidth + FrameWidth(); }
    int Height() const { return clientHeight + FrameHeight(); }
    void SetWidth(int w) { clientWidth = w - FrameWidth(); }
    void SetHeight(int h) { clientHeight = h - FrameHeight(); }
    // True when no part of the window is on the screen.
    bool IsOffScreen(const ScreenInfo& screen) const;
};

// The program-wide screen-mode values the main window sets.
struct ScreenModeState {
    QString ScreenMode; // "FullScreen", "NotFullScreen", or anything else before it is set
    bool FullScreenOn = true;
    int SavedClientHeight = 0;
    int SavedClientWidth = 0;
    int LayoutHeight = 0;
};

inline const QString kFullScreen = QStringLiteral("FullScreen");
inline const QString kNotFullScreen = QStringLiteral("NotFullScreen");

// left := -width - left; applied twice it restores the window.
void FlipOffScreen(FormGeometry& geometry);

// Lays a window out for the screen mode. Returns false when the mode is
// neither value (only the cursor is then set, by the caller).
bool ApplyScreenMode(FormGeometry& geometry, const ScreenModeState& mode, const ScreenInfo& screen);

// Places a control given in 768 x 480 design units.
QRect ScaleControl(const ScreenModeState& mode, const ScreenInfo& screen, int left, int top,
                   int width, int height);

// Outer height := screen height x 4 / 5, client width in proportion to
// (client width : h0) — the windowed size the main window saves.
void SizeForWindowedMode(FormGeometry& geometry, const ScreenInfo& screen, int h0);

// Centres a window horizontally, 8 px above the vertical centre.
void CentreWindowed(FormGeometry& geometry, const ScreenInfo& screen);

} // namespace ludora
