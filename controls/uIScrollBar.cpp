/*
 * Keeps a windowless scroll bar's range, position and part rectangles, and turns forwarded mouse
 * input into position changes. Each setter clamps its values, calls UpdateLayout to rebuild the
 * rectangles, then emits Invalidated so the owner repaints. MouseDown picks a part with PartAt and
 * stores it as pressed (FDownPos) and hot (FCurPos). After that, MouseMove drags the thumb, or
 * FRepeatTimer repeats DoScroll steps until MouseUp or CancelMode clears the press. Paint emits
 * DrawControl for each non-empty part, passing the state that PartState gives it.
 */
#include "controls/uIScrollBar.h"

#include <algorithm>
#include <cstdlib>

namespace ludora {

namespace {

// Integer rounding of a * b / c for a, b >= 0 and c > 0, without overflow.
int RoundedMulDiv(qint64 a, qint64 b, qint64 c) {
    // Adding c to 2ab before dividing by 2c rounds halves up: a=7, b=1, c=2 gives (14+2)/4 = 4 for
    // 3.5.
    return static_cast<int>((a * b * 2 + c) / (c * 2));
}

} // namespace

TIScrollBar::TIScrollBar(QObject* parent) : QObject(parent) {
    // Timeouts go to RepeatTimerTimer, which handles both the delayed first tick and the faster
    // repeats.
    FRepeatTimer.setParent(this);
    connect(&FRepeatTimer, &QTimer::timeout, this, &TIScrollBar::RepeatTimerTimer);
}

int TIScrollBar::MaxPosition() const {
    // With min 0, max 99 and page 10 this gives 90; a page larger than the range gives FMin.
    return std::max(FMin, FMax - FPageSize + 1);
}

void TIScrollBar::SetParams(int aMin, int aMax, int aPageSize) {
    aMax = std::max(aMin, aMax);
    aPageSize = std::max(0, aPageSize);
    if (aMin == FMin && aMax == FMax && aPageSize == FPageSize)
        return;
    const bool wasEnabled = Enabled();
    FMin = aMin;
    FMax = aMax;
    FPageSize = aPageSize;
    // A smaller max or a larger page can leave the old position beyond MaxPosition, so it is
    // clamped again here.
    FPosition = std::clamp(FPosition, FMin, MaxPosition());
    // A press cannot outlive the enabled state, or the repeat timer would keep stepping a disabled
    // bar.
    if (!Enabled() && FDownPos != spNone)
        CancelMode();
    UpdateLayout();
    if (wasEnabled != Enabled())
        emit EnabledChange();
    emit Invalidated();
}

void TIScrollBar::SetPosition(int aPosition) {
    aPosition = std::clamp(aPosition, FMin, MaxPosition());
    if (aPosition == FPosition)
        return;
    // Emits Change and Invalidated but never Scroll; only DoScroll and DragThumb report a scroll.
    SetPositionInternal(aPosition);
}

void TIScrollBar::SetPositionInternal(int aPosition) {
    FPosition = aPosition;
    UpdateLayout();
    emit Change();
    emit Invalidated();
}

void TIScrollBar::SetKind(TScrollBarKind kind) {
    if (kind == FScrollBarKind)
        return;
    FScrollBarKind = kind;
    UpdateLayout();
    emit Invalidated();
}

void TIScrollBar::SetAutoHide(bool v) {
    if (v == FAutoHide)
        return;
    FAutoHide = v;
    emit EnabledChange(); // the owner's layout depends on visibility
    emit Invalidated();
}

void TIScrollBar::SetBounds(const QRect& r) {
    if (r == FBounds)
        return;
    FBounds = r;
    UpdateLayout();
    emit Invalidated();
}

int TIScrollBar::MainStart(const QRect& r) const {
    return FScrollBarKind == sbVertical ? r.top() : r.left();
}

int TIScrollBar::MainLength(const QRect& r) const {
    return std::max(0, FScrollBarKind == sbVertical ? r.height() : r.width());
}

int TIScrollBar::MainCoord(QPoint p) const {
    return FScrollBarKind == sbVertical ? p.y() : p.x();
}

QRect TIScrollBar::MainSpan(int start, int length) const {
    length = std::max(0, length);
    if (FScrollBarKind == sbVertical)
        return QRect(FBounds.left(), start, FBounds.width(), length);
    return QRect(start, FBounds.top(), length, FBounds.height());
}

int TIScrollBar::ThumbRange() const {
    // For min 0, max 99 and page 10 this is 90, the number of position steps the thumb travels
    // across.
    return std::min(FMax, FMax - FMin - FPageSize + 1);
}

void TIScrollBar::UpdateLayout() {
    const int start = MainStart(FBounds);
    const int length = MainLength(FBounds);
    // When the bar is too short for two full buttons, each button takes half of it: a length of 20
    // gives buttons of 10 and a track of 0.
    const int button = length <= 2 * kButtonLength ? length / 2 : kButtonLength;
    FLeftBtn = MainSpan(start, button);
    FRightBtn = MainSpan(start + length - button, button);
    FTrackStart = start + button;
    FTrackLength = std::max(0, length - 2 * button);

    // The thumb is the page's share of the track: track 200, range 0..99 and page 10 give
    // 200*10/100 = 20. The 64-bit difference keeps FMax-FMin+1 from overflowing.
    if (FPageSize == 0)
        FThumbLength = kButtonLength;
    else if (!Enabled())
        FThumbLength = 0;
    else
        FThumbLength = std::max(kMinThumbLength,
                                RoundedMulDiv(FTrackLength, FPageSize, qint64(FMax) - FMin + 1));
    // A zero thumb is drawn nowhere and hit nowhere, so the whole track becomes the two spaces.
    if (length - FThumbLength <= 2 * kButtonLength || FThumbLength > FTrackLength)
        FThumbLength = 0;

    int thumbStart = FTrackStart;
    const int range = ThumbRange();
    // Track 200 with thumb 20 leaves a span of 180; position 45 of range 90 puts the thumb 90
    // pixels into the track.
    if (range > 0)
        thumbStart +=
            RoundedMulDiv(FTrackLength - FThumbLength, std::min(FPosition - FMin, range), range);
    const int trackEnd = FTrackStart + FTrackLength;
    FTrackBtn = MainSpan(thumbStart, FThumbLength);
    FSpaceLeft = MainSpan(FTrackStart, thumbStart - FTrackStart);
    FSpaceRight = MainSpan(thumbStart + FThumbLength, trackEnd - thumbStart - FThumbLength);
}

TScrollBarPos TIScrollBar::PartAt(QPoint p) const {
    if (!Visible() || !FBounds.contains(p))
        return spNone;
    if (FLeftBtn.contains(p))
        return spLeftBtn;
    if (FRightBtn.contains(p))
        return spRightBtn;
    if (FThumbLength > 0 && FTrackBtn.contains(p))
        return spTrack;
    if (FSpaceLeft.contains(p))
        return spLeftSpace;
    if (FSpaceRight.contains(p))
        return spRightSpace;
    return spNone;
}

TScrollPartState TIScrollBar::PartState(TScrollBarPos part) const {
    TScrollPartState state = psNormal;
    // A disabled bar reports only psDisabled and hides any hot or pressed part.
    if (!Enabled())
        return state | psDisabled;
    if (part == FCurPos)
        state |= psHot;
    if (part == FDownPos)
        state |= psPressed;
    return state;
}

void TIScrollBar::DoScroll(TScrollMode aMode, bool StartChange, int ScrollSize, TIScrollCode Code) {
    if (ScrollSize <= 0)
        return;
    // The sum is taken in 64 bits so that a large ScrollSize cannot overflow before the clamp.
    const qint64 wanted =
        aMode == smAdd ? qint64(FPosition) + ScrollSize : qint64(FPosition) - ScrollSize;
    const int target = static_cast<int>(std::clamp<qint64>(wanted, FMin, MaxPosition()));
    if (target == FPosition)
        return;
    // The change reported is the distance actually moved: from position 85 with max position 90, a
    // step of 10 reports 5.
    const int change = std::abs(target - FPosition);
    SetPositionInternal(target);
    emit Scroll(this, StartChange, Code, aMode, change);
}

void TIScrollBar::StepPressedPart(bool StartChange) {
    switch (FDownPos) {
    case spLeftBtn:
        DoScroll(smDec, StartChange, FSmallChange, scSmall);
        break;
    case spRightBtn:
        DoScroll(smAdd, StartChange, FSmallChange, scSmall);
        break;
    case spLeftSpace:
        DoScroll(smDec, StartChange, FLargeChange, scLarge);
        break;
    case spRightSpace:
        DoScroll(smAdd, StartChange, FLargeChange, scLarge);
        break;
    default:
        break;
    }
}

void TIScrollBar::MouseDown(QPoint p) {
    FMousePos = p;
    if (!Enabled())
        return;
    const TScrollBarPos part = PartAt(p);
    if (part == spNone)
        return;
    FDownPos = part;
    FCurPos = part;
    emit Invalidated();
    if (part == spTrack) {
        // Keeps the pointer's offset inside the thumb so that dragging does not snap the thumb's
        // start to the pointer.
        FDragOffset = MainCoord(p) - MainStart(FTrackBtn);
        return;
    }
    // The first tick waits FWaitInterval; RepeatTimerTimer then switches the timer to
    // kRepeatInterval.
    FRepeatTimer.start(FWaitInterval);
    // The first step slides; the repeats that follow jump.
    StepPressedPart(true);
}

void TIScrollBar::RepeatTimerTimer() {
    const bool space = FDownPos == spLeftSpace || FDownPos == spRightSpace;
    const bool button = FDownPos == spLeftBtn || FDownPos == spRightBtn;
    // Paging stops once the thumb has come under the pointer.
    if ((!space && !button) || (space && PartAt(FMousePos) != FDownPos)) {
        FRepeatTimer.stop();
        return;
    }
    // Restarting happens only on the first tick; after that the interval already matches.
    if (FRepeatTimer.interval() != kRepeatInterval)
        FRepeatTimer.start(kRepeatInterval);
    StepPressedPart(false);
}

void TIScrollBar::DragThumb(QPoint p) {
    const int span = FTrackLength - FThumbLength;
    const int range = ThumbRange();
    if (span <= 0 || range <= 0)
        return;
    const int thumbStart = std::clamp(MainCoord(p) - FDragOffset, FTrackStart, FTrackStart + span);
    // Inverts the layout mapping: a thumb 90 pixels into a span of 180 with range 90 gives
    // position 45.
    const int target = std::clamp(FMin + RoundedMulDiv(range, thumbStart - FTrackStart, span), FMin,
                                  MaxPosition());
    if (target == FPosition)
        return;
    const TScrollMode mode = target > FPosition ? smAdd : smDec;
    const int change = std::abs(target - FPosition);
    SetPositionInternal(target);
    emit Scroll(this, false, scTrackMove, mode, change);
}

void TIScrollBar::MouseMove(QPoint p) {
    FMousePos = p;
    // FDownPos stays spTrack until MouseUp, so the drag follows the pointer even outside the
    // bounds.
    if (FDownPos == spTrack)
        DragThumb(p);
    const TScrollBarPos hot = Enabled() ? PartAt(p) : spNone;
    if (hot != FCurPos) {
        FCurPos = hot;
        emit Invalidated();
    }
}

void TIScrollBar::MouseUp(QPoint p) {
    FMousePos = p;
    FRepeatTimer.stop();
    FDownPos = spNone;
    FCurPos = Enabled() ? PartAt(p) : spNone;
    emit Invalidated();
}

void TIScrollBar::MouseLeave() {
    // While a part is pressed it stays hot after the pointer leaves.
    if (FCurPos == spNone || FDownPos != spNone)
        return;
    FCurPos = spNone;
    emit Invalidated();
}

void TIScrollBar::CancelMode() {
    FRepeatTimer.stop();
    if (FDownPos == spNone && FCurPos == spNone)
        return;
    FDownPos = spNone;
    FCurPos = spNone;
    emit Invalidated();
}

void TIScrollBar::Paint(QPainter& canvas) {
    if (!Visible() || FBounds.isEmpty())
        return;
    const auto draw = [&](TScrollBarPos part, const QRect& r) {
        if (!r.isEmpty())
            emit DrawControl(this, &canvas, part, r, PartState(part));
    };
    // Parts are drawn from start to end; the thumb is skipped when it has no length.
    draw(spLeftBtn, FLeftBtn);
    draw(spLeftSpace, FSpaceLeft);
    if (FThumbLength > 0)
        draw(spTrack, FTrackBtn);
    draw(spRightSpace, FSpaceRight);
    draw(spRightBtn, FRightBtn);
}

} // namespace ludora
