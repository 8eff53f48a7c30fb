/*
 * Computes window geometry and control rectangles for a 768×480 design. Windowed mode scales by
 * LayoutHeight/480. Full screen letter-boxes the design to fit the screen.
 */
#include "shell/Position_Scale.h"

namespace ludora {

bool FormGeometry::IsOffScreen(const ScreenInfo& screen) const {
    // Only a window lying entirely past some edge counts as off screen; one that ends exactly at
    // an edge also counts.
    return left + Width() <= 0 || left >= screen.width || top + Height() <= 0 ||
           top >= screen.height;
}

void FlipOffScreen(FormGeometry& geometry) {
    // Mirrors left about -Width/2, so flipping twice restores it: width 800 at left 100 goes to
    // -900, then back to 100.
    geometry.left = -geometry.Width() - geometry.left;
}

bool ApplyScreenMode(FormGeometry& geometry, const ScreenModeState& mode,
                     const ScreenInfo& screen) {
    if (mode.ScreenMode == kNotFullScreen) {
        geometry.bordered = true;
        geometry.frame = screen.frame;
        geometry.clientHeight = mode.SavedClientHeight;
        geometry.clientWidth = mode.SavedClientWidth;
        CentreWindowed(geometry, screen);
        return true;
    }
    if (mode.ScreenMode == kFullScreen) {
        geometry.bordered = false;
        geometry.SetWidth(screen.width);
        geometry.SetHeight(screen.height);
        geometry.left = 0;
        geometry.top = 0;
        return true;
    }
    // Any other mode leaves the geometry unchanged and returns false.
    return false;
}

QRect ScaleControl(const ScreenModeState& mode, const ScreenInfo& screen, int l, int t, int w,
                   int h) {
    if (mode.ScreenMode == kNotFullScreen) {
        const int lh = mode.LayoutHeight;
        // Each value is multiplied before the integer division: with LayoutHeight 600, a control
        // at 100,40 sized 200×80 becomes 125,50 sized 250×100.
        return QRect(l * lh / 480, t * lh / 480, w * lh / 480, h * lh / 480);
    }
    const int sw = screen.width;
    const int sh = screen.height;
    // At 1280×1024, 12800 < 16384: the scale is 1280/768, the picture is 800 high, and the bar
    // above it is (1024-800)/2 = 112.
    if (sw * 10 < sh * 16) { // narrower than 16:10: the picture spans the width
        return QRect(l * sw / 768, (sh - sw * 480 / 768) / 2 + t * sw / 768, w * sw / 768,
                     h * sw / 768);
    }
    // At 1920×1080, the scale is 1080/480; the picture is 1728 wide, and the bar on the left is
    // (1920-1728)/2 = 96.
    return QRect((sw - sh * 768 / 480) / 2 + l * sh / 480, t * sh / 480, w * sh / 480,
                 h * sh / 480);
}

void SizeForWindowedMode(FormGeometry& geometry, const ScreenInfo& screen, int h0) {
    geometry.SetHeight(screen.height * 4 / 5);
    // clientWidth is multiplied by clientHeight, then divided by h0; an h0 of 0 leaves the width
    // unchanged.
    if (h0 != 0)
        geometry.clientWidth = geometry.clientWidth * geometry.clientHeight / h0;
}

void CentreWindowed(FormGeometry& geometry, const ScreenInfo& screen) {
    // The window sits 8 pixels above true vertical centre.
    geometry.top = (screen.height - geometry.Height()) / 2 - 8;
    geometry.left = (screen.width - geometry.Width()) / 2;
}

} // namespace ludora
