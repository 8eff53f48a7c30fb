#pragma once
// The dark owner-drawn list of the lesson windows: every row is drawn into one
// off-screen pixmap together with the painted scroll bar, scrolls slide, the
// wheel accelerates and dragging past an edge scrolls by itself.
//
// Scrolls that slide change TopIndex at once; only the picture follows over
// the frames. Input that arrives during a slide therefore sees the final view,
// as it would if the slide had blocked the thread until done.
#include "content/ListItems.h"
#include "controls/uIScrollBar.h"

#include <QColor>
#include <QFlags>
#include <QPixmap>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

namespace ludora {

// A set of item indices as bits. Ranges may be given in either order and are
// clipped to the set; indices outside it are ignored.
class TSelectList {
public:
    explicit TSelectList(int count = 0);

    int Count() const { return static_cast<int>(FBits.size()); }
    void SetCount(int count);
    bool Selected(int index) const;
    int SelectedCount() const;

    void Select(int index);
    void UnSelect(int index);
    void ChangeSelect(int index);
    void SelectAll();
    void UnSelectAll();
    void SelectSome(int from, int to);
    void UnSelectSome(int from, int to);
    void ChangeSelectSome(int from, int to);

    // Keep the bits with their items when one is inserted or deleted.
    void Insert(int index);
    void Delete(int index);

    bool operator==(const TSelectList& other) const = default;

private:
    template <typename Op> void ForRange(int from, int to, Op op);
    std::vector<bool> FBits;
};

enum TListControlGUI { lcgLowered, lcgFlat, lcgIintaglio };

enum TKeyFirst { kfNone, kfUp, kfDown, kfPrior, kfNext };

enum TMouseChangePage { cpNone, cpAddMin, cpAddNormal, cpAddMax, cpDecMin, cpDecNormal, cpDecMax };

struct TListControlWheel {
    bool Wheeling = false;
    bool IsAdd = false;
    int WheelCount = 0;
};

enum TListItemStateFlag {
    isActive = 0x01,
    isSelected = 0x02,
    isDown = 0x04,
    isUp = 0x08,
    isDisabled = 0x10,
    isFocused = 0x20,
};
Q_DECLARE_FLAGS(TListItemState, TListItemStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TListItemState)

class TIListControlString;

// Items by count: selection, scrolling, mouse, keyboard and the painting loop.
// What a row looks like is left to DrawItem.
class TIListControl : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWheelWindowMs = 80;
    static constexpr int kWheelRowsPerNotch = 3;

    explicit TIListControl(QWidget* parent = nullptr);
    ~TIListControl() override;

    int GetCount() const { return FCount; }
    int ItemIndex() const { return FItemIndex; }
    // Clamped to -1 .. count - 1; an item out of view is slid into it.
    void SetItemIndex(int index);
    int TopIndex() const { return FTopIndex; }
    // Jumps without sliding; clamped to the scroll range.
    void SetTopIndex(int index);
    int ItemHeight() const { return FItemHeight; }
    // Refuses heights below 1 with a warning and returns false; the control
    // keeps its height then.
    bool SetItemHeight(int height);
    int ActiveItem() const { return FActiveItem; }
    void SetActiveItem(int index);
    bool OwnerDraw() const { return FOwnerDraw; }
    void SetOwnerDraw(bool on);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool on);
    QColor Color() const { return FColor; }
    void SetColor(const QColor& color);

    int ItemAtY(int y) const;
    int ItemAtPoint(QPoint p) const;
    void ToSeeItem(int Index);
    bool IsItem(int Index) const { return Index >= 0 && Index < FCount; }
    bool IsItemVisible(int Index) const;
    QRect GetItemRect(int Index) const;
    bool GetSelected(int index) const { return FSelectList.Selected(index); }
    void SetSelected(int index, bool Value);

    void BeginUpdate();
    void EndUpdate();

    // Rows the work area shows, the last one possibly partial (at least 1).
    int VisibleCount() const { return FVisibleCount; }
    QRect WorkRect() const { return FWorkRect; }
    TIScrollBar* VBar() const { return FVBar; }
    int FocusItem() const { return FFocusItem; }
    int DownItem() const { return FDownItem; }
    int MouseItem() const { return FMouseItem; }
    bool MouseIsDown() const { return FMouseDown; }
    TKeyFirst KeyPage() const { return FKeyPage; }
    TMouseChangePage MousePage() const { return FMousePage; }
    TListControlWheel Wheel() const { return FWheel; }

    // The timers' handlers and their state, public so that a test (or an owner
    // that must settle the view at once) can step them.
    void SlideTimerTimer();
    void FinishSlide();
    bool IsSliding() const { return FSlideFrames > 0; }
    int SlideFrameCount() const { return FSlideFrames; }
    int SlideFrame() const { return FSlideFrame; }
    int SlideInterval() const { return FSlideTimer.interval(); }
    // The first pixel row of the list that the picture shows now.
    int VisibleTopPixel() const;
    void WheelTimerTimer();
    bool WheelTimerActive() const { return FWheelTimer.isActive(); }
    void MousePageTimerTimer();
    bool MousePageTimerActive() const { return FMousePageTimer.isActive(); }
    int MousePageInterval() const { return FMousePageTimer.interval(); }

signals:
    void Click();
    void ItemClick(int Index);
    void ItemDblClick(int Index);
    // Raised instead of the style's drawing while OwnerDraw is on.
    void ItemDraw(QPainter* Canvas, int Index, const QRect& Rect, ludora::TListItemState State);
    // Raised after the style has drawn a scroll bar part, for extra drawing.
    void DrawScrollBar(QPainter* Canvas, ludora::TScrollBarPos Part, const QRect& Rect,
                       ludora::TScrollPartState State);

protected:
    // Item bookkeeping for subclasses that hold the item data.
    void InsertItem(int index);
    void DeleteItem(int index);
    void ClearItems();
    void ResetItems(int count);
    void ItemChanged(int index);

    virtual QString ItemText(int index) const;
    virtual void DrawItem(QPainter& canvas, int index, const QRect& rect, TListItemState state);
    virtual void DrawFrame(QPainter& canvas);
    virtual void DrawScrollBarPart(QPainter& canvas, TScrollBarPos part, const QRect& rect,
                                   TScrollPartState state);
    // Width of the style's frame around the work area.
    virtual int FrameWidth() const { return 0; }

    void Invalidate();
    void UpdateGeometry();
    TListItemState ItemState(int index) const;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int MaxTopIndex() const;
    // A left press on the scroll bar goes to the bar; false when it missed it.
    bool PressOnScrollBar(const QPoint& p);
    void SetTopInternal(int index, bool slide);
    void ScrollRows(int rows, bool slide);
    int TopToSee(int index) const;
    void SelectOnly(int index);
    void MoveSelectionByKey(int index, TKeyFirst key, bool extraRow);
    void SelectEdgeRow(bool forward);
    void SetMousePage(TMouseChangePage page);
    void StopMousePage();
    void EndMousePress();
    void WheelNotch(bool forward);
    void VBarScroll(TIScrollBar* Sender, bool StartChange, TIScrollCode Code, TScrollMode Mode,
                    int ChangeValue);
    void PressSelect(int index);
    void RenderBitmap();
    void EnsureFontFallback();

protected:
    int FCount = 0;
    int FItemIndex = -1;
    int FFocusItem = -1;
    int FTopIndex = 0;
    int FItemHeight = 14;
    int FActiveItem = -1;
    int FDownItem = -1;
    int FMouseItem = -1;
    int FMoveItem = -1;
    bool FMouseDown = false;
    TKeyFirst FKeyPage = kfNone;
    TMouseChangePage FMousePage = cpNone;
    TListControlWheel FWheel;
    QRect FWorkRect;
    int FUpdating = 0;
    bool FMultiSelect = false;
    bool FOwnerDraw = false;
    TIScrollBar* FVBar = nullptr;
    TSelectList FSelectList;
    TSelectList FBakList;
    QPixmap FBmp;

private:
    QColor FColor = Qt::white;
    int FVisibleCount = 1;
    bool FDirty = true;
    bool FBarMouse = false;  // the current press belongs to the scroll bar
    bool FClicked = false;   // the current press started on the rows
    int FWheelRemainder = 0; // angle delta short of a whole notch
    bool FFixingFont = false;
    bool FInGeometry = false;

    QTimer FSlideTimer;
    int FSlideFrames = 0; // 0: not sliding
    int FSlideFrame = 0;
    int FSlideFromPixel = 0;
    int FSlideDistance = 0;
    int FSlideDirection = 1;
    QTimer FWheelTimer;
    QTimer FMousePageTimer;
};

// The look of the lesson lists (lcgLowered) and a plain light look shared by
// the two styles no window uses.
class TIGUIListControl : public TIListControl {
    Q_OBJECT
public:
    explicit TIGUIListControl(QWidget* parent = nullptr);

    TListControlGUI GUIStyle() const { return FGUIStyle; }
    void SetGUIStyle(TListControlGUI style);

protected:
    void DrawItem(QPainter& canvas, int index, const QRect& rect, TListItemState state) override;
    void DrawFrame(QPainter& canvas) override;
    void DrawScrollBarPart(QPainter& canvas, TScrollBarPos part, const QRect& rect,
                           TScrollPartState state) override;
    int FrameWidth() const override;
    // Padding added to the font height when the item height follows the font.
    int AutoItemHeightPadding() const { return FGUIStyle == lcgIintaglio ? 0 : 4; }
    virtual void StyleChanged() {}

private:
    TListControlGUI FGUIStyle = lcgFlat;
};

class TIListBox;

// The string items of a TIListBox; every change is told to the list so that
// count, selection and picture follow. Bad indices are ignored (reads give an
// empty string) and insert positions are clamped, so no call can fail.
class TIListControlString {
public:
    explicit TIListControlString(TIListBox* owner) : FOwner(owner) {}
    TIListControlString(const TIListControlString&) = delete;
    TIListControlString& operator=(const TIListControlString&) = delete;

    int Count() const { return static_cast<int>(FList.size()); }
    QString Strings(int index) const { return FList.value(index); }
    QString operator[](int index) const { return Strings(index); }
    const QStringList& List() const { return FList; }
    int IndexOf(const QString& s) const { return static_cast<int>(FList.indexOf(s)); }

    int Add(const QString& s);
    void Insert(int index, const QString& s);
    void Delete(int index);
    void Clear();
    void Put(int index, const QString& s);
    // A whole new set of lines: the view returns to the top.
    void Assign(const QStringList& lines);
    void SetText(const QString& text);
    QString Text() const;

    void BeginUpdate();
    void EndUpdate();

private:
    TIListBox* FOwner;
    QStringList FList;
};

class TIListBox : public TIGUIListControl, public ListItems {
    Q_OBJECT
public:
    explicit TIListBox(QWidget* parent = nullptr);
    ~TIListBox() override;

    TIListControlString& Items() { return *FItems; }
    const TIListControlString& Items() const { return *FItems; }
    bool AutoItemHeight() const { return FAutoItemHeight; }
    void SetAutoItemHeight(bool on);

    // ListItems, for the content readers.
    void Clear() override { FItems->Clear(); }
    void Append(const QString& item) override { FItems->Add(item); }
    int GetCount() const override { return TIListControl::GetCount(); }
    QString Item(int index) const override { return FItems->Strings(index); }
    int ItemIndex() const override { return TIListControl::ItemIndex(); }
    void SetItemIndex(int index) override { TIListControl::SetItemIndex(index); }

protected:
    QString ItemText(int index) const override { return FItems->Strings(index); }
    void StyleChanged() override { ApplyAutoItemHeight(); }
    void changeEvent(QEvent* event) override;

private:
    friend class TIListControlString;
    void ApplyAutoItemHeight();

    std::unique_ptr<TIListControlString> FItems;
    bool FAutoItemHeight = false;
};

} // namespace ludora
