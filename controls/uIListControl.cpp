/*
 * Provides custom-drawn scrolling list widgets. TSelectList holds one selection bit per item.
 * TIListControl keeps the item count, the top index and the bookkeeping indices (current, focus,
 * pressed, hovered, dragged), and draws everything into an off-screen pixmap that paintEvent
 * copies in one go. Row scrolling asks the embedded TIScrollBar, whose Scroll signal comes back
 * through VBarScroll into SetTopInternal, which may start a timed pixel slide. TIGUIListControl
 * adds framed looks. TIListControlString stores the texts and tells its owner of each insert,
 * delete or reset so the bits and indices stay in step, and TIListBox ties these together with an
 * item height taken from the font.
 */
#include "controls/uIListControl.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace ludora {

// ---------------------------------------------------------------------------
// TSelectList

TSelectList::TSelectList(int count) : FBits(static_cast<size_t>(std::max(0, count)), false) {}

// Resets every bit to unselected; a negative count gives an empty list.
void TSelectList::SetCount(int count) {
    FBits.assign(static_cast<size_t>(std::max(0, count)), false);
}

// Indices outside the list, -1 included, read as unselected, so callers can pass the current item
// of an empty list.
bool TSelectList::Selected(int index) const {
    return index >= 0 && index < Count() && FBits[static_cast<size_t>(index)];
}

int TSelectList::SelectedCount() const {
    return static_cast<int>(std::count(FBits.begin(), FBits.end(), true));
}

// Select, UnSelect and ChangeSelect ignore indices outside the list.
void TSelectList::Select(int index) {
    if (index >= 0 && index < Count())
        FBits[static_cast<size_t>(index)] = true;
}

void TSelectList::UnSelect(int index) {
    if (index >= 0 && index < Count())
        FBits[static_cast<size_t>(index)] = false;
}

void TSelectList::ChangeSelect(int index) {
    if (index >= 0 && index < Count())
        FBits[static_cast<size_t>(index)] = !FBits[static_cast<size_t>(index)];
}

void TSelectList::SelectAll() {
    std::fill(FBits.begin(), FBits.end(), true);
}

void TSelectList::UnSelectAll() {
    std::fill(FBits.begin(), FBits.end(), false);
}

// Accepts the ends in either order and clips them to the list: ForRange(5, -2) on 4 bits touches
// 0..3. On an empty list Count() - 1 is -1, and nothing runs.
template <typename Op> void TSelectList::ForRange(int from, int to, Op op) {
    if (from > to)
        std::swap(from, to);
    from = std::max(from, 0);
    to = std::min(to, Count() - 1);
    for (int i = from; i <= to; ++i)
        op(FBits[static_cast<size_t>(i)]);
}

void TSelectList::SelectSome(int from, int to) {
    ForRange(from, to, [](auto&& bit) { bit = true; });
}

void TSelectList::UnSelectSome(int from, int to) {
    ForRange(from, to, [](auto&& bit) { bit = false; });
}

void TSelectList::ChangeSelectSome(int from, int to) {
    ForRange(from, to, [](auto&& bit) { bit = !bit; });
}

// The new bit starts unselected; an index past either end is clamped, so Insert(99) appends.
void TSelectList::Insert(int index) {
    index = std::clamp(index, 0, Count());
    FBits.insert(FBits.begin() + index, false);
}

// Later bits move down one place, matching the removal of the item.
void TSelectList::Delete(int index) {
    if (index >= 0 && index < Count())
        FBits.erase(FBits.begin() + index);
}

// ---------------------------------------------------------------------------
// TIListControl

namespace {

// Caps the notch counter, so WheelCount times kWheelRowsPerNotch cannot overflow during a long
// spin.
constexpr int kNotch = 120; // angle delta of one wheel notch
constexpr int kMaxWheelCount = 1 << 16;

// Shifts a bookkeeping index for an item inserted at `at`.
void ShiftForInsert(int& v, int at) {
    // An item inserted at or before v pushes it one place on; -1 stays -1 because at is never
    // negative.
    if (v >= at)
        ++v;
}

// Shifts a bookkeeping index for the item deleted at `at`; pointing at the
// deleted item itself leaves it pointing at nothing.
void ShiftForDelete(int& v, int at) {
    if (v == at)
        v = -1;
    else if (v > at)
        --v;
}

bool IsForwardPage(TMouseChangePage page) {
    return page == cpAddMin || page == cpAddNormal || page == cpAddMax;
}

// The auto-scroll zone for a pointer `distance` px beyond the work area.
TMouseChangePage ZoneBeyond(int distance, bool forward) {
    // The pointer is in the slow zone from 1 to 15 px, the middle zone from 16 to 30 px and the
    // fast zone beyond that; for example 20 px below the work area gives cpAddNormal.
    if (distance <= 0)
        return cpNone;
    if (distance <= 15)
        return forward ? cpAddMin : cpDecMin;
    if (distance <= 30)
        return forward ? cpAddNormal : cpDecNormal;
    return forward ? cpAddMax : cpDecMax;
}

// This is the auto-scroll period in ms: the farther the pointer is from the rows, the faster they
// pass (100, 50 or 10 ms).
int MousePageIntervalFor(TMouseChangePage page) {
    switch (page) {
    case cpAddMin:
    case cpDecMin:
        return 100;
    case cpAddNormal:
    case cpDecNormal:
        return 50;
    default:
        return 10;
    }
}

} // namespace

TIListControl::TIListControl(QWidget* parent) : QWidget(parent) {
    FVBar = new TIScrollBar(this);
    connect(FVBar, &TIScrollBar::Scroll, this, &TIListControl::VBarScroll);
    connect(FVBar, &TIScrollBar::Invalidated, this, &TIListControl::Invalidate);
    connect(FVBar, &TIScrollBar::EnabledChange, this, &TIListControl::UpdateGeometry);
    // A bar part is drawn first by the subclass's DrawScrollBarPart, then by outside listeners,
    // which can paint over it.
    connect(FVBar, &TIScrollBar::DrawControl, this,
            [this](TIScrollBar*, QPainter* canvas, TScrollBarPos part, const QRect& r,
                   TScrollPartState state) {
                DrawScrollBarPart(*canvas, part, r, state);
                emit DrawScrollBar(canvas, part, r, state);
            });

    FSlideTimer.setParent(this);
    connect(&FSlideTimer, &QTimer::timeout, this, &TIListControl::SlideTimerTimer);
    FWheelTimer.setParent(this);
    // The wheel timer fires once to close the acceleration window; the other two timers repeat.
    FWheelTimer.setSingleShot(true);
    connect(&FWheelTimer, &QTimer::timeout, this, &TIListControl::WheelTimerTimer);
    FMousePageTimer.setParent(this);
    connect(&FMousePageTimer, &QTimer::timeout, this, &TIListControl::MousePageTimerTimer);

    setFocusPolicy(Qt::TabFocus); // clicks take the focus in mousePressEvent
    setMouseTracking(true);
    // Every pixel comes from the bitmap: nothing needs erasing on resize.
    setAttribute(Qt::WA_OpaquePaintEvent);
    EnsureFontFallback();
    resize(180, 180);
    // Inside this constructor the virtual FrameWidth still reaches this class's version, so a
    // subclass repeats this call in its own constructor.
    UpdateGeometry();
}

TIListControl::~TIListControl() = default;

// FVisibleCount counts a row that is only partly shown, so the +1 lets the last item sit fully in
// view. With a height of 100, 30 px rows and 10 items, 4 rows count as visible and the top stops
// at 7, showing items 7..9. With the bar disabled everything fits and the top stays 0.
int TIListControl::MaxTopIndex() const {
    if (FCount == 0 || !FVBar->Enabled())
        return 0;
    return std::clamp(FCount - FVisibleCount + 1, 0, FCount - 1);
}

void TIListControl::UpdateGeometry() {
    // Guards against re-entry through the bar's EnabledChange signal, which is connected to this
    // method.
    if (FInGeometry)
        return;
    FInGeometry = true;
    const int frame = FrameWidth();
    const int workHeight = std::max(0, height() - 2 * frame);
    // Rounds up so a partly shown row counts: 100 px at 30 px a row gives 4. It is at least 1 even
    // when the height is 0.
    FVisibleCount = std::max(1, (workHeight + FItemHeight - 1) / FItemHeight);
    FVBar->SetParams(0, FCount, FVisibleCount);
    FVBar->SetLargeChange(FVisibleCount);
    // The work area gives up the bar's width only while SetParams leaves the bar visible.
    const int barWidth = FVBar->Visible() ? TIScrollBar::kDefaultWidth : 0;
    FWorkRect = QRect(frame, frame, std::max(0, width() - barWidth - 2 * frame), workHeight);
    FVBar->SetBounds(QRect(FWorkRect.left() + FWorkRect.width(), FWorkRect.top(),
                           TIScrollBar::kDefaultWidth, workHeight));
    // After a resize or a change in the count, the old top may lie past the new end. A running
    // slide is finished because its pixel start belongs to the old layout.
    const int top = std::clamp(FTopIndex, 0, MaxTopIndex());
    if (top != FTopIndex) {
        FinishSlide();
        FTopIndex = top;
    }
    FVBar->SetPosition(FTopIndex);
    FInGeometry = false;
    Invalidate();
}

// Marks the bitmap stale; while a BeginUpdate is open, the repaint waits for the matching
// EndUpdate.
void TIListControl::Invalidate() {
    FDirty = true;
    if (FUpdating == 0)
        update();
}

void TIListControl::BeginUpdate() {
    ++FUpdating;
}

// An EndUpdate without a matching BeginUpdate is ignored; the last one recomputes the geometry
// once for all changes made in between.
void TIListControl::EndUpdate() {
    if (FUpdating == 0)
        return;
    if (--FUpdating == 0) {
        UpdateGeometry();
        Invalidate();
    }
}

// A refused height leaves the current one in place. A slide is finished first because its offsets
// are in pixels of the old height.
bool TIListControl::SetItemHeight(int height) {
    if (height < 1) {
        qWarning("Can not Set ItemHeight < 1.");
        return false;
    }
    if (height == FItemHeight)
        return true;
    FinishSlide();
    FItemHeight = height;
    UpdateGeometry();
    return true;
}

void TIListControl::SetActiveItem(int index) {
    // Any negative index means there is no active item.
    index = std::max(-1, index);
    if (index == FActiveItem)
        return;
    FActiveItem = index;
    Invalidate();
}

void TIListControl::SetOwnerDraw(bool on) {
    if (on == FOwnerDraw)
        return;
    FOwnerDraw = on;
    Invalidate();
}

void TIListControl::SetMultiSelect(bool on) {
    if (on == FMultiSelect)
        return;
    FMultiSelect = on;
    // Turning multi-select off keeps only the current item selected.
    if (!on)
        SelectOnly(FItemIndex);
}

void TIListControl::SetColor(const QColor& color) {
    if (color == FColor)
        return;
    FColor = color;
    Invalidate();
}

// --- geometry --------------------------------------------------------------

int TIListControl::ItemAtY(int y) const {
    // Rows are counted from the top index: with the work area's top edge at 1, 30 px rows and a
    // top of 4, y = 65 is row 2, which is item 6. A row past the last item gives -1.
    if (y < FWorkRect.top() || y >= FWorkRect.top() + FWorkRect.height())
        return -1;
    const int index = (y - FWorkRect.top()) / FItemHeight + FTopIndex;
    return index < FCount ? index : -1;
}

int TIListControl::ItemAtPoint(QPoint p) const {
    if (p.x() < FWorkRect.left() || p.x() >= FWorkRect.left() + FWorkRect.width())
        return -1;
    return ItemAtY(p.y());
}

bool TIListControl::IsItemVisible(int Index) const {
    // A row cut off at the bottom of the work area still counts as visible.
    return IsItem(Index) && Index >= FTopIndex &&
           qint64(Index - FTopIndex) * FItemHeight < FWorkRect.height();
}

QRect TIListControl::GetItemRect(int Index) const {
    if (!IsItem(Index))
        return QRect();
    // Worked in 64 bits because the distance from the top times the row height can pass the int
    // range for far-off items.
    const qint64 y = FWorkRect.top() + qint64(Index - FTopIndex) * FItemHeight;
    if (y < INT_MIN / 2 || y > INT_MAX / 2)
        return QRect(); // so far out of view that it cannot be a rectangle
    return QRect(FWorkRect.left(), static_cast<int>(y), FWorkRect.width(), FItemHeight);
}

// Returns the top that brings index into view with the least movement. An item above the view
// becomes the top, an item below becomes the lowest row (which may be partly shown), and otherwise
// the top stays.
int TIListControl::TopToSee(int index) const {
    if (index < FTopIndex)
        return index;
    if (IsItemVisible(index))
        return FTopIndex;
    return index - FVisibleCount + 1;
}

// --- scrolling ---------------------------------------------------------------

void TIListControl::SetTopIndex(int index) {
    SetTopInternal(index, false);
}

void TIListControl::ToSeeItem(int Index) {
    if (FCount == 0)
        return;
    // Out-of-range indices are clamped to the first or last item, and the move slides.
    Index = std::clamp(Index, 0, FCount - 1);
    ScrollRows(TopToSee(Index) - FTopIndex, true);
}

// Every scroll goes through the bar, which clamps it and reports what moved.
void TIListControl::ScrollRows(int rows, bool slide) {
    if (rows == 0)
        return;
    // Passes the row count as a custom step; the bar clamps it and reports back through
    // VBarScroll.
    FVBar->DoScroll(rows > 0 ? smAdd : smDec, slide, std::abs(rows), scCustom);
}

void TIListControl::VBarScroll(TIScrollBar*, bool StartChange, TIScrollCode Code, TScrollMode Mode,
                               int ChangeValue) {
    // Worked in 64 bits so a large ChangeValue from the bar cannot wrap; SetTopInternal narrows it
    // again to MaxTopIndex.
    const qint64 wanted = qint64(FTopIndex) + (Mode == smAdd ? ChangeValue : -qint64(ChangeValue));
    const int top = static_cast<int>(std::clamp<qint64>(wanted, 0, std::max(0, FCount - 1)));
    // Only the start of a change slides; dragging the bar's thumb (scTrackMove) and the steps that
    // follow a start jump.
    SetTopInternal(top, StartChange && Code != scTrackMove);
}

void TIListControl::SetTopInternal(int index, bool slide) {
    index = std::clamp(index, 0, MaxTopIndex());
    // The bar is updated even when the top stays, so a clamped request puts the bar back in step.
    FVBar->SetPosition(index);
    if (index == FTopIndex)
        return;
    // Read before the top changes and possibly mid-slide, so a new slide starts from what is on
    // screen now.
    const int from = VisibleTopPixel();
    FTopIndex = index;
    // A hidden list has nothing to show sliding.
    if (slide && isVisible()) {
        const qint64 to = qint64(index) * FItemHeight;
        const qint64 distance = std::abs(to - from);
        FSlideFromPixel = from;
        FSlideDistance = static_cast<int>(std::min<qint64>(distance, INT_MAX));
        FSlideDirection = to > from ? 1 : -1;
        FSlideFrame = 0;
        // A slide has up to 21 frames at 200 / D ms each, but never faster than 10 ms. For example
        // D = 90 px runs 21 frames at 10 ms, and D = 8 runs 9 frames at 25 ms.
        FSlideFrames = std::min(FSlideDistance, 20) + 1;
        FSlideTimer.start(std::max(10, FSlideDistance > 0 ? 200 / FSlideDistance : 10));
        // The new top can land exactly on the pixel being shown, for example when a slide is
        // turned back; then there is nothing to animate.
        if (FSlideDistance == 0)
            FinishSlide();
    } else {
        // Without a slide the new top is drawn at once.
        FSlideTimer.stop();
        FSlideFrames = 0;
    }
    Invalidate();
}

int TIListControl::VisibleTopPixel() const {
    if (FSlideFrames == 0)
        return FTopIndex * FItemHeight;
    // Frame k is offset by trunc(k * max(1, D / 20)); integer arithmetic keeps
    // the last frame exactly on the new top.
    const qint64 k = FSlideFrame;
    // For example a slide from pixel 0 over D = 90 shows pixel 45 at frame 10.
    const qint64 offset = FSlideDistance >= 20 ? k * FSlideDistance / 20 : k;
    return static_cast<int>(FSlideFromPixel + FSlideDirection * offset);
}

void TIListControl::SlideTimerTimer() {
    if (FSlideFrames == 0) {
        FSlideTimer.stop();
        return;
    }
    ++FSlideFrame;
    // Stops at the frame whose offset equals the whole distance, and from there the plain top
    // takes over.
    if (FSlideFrame >= FSlideFrames - 1)
        FinishSlide();
    else
        Invalidate();
}

void TIListControl::FinishSlide() {
    FSlideTimer.stop();
    // Can be called when nothing slides; it then only makes sure the timer is stopped.
    if (FSlideFrames == 0)
        return;
    FSlideFrames = 0;
    FSlideFrame = 0;
    Invalidate();
}

// --- selection ---------------------------------------------------------------

void TIListControl::SelectOnly(int index) {
    // Clears all bits first, so an index of -1 leaves nothing selected.
    FSelectList.UnSelectAll();
    FSelectList.Select(index);
    FItemIndex = index;
    FFocusItem = index;
    Invalidate();
}

void TIListControl::SetItemIndex(int index) {
    // -1 clears the selection and anything past the end picks the last item. The list scrolls only
    // when the item is not already at least partly in view.
    index = std::clamp(index, -1, FCount - 1);
    if (index == FItemIndex)
        return;
    SelectOnly(index);
    if (!IsItemVisible(index))
        ToSeeItem(index);
}

void TIListControl::SetSelected(int index, bool Value) {
    if (!IsItem(index))
        return;
    // Without multi-select, selecting goes through the current item, and unselecting an item other
    // than the current one does nothing.
    if (!FMultiSelect) {
        if (Value)
            SetItemIndex(index);
        else if (index == FItemIndex)
            SetItemIndex(-1);
        return;
    }
    if (Value)
        FSelectList.Select(index);
    else
        FSelectList.UnSelect(index);
    Invalidate();
}

// --- items -------------------------------------------------------------------

void TIListControl::InsertItem(int index) {
    // The count and both bit lists grow together, and every bookkeeping index keeps pointing at
    // the same item.
    index = std::clamp(index, 0, FCount);
    ++FCount;
    FSelectList.Insert(index);
    FBakList.Insert(index);
    ShiftForInsert(FItemIndex, index);
    ShiftForInsert(FFocusItem, index);
    ShiftForInsert(FDownItem, index);
    ShiftForInsert(FMouseItem, index);
    ShiftForInsert(FMoveItem, index);
    FinishSlide();
    UpdateGeometry();
}

void TIListControl::DeleteItem(int index) {
    if (!IsItem(index))
        return;
    // A bookkeeping index that pointed at the deleted item becomes -1.
    --FCount;
    FSelectList.Delete(index);
    FBakList.Delete(index);
    ShiftForDelete(FItemIndex, index);
    ShiftForDelete(FFocusItem, index);
    ShiftForDelete(FDownItem, index);
    ShiftForDelete(FMouseItem, index);
    ShiftForDelete(FMoveItem, index);
    FinishSlide();
    UpdateGeometry(); // pulls the top up when the view would run past the end
}

void TIListControl::ClearItems() {
    ResetItems(0);
}

// Starts over: all selection and tracking is dropped and the top goes back to 0; Assign and
// ClearItems come through here.
void TIListControl::ResetItems(int count) {
    StopMousePage();
    FinishSlide();
    FCount = std::max(0, count);
    FSelectList.SetCount(FCount);
    FBakList.SetCount(FCount);
    FItemIndex = FFocusItem = FDownItem = FMouseItem = FMoveItem = -1;
    FTopIndex = 0;
    UpdateGeometry();
}

void TIListControl::ItemChanged(int index) {
    // During a slide, rows outside the settled view can be on screen, so any change repaints.
    if (IsItemVisible(index) || IsSliding())
        Invalidate();
}

// --- painting ----------------------------------------------------------------

QString TIListControl::ItemText(int) const {
    // Rows of this class draw with no text.
    return QString();
}

TListItemState TIListControl::ItemState(int index) const {
    TListItemState state;
    if (index == FActiveItem)
        state |= isActive;
    if (FSelectList.Selected(index))
        state |= isSelected;
    // The hovered item shows as isDown only while the press that started on it is held.
    if (index == FMouseItem)
        state |= (FMouseDown && index == FDownItem) ? isDown : isUp;
    if (!isEnabled())
        state |= isDisabled;
    if (index == FFocusItem && hasFocus())
        state |= isFocused;
    return state;
}

void TIListControl::DrawItem(QPainter& canvas, int index, const QRect& rect, TListItemState state) {
    const bool selected = state.testFlag(isSelected);
    canvas.fillRect(rect, selected ? palette().color(QPalette::Highlight) : FColor);
    canvas.setPen(selected ? palette().color(QPalette::HighlightedText)
                           : palette().color(QPalette::Text));
    canvas.drawText(rect.adjusted(1, 1, -1, -1), Qt::AlignLeft | Qt::AlignVCenter, ItemText(index));
}

void TIListControl::DrawFrame(QPainter&) {}

void TIListControl::DrawScrollBarPart(QPainter&, TScrollBarPos, const QRect&, TScrollPartState) {}

void TIListControl::RenderBitmap() {
    // The bitmap is sized in device pixels, so text stays sharp on scaled screens.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (pixels.isEmpty())
        return;
    if (FBmp.size() != pixels)
        FBmp = QPixmap(pixels);
    FBmp.setDevicePixelRatio(ratio);

    QPainter canvas(&FBmp);
    canvas.fillRect(rect(), FColor);
    if (FCount > 0 && !FWorkRect.isEmpty()) {
        const int pixelTop = VisibleTopPixel();
        const int workBottom = FWorkRect.top() + FWorkRect.height();
        // The first row comes from the pixel offset: with pixelTop 45 and 30 px rows, item 1 is
        // drawn 15 px above the work area's top and is half hidden.
        int index = std::max(0, pixelTop / FItemHeight);
        qint64 y = FWorkRect.top() + qint64(index) * FItemHeight - pixelTop;
        for (; index < FCount && y < workBottom; ++index, y += FItemHeight) {
            const QRect row(FWorkRect.left(), static_cast<int>(y), FWorkRect.width(), FItemHeight);
            canvas.save();
            // The clip keeps rows that slide past the edges off the frame and the bar; save and
            // restore stop an owner-draw handler's painter changes from leaking into the next row.
            canvas.setClipRect(row.intersected(FWorkRect));
            canvas.setFont(font());
            if (FOwnerDraw)
                emit ItemDraw(&canvas, index, row, ItemState(index));
            else
                DrawItem(canvas, index, row, ItemState(index));
            canvas.restore();
        }
    }
    // The frame and the bar are drawn last, over any row.
    DrawFrame(canvas);
    FVBar->Paint(canvas);
    FDirty = false;
}

void TIListControl::paintEvent(QPaintEvent*) {
    // The bitmap is also redrawn when its size in device pixels no longer matches, as after a
    // change of screen scale.
    if (FDirty || FBmp.size() != size() * devicePixelRatioF())
        RenderBitmap();
    if (FBmp.isNull())
        return;
    QPainter screen(this);
    screen.drawPixmap(0, 0, FBmp); // one copy: the list never shows half-drawn rows
}

void TIListControl::resizeEvent(QResizeEvent*) {
    // A running slide is finished, because its pixel positions belong to the old size.
    FinishSlide();
    UpdateGeometry();
}

// --- mouse -------------------------------------------------------------------

void TIListControl::PressSelect(int index) {
    if (!FMultiSelect) {
        SetItemIndex(index);
        return;
    }
    // Dragging in a multiple selection spans from the pressed item over what
    // the press left selected.
    FSelectList = FBakList;
    FSelectList.SelectSome(FDownItem, index);
    FItemIndex = FFocusItem = index;
    Invalidate();
}

bool TIListControl::PressOnScrollBar(const QPoint& p) {
    if (FVBar->PartAt(p) == spNone)
        return false;
    // From here on, moves and the release go to the bar until the button comes up.
    FBarMouse = true;
    FVBar->MouseDown(p);
    return true;
}

void TIListControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint p = event->position().toPoint();
    if (PressOnScrollBar(p))
        return;
    // Marks a press inside the list's own area; a Click on release needs it.
    FClicked = true;
    const int item = ItemAtPoint(p);
    if (item >= 0) {
        FMouseDown = true;
        const Qt::KeyboardModifiers mods = event->modifiers();
        // Ctrl toggles one item and Shift replaces the selection with the span from the current
        // item; any other press selects only the item hit.
        if (FMultiSelect && mods.testFlag(Qt::ControlModifier)) {
            FSelectList.ChangeSelect(item);
            FItemIndex = FFocusItem = item;
        } else if (FMultiSelect && mods.testFlag(Qt::ShiftModifier) && FItemIndex >= 0) {
            FSelectList.UnSelectAll();
            FSelectList.SelectSome(FItemIndex, item);
            FFocusItem = item;
        } else {
            SetItemIndex(item);
        }
        // This snapshot is what PressSelect restores on each drag step.
        FBakList = FSelectList;
        FDownItem = item;
        FMoveItem = item;
        FMouseItem = item;
        Invalidate();
    }
    // The focus is taken even when the press hits no item.
    setFocus(Qt::MouseFocusReason);
}

void TIListControl::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (FBarMouse) {
        FVBar->MouseMove(p);
        return;
    }
    // With no button held, only the hover and the bar's hot parts are tracked.
    if (!FMouseDown) {
        FVBar->MouseMove(p); // hot parts
        const int hover = ItemAtPoint(p);
        if (hover != FMouseItem) {
            FMouseItem = hover;
            Invalidate();
        }
        return;
    }
    const int y = p.y();
    const int workTop = FWorkRect.top();
    const int workBottom = FWorkRect.top() + FWorkRect.height(); // first row below
    int target;
    // Above the work area the drag aims at the top row, and below it at the lowest visible row, so
    // the selection keeps up while auto-scroll moves.
    if (y < workTop)
        target = FCount > 0 ? FTopIndex : -1;
    else if (y >= workBottom)
        target = std::min(FTopIndex + FVisibleCount - 1, FCount - 1);
    else
        target = ItemAtY(y);
    const int hover = ItemAtY(y);
    if (hover != FMouseItem) {
        FMouseItem = hover;
        Invalidate();
    }
    // PressSelect runs only when the target row changes.
    if (target >= 0 && target != FMoveItem) {
        FMoveItem = target;
        PressSelect(target);
    }
    if (y < workTop)
        SetMousePage(ZoneBeyond(workTop - y, false));
    else if (y >= workBottom)
        SetMousePage(ZoneBeyond(y - workBottom + 1, true));
    else
        SetMousePage(cpNone);
}

void TIListControl::SetMousePage(TMouseChangePage page) {
    // Staying in the same zone leaves the running timer alone, so a steady stream of moves cannot
    // keep delaying it.
    if (page == FMousePage)
        return;
    FMousePage = page;
    if (page == cpNone) {
        FMousePageTimer.stop();
        return;
    }
    FMousePageTimer.start(MousePageIntervalFor(page));
    // Entering a zone moves one row at once, sliding.
    const bool forward = IsForwardPage(page);
    ScrollRows(forward ? 1 : -1, true);
    SelectEdgeRow(forward);
}

void TIListControl::MousePageTimerTimer() {
    // The timer stops itself once the button is up or the pointer is back over the rows.
    if (FMousePage == cpNone || !FMouseDown) {
        StopMousePage();
        return;
    }
    const bool forward = IsForwardPage(FMousePage);
    ScrollRows(forward ? 1 : -1, false);
    SelectEdgeRow(forward);
}

void TIListControl::SelectEdgeRow(bool forward) {
    if (FCount == 0)
        return;
    // The row at the edge the scroll moved toward joins the drag selection.
    const int index = forward ? std::min(FTopIndex + FVisibleCount - 1, FCount - 1) : FTopIndex;
    FMoveItem = index;
    PressSelect(index);
}

void TIListControl::StopMousePage() {
    FMousePageTimer.stop();
    FMousePage = cpNone;
}

// Ends any press, whether on the bar or on the rows. Focus loss, hiding and disabling call it, so
// no drag or auto-scroll outlives them.
void TIListControl::EndMousePress() {
    StopMousePage();
    if (FBarMouse)
        FVBar->CancelMode();
    FBarMouse = false;
    FClicked = false;
    if (FMouseDown || FDownItem >= 0) {
        FMouseDown = false;
        FDownItem = -1;
        Invalidate();
    }
}

void TIListControl::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPoint p = event->position().toPoint();
    if (FBarMouse) {
        FBarMouse = false;
        FVBar->MouseUp(p);
        return;
    }
    StopMousePage();
    const bool wasDown = FMouseDown;
    const int down = FDownItem;
    // Click needs the press and the release both inside the widget, even when they hit different
    // items or no item.
    const bool clicked = FClicked && rect().contains(p);
    FMouseDown = false;
    FDownItem = -1;
    FClicked = false;
    FMouseItem = ItemAtPoint(p);
    Invalidate();
    // A handler may close the window that owns this list.
    QPointer<TIListControl> alive(this);
    // ItemClick fires only when the release lands on the item that was pressed.
    if (wasDown && down >= 0 && ItemAtPoint(p) == down)
        emit ItemClick(down);
    if (alive && clicked)
        emit Click();
}

void TIListControl::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    const QPoint p = event->position().toPoint();
    // The bar takes the second click of a double click as another press.
    if (PressOnScrollBar(p))
        return;
    setFocus(Qt::MouseFocusReason);
    // The first click of the pair has already selected the item; this press only reports it.
    const int item = ItemAtPoint(p);
    if (item >= 0)
        emit ItemDblClick(item);
}

void TIListControl::leaveEvent(QEvent* event) {
    FVBar->MouseLeave();
    // During a drag the hover is kept, so dragging outside the widget goes on.
    if (!FMouseDown && FMouseItem >= 0) {
        FMouseItem = -1;
        Invalidate();
    }
    QWidget::leaveEvent(event);
}

// --- wheel -------------------------------------------------------------------

void TIListControl::wheelEvent(QWheelEvent* event) {
    // The event is always accepted so it never reaches the parent; the wheel is ignored while drag
    // auto-scroll runs.
    event->accept();
    if (FMousePage != cpNone)
        return;
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return;
    // Fine-grained devices send parts of a notch; a turn counts once it adds
    // up to a whole one.
    if (FWheelRemainder != 0 && (FWheelRemainder > 0) != (delta > 0))
        FWheelRemainder = 0;
    FWheelRemainder += delta;
    // Two events of -60 add up to one forward notch; a single -300 gives two notches and keeps -60
    // for later.
    while (std::abs(FWheelRemainder) >= kNotch) {
        const bool forward = FWheelRemainder < 0; // toward the user
        FWheelRemainder += forward ? kNotch : -kNotch;
        WheelNotch(forward);
    }
}

void TIListControl::WheelNotch(bool forward) {
    // Turning back restarts the acceleration.
    if (FWheel.Wheeling && FWheel.IsAdd != forward)
        FWheel.WheelCount = 0;
    FWheel.IsAdd = forward;
    FWheel.WheelCount = std::min(FWheel.WheelCount + 1, kMaxWheelCount);
    if (!FWheel.Wheeling) {
        FWheel.Wheeling = true;
        FWheelTimer.start(kWheelWindowMs);
    }
    const int rows = std::min(FWheel.WheelCount * kWheelRowsPerNotch, std::max(1, FCount));
    ScrollRows(forward ? rows : -rows, true);
}

void TIListControl::WheelTimerTimer() {
    // Closes the window: the next notch scrolls the base amount again.
    FWheelTimer.stop();
    FWheel.Wheeling = false;
    FWheel.WheelCount = 0;
}

// --- keyboard ----------------------------------------------------------------

void TIListControl::MoveSelectionByKey(int index, TKeyFirst key, bool extraRow) {
    index = std::clamp(index, -1, FCount - 1);
    if (index != FItemIndex)
        SelectOnly(index);
    if (FCount == 0)
        return;
    // extraRow raises the top by one so a partly cut last row shows in full. With a height of 100,
    // 30 px rows and 10 items, End selects 9; TopToSee gives 6 and the extra row makes it 7, which
    // is MaxTopIndex.
    const int top = std::clamp(TopToSee(std::max(index, 0)) + (extraRow ? 1 : 0), 0, MaxTopIndex());
    if (top == FTopIndex)
        return;
    // The first move out of view slides; repeats of the held key jump.
    const bool held = key != kfNone && FKeyPage == key;
    ScrollRows(top - FTopIndex, !held);
    // Home and End (kfNone) never count as a held key.
    if (key != kfNone)
        FKeyPage = key;
}

void TIListControl::keyPressEvent(QKeyEvent* event) {
    const int old = FItemIndex;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        // Up with item 0 selected, or with nothing selected, does nothing.
        if (FItemIndex >= 1)
            MoveSelectionByKey(FItemIndex - 1, kfUp, false);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        if (FCount == 0)
            break;
        if (FItemIndex == FCount - 1) {
            // On the last item: finish showing its row if it is cut off.
            const QRect row = GetItemRect(FItemIndex);
            if (row.isNull() || row.top() + row.height() > FWorkRect.top() + FWorkRect.height()) {
                ScrollRows(MaxTopIndex() - FTopIndex, FKeyPage != kfDown);
                FKeyPage = kfDown;
            }
            break;
        }
        // Moving onto the last item asks for the extra row, so that item is fully shown.
        MoveSelectionByKey(FItemIndex + 1, kfDown, FItemIndex + 1 == FCount - 1);
        break;
    case Qt::Key_PageUp:
        if (FVBar->Enabled()) {
            // One screen less one row: from item 3 with 6 rows visible the target is -2, which
            // becomes -1 (no selection) on a fresh press and 0 while the key is held.
            int target = FItemIndex - FVisibleCount + 1;
            if (target < -1)
                target = event->isAutoRepeat() ? 0 : -1;
            MoveSelectionByKey(target, kfPrior, false);
        }
        break;
    case Qt::Key_PageDown:
        if (FVBar->Enabled()) {
            // From item 3 with 6 rows visible, the target is 9, capped at the last item.
            const int target = std::min(FItemIndex + FVisibleCount, FCount - 1);
            MoveSelectionByKey(target, kfNext, target == FCount - 1);
        }
        break;
    case Qt::Key_Home:
        if (FCount > 0)
            MoveSelectionByKey(0, kfNone, false);
        break;
    case Qt::Key_End:
        if (FCount > 0)
            MoveSelectionByKey(FCount - 1, kfNone, true);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Click fires only when the selection moved, so Home on item 0 emits nothing.
    if (FItemIndex != old)
        emit Click();
}

void TIListControl::keyReleaseEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Auto-repeat sends releases while the key is still held.
        if (!event->isAutoRepeat())
            FKeyPage = kfNone;
        event->accept();
        return;
    default:
        QWidget::keyReleaseEvent(event);
    }
}

// --- focus, enabling, visibility ---------------------------------------------

void TIListControl::focusInEvent(QFocusEvent* event) {
    Invalidate();
    QWidget::focusInEvent(event);
}

void TIListControl::focusOutEvent(QFocusEvent* event) {
    // Losing the focus mid-drag ends the press and forgets any held key.
    EndMousePress();
    FKeyPage = kfNone;
    Invalidate();
    QWidget::focusOutEvent(event);
}

void TIListControl::hideEvent(QHideEvent* event) {
    // A hidden list stops its slide and any press in progress.
    FinishSlide();
    EndMousePress();
    QWidget::hideEvent(event);
}

void TIListControl::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::EnabledChange:
        // A list disabled mid-press drops the press, the bar's mode and the hover.
        if (!isEnabled()) {
            EndMousePress();
            FVBar->CancelMode();
            FMouseItem = -1;
        }
        Invalidate();
        break;
    case QEvent::FontChange:
        EnsureFontFallback();
        Invalidate();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

// The design font "微软雅黑" is not installed here: keep the CJK family behind
// whatever the owner asks for, so titles never fall back to a Latin-only face.
void TIListControl::EnsureFontFallback() {
    static const QString kCjkFamily = QStringLiteral("Noto Sans CJK SC");
    // setFont sends a FontChange, which calls this method again through changeEvent; FFixingFont
    // stops that second round.
    if (FFixingFont)
        return;
    QFont f = font();
    QStringList families = f.families();
    if (families.isEmpty())
        families << f.family();
    // Once the family is present, no setFont is made, which also ends the chain of FontChange
    // events.
    if (families.contains(kCjkFamily))
        return;
    families << kCjkFamily;
    f.setFamilies(families);
    FFixingFont = true;
    setFont(f);
    FFixingFont = false;
}

// ---------------------------------------------------------------------------
// TIGUIListControl

namespace {

const QColor kFrameDark(31, 31, 31);
const QColor kFrameLight(79, 79, 79);
const QColor kRowSelected(50, 50, 50);
const QColor kRowNormal(64, 64, 64);
const QColor kTextFocused(255, 200, 0);
const QColor kTextActive(255, 157, 60);
const QColor kTextNormal(196, 187, 181);
// The inactive-caption gradient colour of the platform the look was drawn for.
const QColor kTextDisabled(215, 228, 242);
const QColor kTrack(196, 187, 181);
const QColor kTrackPressed(110, 110, 110);

// The plain light look.
const QColor kPlainFrame(160, 160, 160);
const QColor kPlainTrack(235, 235, 235);
const QColor kPlainTrackPressed(200, 200, 200);
const QColor kPlainButton(215, 215, 215);
const QColor kPlainButtonHot(228, 228, 228);
const QColor kPlainButtonPressed(190, 190, 190);
const QColor kPlainArrow(90, 90, 90);

// 1 px raised or sunken edge: top and left in one colour, bottom and right
// (including both far corners) in the other.
void Frame3D(QPainter& canvas, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    // Empty rectangles are skipped. For a 10 x 10 square at (0, 0), the top row covers x 0..8 and
    // the left column y 0..8, while the right column and bottom row take x 9 and y 9 in full.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    canvas.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    canvas.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    canvas.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    canvas.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
}

enum class Arrow { Up, Down, Left, Right };

// A 7 x 4 px triangle centred in r.
void DrawArrow(QPainter& canvas, const QRect& r, Arrow arrow, const QColor& color) {
    const int cx = r.left() + r.width() / 2;
    const int cy = r.top() + r.height() / 2;
    for (int i = 0; i < 4; ++i) {
        // For Up the rows from cy - 2 to cy + 1 are 1, 3, 5 and 7 px wide, with the point at the
        // top; Down reverses them, and Left and Right turn the same rows into columns.
        const int half = (arrow == Arrow::Up || arrow == Arrow::Left) ? i : 3 - i;
        if (arrow == Arrow::Up || arrow == Arrow::Down)
            canvas.fillRect(QRect(cx - half, cy - 2 + i, 2 * half + 1, 1), color);
        else
            canvas.fillRect(QRect(cx - 2 + i, cy - half, 1, 2 * half + 1), color);
    }
}

} // namespace

TIGUIListControl::TIGUIListControl(QWidget* parent) : TIListControl(parent) {
    // The base constructor's call still reached the base FrameWidth under C++ rules for virtual
    // calls during construction.
    UpdateGeometry(); // the frame width is known only now
}

void TIGUIListControl::SetGUIStyle(TListControlGUI style) {
    if (style == FGUIStyle)
        return;
    FGUIStyle = style;
    // The geometry is redone because the frame width depends on the style.
    StyleChanged();
    UpdateGeometry();
}

int TIGUIListControl::FrameWidth() const {
    // Intaglio draws two nested edges, so its work area is inset 2 px instead of 1.
    return FGUIStyle == lcgIintaglio ? 2 : 1;
}

void TIGUIListControl::DrawItem(QPainter& canvas, int index, const QRect& rect,
                                TListItemState state) {
    const QRect textRect = rect.adjusted(1, 1, -1, -1);
    // Text too wide for the row is cut with a trailing ellipsis.
    const QString text = canvas.fontMetrics().elidedText(ItemText(index), Qt::ElideRight,
                                                         std::max(0, textRect.width()));
    // In the lowered dark look each row is its own framed tile. For the text colour, disabled wins
    // over focused, focused over active, and active over normal.
    if (FGUIStyle == lcgLowered) {
        if (state.testFlag(isSelected)) {
            canvas.fillRect(rect, kRowSelected);
            Frame3D(canvas, rect, kFrameLight, kFrameDark);
        } else if (state.testFlag(isActive)) {
            canvas.fillRect(rect, kRowSelected);
            Frame3D(canvas, rect, kRowSelected, kFrameDark);
        } else {
            canvas.fillRect(rect, kRowNormal);
            Frame3D(canvas, rect, kFrameLight, kFrameDark);
        }
        if (state.testFlag(isDisabled))
            canvas.setPen(kTextDisabled);
        else if (state.testFlag(isFocused))
            canvas.setPen(kTextFocused);
        else if (state.testFlag(isActive))
            canvas.setPen(kTextActive);
        else
            canvas.setPen(kTextNormal);
    } else {
        const QPalette& pal = palette();
        const bool selected = state.testFlag(isSelected);
        canvas.fillRect(rect, selected ? pal.color(QPalette::Highlight) : Color());
        if (state.testFlag(isDisabled))
            canvas.setPen(pal.color(QPalette::Disabled, QPalette::Text));
        else if (selected)
            canvas.setPen(pal.color(QPalette::HighlightedText));
        else if (state.testFlag(isActive))
            canvas.setPen(pal.color(QPalette::Link));
        else
            canvas.setPen(pal.color(QPalette::Text));
    }
    canvas.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    // The palette looks mark the focus with a dotted rectangle, since their text colour does not
    // show it.
    if (FGUIStyle != lcgLowered && state.testFlag(isFocused)) {
        canvas.save();
        canvas.setPen(QPen(canvas.pen().color(), 1, Qt::DotLine));
        canvas.drawRect(rect.adjusted(0, 0, -1, -1));
        canvas.restore();
    }
}

void TIGUIListControl::DrawFrame(QPainter& canvas) {
    const QRect all = rect();
    switch (FGUIStyle) {
    case lcgLowered:
        // Lowered and flat draw one single-coloured edge; intaglio draws two nested sunken edges.
        Frame3D(canvas, all, kFrameDark, kFrameDark);
        break;
    case lcgFlat:
        Frame3D(canvas, all, kPlainFrame, kPlainFrame);
        break;
    case lcgIintaglio:
        Frame3D(canvas, all, QColor(128, 128, 128), QColor(255, 255, 255));
        Frame3D(canvas, all.adjusted(1, 1, -1, -1), QColor(64, 64, 64), QColor(223, 223, 223));
        break;
    }
}

void TIGUIListControl::DrawScrollBarPart(QPainter& canvas, TScrollBarPos part, const QRect& r,
                                         TScrollPartState state) {
    const bool lowered = FGUIStyle == lcgLowered;
    const bool pressed = state.testFlag(psPressed);
    const bool hot = state.testFlag(psHot);
    // The space on either side of the bar is filled with no mark.
    if (part == spLeftSpace || part == spRightSpace) {
        canvas.fillRect(r, lowered ? (pressed ? kTrackPressed : kTrack)
                                   : (pressed ? kPlainTrackPressed : kPlainTrack));
        return;
    }
    if (lowered) {
        canvas.fillRect(r, hot || pressed ? kRowSelected : kRowNormal);
        Frame3D(canvas, r, pressed ? kFrameDark : kFrameLight, kFrameDark);
    } else {
        canvas.fillRect(r, pressed ? kPlainButtonPressed : hot ? kPlainButtonHot : kPlainButton);
        Frame3D(canvas, r, kPlainFrame, kPlainFrame);
    }
    const QColor mark = lowered ? kTextNormal : kPlainArrow;
    // The same code serves horizontal bars, turning the arrows and the grip.
    const bool vertical = VBar()->Kind() == sbVertical;
    const int cx = r.left() + r.width() / 2;
    const int cy = r.top() + r.height() / 2;
    switch (part) {
    case spLeftBtn:
        DrawArrow(canvas, r, vertical ? Arrow::Up : Arrow::Left, mark);
        break;
    case spRightBtn:
        DrawArrow(canvas, r, vertical ? Arrow::Down : Arrow::Right, mark);
        break;
    case spTrack:
        // Three dots 3 px apart mark the centre of the spTrack part.
        for (int d = -3; d <= 3; d += 3) {
            if (vertical)
                canvas.fillRect(QRect(cx + d, cy, 1, 1), mark);
            else
                canvas.fillRect(QRect(cx, cy + d, 1, 1), mark);
        }
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// TIListControlString

int TIListControlString::Add(const QString& s) {
    // The text is stored before the owner is told, so any repaint the owner asks for already finds
    // it.
    FList.append(s);
    const int index = Count() - 1;
    FOwner->InsertItem(index);
    return index;
}

void TIListControlString::Insert(int index, const QString& s) {
    // Clamped the same way TSelectList::Insert clamps, so both sides insert at the same index.
    index = std::clamp(index, 0, Count());
    FList.insert(index, s);
    FOwner->InsertItem(index);
}

void TIListControlString::Delete(int index) {
    // An index out of range is ignored, and the owner is not told.
    if (index < 0 || index >= Count())
        return;
    FList.removeAt(index);
    FOwner->DeleteItem(index);
}

void TIListControlString::Clear() {
    FList.clear();
    FOwner->ClearItems();
}

void TIListControlString::Put(int index, const QString& s) {
    if (index < 0 || index >= Count())
        return;
    // The owner repaints only if the changed row is in view or a slide is running.
    FList[index] = s;
    FOwner->ItemChanged(index);
}

void TIListControlString::Assign(const QStringList& lines) {
    // A whole new list resets the selection and scrolling instead of shifting index by index.
    FList = lines;
    FOwner->ResetItems(Count());
}

void TIListControlString::SetText(const QString& text) {
    QString normal = text;
    // CR LF and a lone CR both become LF: "a\r\nb\n" gives ["a", "b"], and empty text gives no
    // lines, since the single empty piece is removed.
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = normal.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // a closing line break ends the last line
    Assign(lines);
}

QString TIListControlString::Text() const {
    QString text;
    // Every line ends with LF, so SetText(Text()) gives back the same lines.
    for (const QString& line : FList)
        text += line + QLatin1Char('\n');
    return text;
}

void TIListControlString::BeginUpdate() {
    // Calls made between BeginUpdate and EndUpdate repaint and lay out once, when the owner's last
    // EndUpdate runs.
    FOwner->BeginUpdate();
}

void TIListControlString::EndUpdate() {
    FOwner->EndUpdate();
}

// ---------------------------------------------------------------------------
// TIListBox

TIListBox::TIListBox(QWidget* parent)
    : TIGUIListControl(parent), FItems(std::make_unique<TIListControlString>(this)) {
    // The background is white and the item height follows the font.
    SetColor(Qt::white);
    SetAutoItemHeight(true);
}

TIListBox::~TIListBox() = default;

void TIListBox::SetAutoItemHeight(bool on) {
    if (on == FAutoItemHeight)
        return;
    FAutoItemHeight = on;
    ApplyAutoItemHeight();
}

void TIListBox::ApplyAutoItemHeight() {
    // The height is the font's line height plus the padding, never less than 1.
    if (FAutoItemHeight)
        SetItemHeight(std::max(1, QFontMetrics(font()).height() + AutoItemHeightPadding()));
}

void TIListBox::changeEvent(QEvent* event) {
    // The base runs first, so the CJK fallback family is in place before the height is measured.
    TIGUIListControl::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        ApplyAutoItemHeight();
}

} // namespace ludora
