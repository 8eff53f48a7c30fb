#pragma once
// The painted scroll bar of the dark list. It has no window of its own: the
// list that owns it sets its bounds, forwards the mouse to it and paints it
// into its own bitmap (through DrawControl), so the bar never flickers apart
// from the rows.
#include <QFlags>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>

class QPainter;

namespace ludora {

enum TScrollBarKind { sbHorizontal, sbVertical };

// The parts of the bar. "Left" is the start of the bar (the top when vertical).
enum TScrollBarPos { spNone, spLeftBtn, spRightBtn, spTrack, spLeftSpace, spRightSpace };

enum TIScrollCode { scLarge, scSmall, scTrackMove, scCustom };

enum TScrollMode { smAdd, smDec };

enum TScrollPartStateFlag { psNormal = 0, psHot = 1, psPressed = 2, psDisabled = 4 };
Q_DECLARE_FLAGS(TScrollPartState, TScrollPartStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TScrollPartState)

class TIScrollBar : public QObject {
    Q_OBJECT
public:
    static constexpr int kButtonLength = 16;
    static constexpr int kDefaultWidth = 16;
    static constexpr int kMinThumbLength = 9;
    static constexpr int kRepeatInterval = 50;

    explicit TIScrollBar(QObject* parent = nullptr);

    int Min() const { return FMin; }
    int Max() const { return FMax; }
    int PageSize() const { return FPageSize; }
    int Position() const { return FPosition; }
    int SmallChange() const { return FSmallChange; }
    int LargeChange() const { return FLargeChange; }
    TScrollBarKind Kind() const { return FScrollBarKind; }
    bool AutoHide() const { return FAutoHide; }
    int WaitInterval() const { return FWaitInterval; }

    // A maximum below the minimum is raised to it; a negative page size is 0.
    void SetParams(int aMin, int aMax, int aPageSize);
    // Moves the position without reporting a scroll (the owner already knows).
    void SetPosition(int aPosition);
    void SetSmallChange(int v) { FSmallChange = qMax(1, v); }
    void SetLargeChange(int v) { FLargeChange = qMax(1, v); }
    void SetKind(TScrollBarKind kind);
    void SetAutoHide(bool v);
    void SetWaitInterval(int ms) { FWaitInterval = qMax(0, ms); }

    // The furthest position: max - page size + 1, never below the minimum.
    int MaxPosition() const;
    bool Enabled() const { return FMax - FMin >= FPageSize; }
    bool Visible() const { return !FAutoHide || Enabled(); }

    // Bounds and parts are in the owner's coordinates.
    QRect BoundsRect() const { return FBounds; }
    void SetBounds(const QRect& r);
    QRect LeftBtn() const { return FLeftBtn; }
    QRect RightBtn() const { return FRightBtn; }
    QRect TrackBtn() const { return FTrackBtn; }
    QRect SpaceLeft() const { return FSpaceLeft; }
    QRect SpaceRight() const { return FSpaceRight; }
    TScrollBarPos PartAt(QPoint p) const;
    TScrollBarPos DownPos() const { return FDownPos; }
    TScrollBarPos CurPos() const { return FCurPos; }
    TScrollPartState PartState(TScrollBarPos part) const;

    // Moves the position by ScrollSize toward the end (smAdd) or the start and
    // reports the change actually made; nothing is reported when it is 0.
    void DoScroll(TScrollMode aMode, bool StartChange, int ScrollSize,
                  TIScrollCode Code = scCustom);

    void MouseDown(QPoint p);
    void MouseMove(QPoint p);
    void MouseUp(QPoint p);
    void MouseLeave();
    // Ends a press without further scrolling (focus loss, disabling, hiding).
    void CancelMode();

    // Asks for every visible part to be drawn, start to end.
    void Paint(QPainter& canvas);

    // The repeat timer's handler: the first tick comes after WaitInterval,
    // the others every kRepeatInterval ms while the part stays pressed.
    void RepeatTimerTimer();
    bool IsRepeating() const { return FRepeatTimer.isActive(); }
    int RepeatTimerInterval() const { return FRepeatTimer.interval(); }

signals:
    void Scroll(ludora::TIScrollBar* Sender, bool StartChange, ludora::TIScrollCode Code,
                ludora::TScrollMode Mode, int ChangeValue);
    void Change();
    void EnabledChange();
    void DrawControl(ludora::TIScrollBar* Sender, QPainter* Canvas, ludora::TScrollBarPos Part,
                     const QRect& Rect, ludora::TScrollPartState State);
    // The look changed (position, hot or pressed part): the owner repaints.
    void Invalidated();

private:
    int MainStart(const QRect& r) const;
    int MainLength(const QRect& r) const;
    int MainCoord(QPoint p) const;
    QRect MainSpan(int start, int length) const;
    int ThumbRange() const;
    void UpdateLayout();
    void SetPositionInternal(int aPosition);
    void StepPressedPart(bool StartChange);
    void DragThumb(QPoint p);

    int FMin = 0;
    int FMax = 0;
    int FPosition = 0;
    int FPageSize = 0;
    int FSmallChange = 1;
    int FLargeChange = 1;
    TScrollBarKind FScrollBarKind = sbVertical;
    bool FAutoHide = true;
    int FWaitInterval = 150;

    QRect FBounds;
    QRect FLeftBtn;
    QRect FRightBtn;
    QRect FTrackBtn;
    QRect FSpaceLeft;
    QRect FSpaceRight;
    int FTrackStart = 0;
    int FTrackLength = 0;
    int FThumbLength = 0;

    TScrollBarPos FDownPos = spNone;
    TScrollBarPos FCurPos = spNone;
    QPoint FMousePos;
    int FDragOffset = 0;
    QTimer FRepeatTimer;
};

} // namespace ludora
