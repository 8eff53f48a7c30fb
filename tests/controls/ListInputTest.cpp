// Mouse, auto-scroll while dragging, wheel, keyboard, focus and disabling.
#include "ListFixture.h"

#include <QTest>

#include <string>
#include <vector>

namespace ludora::test {
namespace {

// The 1 px frame takes pixel rows 0 and 424, so items sit on rows 1 to 423. Zones below are
// measured down from this row, and zones above are measured up from row 1.
constexpr int kWorkBottomRow = 423; // last pixel row of the work area

// --- mouse -------------------------------------------------------------------

TEST_F(ListFixture, ClickSelectsRaisesBothClicksAndTakesTheFocus) {
    // There are 20 rows of 64 px in a 423 px work area: six whole rows (1 to 384) plus item 6 on a
    // 39 px partial row (385 to 423). The largest top index is 14.
    Fill(20);
    QApplication::setActiveWindow(list.get());
    // Focus is cleared first, so the hasFocus check at the end shows that the click itself took
    // the focus.
    list->clearFocus();
    Click(RowPoint(3));
    EXPECT_EQ(list->ItemIndex(), 3);
    EXPECT_TRUE(list->GetSelected(3));
    EXPECT_EQ(itemClicks, std::vector<int>{3});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(list->hasFocus());
    EXPECT_FALSE(list->MouseIsDown());
}

// ItemClick needs the same item under the press and the release. The generic Click still fires
// once because the release lands inside the control.
TEST_F(ListFixture, ItemClickNeedsPressAndReleaseOnTheSameItem) {
    Fill(20);
    // The selection follows the pointer while the button is held, while DownItem keeps the pressed
    // item.
    Press(RowPoint(3));
    EXPECT_EQ(list->ItemIndex(), 3); // selected on the press
    EXPECT_EQ(list->DownItem(), 3);
    Drag(RowPoint(5));
    EXPECT_EQ(list->ItemIndex(), 5);
    Release(RowPoint(5));
    EXPECT_TRUE(itemClicks.empty());
    EXPECT_EQ(clicks, 1);
}

// Three rows end at pixel row 193, so y = 300 hits no item. The selection stays put, yet Click
// still fires.
TEST_F(ListFixture, ClickBelowTheItemsKeepsTheSelectionButStillClicks) {
    Fill(3);
    list->SetItemIndex(1);
    Click(QPoint(50, 300));
    EXPECT_EQ(list->ItemIndex(), 1);
    EXPECT_TRUE(itemClicks.empty());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListFixture, ReleaseOutsideTheControlRaisesNoClick) {
    Fill(20);
    Press(RowPoint(2));
    // x = 500 lies beyond the 200 px width, so neither Click nor ItemClick is raised.
    Release(QPoint(500, 50));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(itemClicks.empty());
}

// A right-button press and release neither selects nor raises Click.
TEST_F(ListFixture, OtherButtonsAreIgnored) {
    Fill(20);
    Mouse(QEvent::MouseButtonPress, RowPoint(2), Qt::RightButton, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, RowPoint(2), Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ListFixture, DoubleClickReportsTheItemUnderThePointer) {
    Fill(20);
    // DoubleClick sends press, release, double-click and release. Only the first press/release
    // pair produces ItemClick and Click.
    DoubleClick(RowPoint(4));
    EXPECT_EQ(itemDblClicks, std::vector<int>{4});
    EXPECT_EQ(itemClicks, std::vector<int>{4}); // the first click only
    EXPECT_EQ(clicks, 1);
    // y = 420 falls in rows 385 to 423, the partial row holding item 6 at top 0.
    DoubleClick(QPoint(50, 420)); // the partial row: item 6
    EXPECT_EQ(itemDblClicks, (std::vector<int>{4, 6}));
}

TEST_F(ListFixture, HoverTracksTheItemUnderThePointer) {
    Fill(20);
    Hover(RowPoint(2));
    EXPECT_EQ(list->MouseItem(), 2);
    // With 20 items the scroll bar is shown and x = 190 lies on it. MouseItem drops to -1 and the
    // bar tracks the part under the pointer.
    Hover(QPoint(190, 200)); // the scroll bar
    EXPECT_EQ(list->MouseItem(), -1);
    EXPECT_NE(list->VBar()->CurPos(), spNone);
}

TEST_F(ListFixture, ScrollBarClicksScrollWithoutSelectingOrClicking) {
    Fill(20);
    // A press and release on the down arrow scrolls one row with a slide. It selects nothing,
    // raises no Click and leaves no repeat running.
    Click(QPoint(190, 420)); // down arrow
    EXPECT_EQ(list->TopIndex(), 1);
    EXPECT_TRUE(list->IsSliding()); // the first step of a button slides
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(list->VBar()->IsRepeating());

    // Pressing the track below the thumb pages by seven rows, so 1 + 7 = 8. One repeat tick gives
    // 8 + 7 = 15, which is clamped to 14. Repeats jump instead of sliding.
    Press(QPoint(190, 400)); // the track below the thumb: a page
    EXPECT_EQ(list->TopIndex(), 8);
    list->VBar()->RepeatTimerTimer(); // held: the repeat jumps
    EXPECT_EQ(list->TopIndex(), 14);
    EXPECT_FALSE(list->IsSliding());
    Release(QPoint(190, 400));
}

// Dragging the thumb sets the top directly, without a slide. An overshoot of 1000 px clamps at 14,
// and a press that began on the bar never raises Click.
TEST_F(ListFixture, ThumbDragMovesTheTopWithoutSliding) {
    Fill(20);
    const QPoint grab = list->VBar()->TrackBtn().center();
    Press(grab);
    Drag(grab + QPoint(0, 130)); // round(14 x 130 / 261) = 7
    EXPECT_EQ(list->TopIndex(), 7);
    EXPECT_FALSE(list->IsSliding());
    Drag(grab + QPoint(0, 1000));
    EXPECT_EQ(list->TopIndex(), 14);
    Release(grab + QPoint(0, 1000));
    EXPECT_EQ(clicks, 0);
}

// --- dragging past the edges -------------------------------------------------

TEST_F(ListFixture, Dragging40PxBelowScrollsEvery10MsKeepingTheLastVisibleRowSelected) {
    // A press on an item, then a drag 40 px under the last work row, lands in the fastest zone:
    // cpAddMax with a 10 ms timer.
    Fill(20);
    Press(RowPoint(2));
    Drag(QPoint(50, kWorkBottomRow + 40));
    EXPECT_EQ(list->MousePage(), cpAddMax);
    EXPECT_TRUE(list->MousePageTimerActive());
    EXPECT_EQ(list->MousePageInterval(), 10);
    // Entering the zone moves one row at once, sliding.
    EXPECT_EQ(list->TopIndex(), 1);
    // At top 1, rows 1 to 7 are in view, so the selection becomes the last visible item, 1 + 6 =
    // 7.
    EXPECT_TRUE(list->IsSliding());
    EXPECT_EQ(list->ItemIndex(), 7);

    // Each tick jumps one row and selects top + 6. At top 14 that would be 20, so the selection is
    // clamped to the last item, 19.
    for (int top = 2; top <= 14; ++top) {
        list->MousePageTimerTimer();
        EXPECT_EQ(list->TopIndex(), top);
        EXPECT_EQ(list->ItemIndex(), std::min(top + 6, 19));
        EXPECT_FALSE(list->IsSliding()); // ticks jump
    }
    // At the largest top, a further tick changes neither the top nor the selection.
    list->MousePageTimerTimer();
    EXPECT_EQ(list->TopIndex(), 14);
    EXPECT_EQ(list->ItemIndex(), 19);

    // Releasing ends the auto-scroll. It raises no Click because the release point is outside the
    // control.
    Release(QPoint(50, kWorkBottomRow + 40));
    EXPECT_EQ(list->MousePage(), cpNone);
    EXPECT_FALSE(list->MousePageTimerActive());
    EXPECT_EQ(clicks, 0); // released outside
}

// One auto-scroll zone case: how far past an edge the pointer goes, the zone it must produce, and
// that zone's timer interval in ms.
struct ZoneCase {
    const char* name;
    int beyond; // px past the edge; negative: above the top
    TMouseChangePage page;
    int interval;
};

class ListDragZone : public ListFixture, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(ListDragZone, DistanceSetsTheSpeed) {
    const ZoneCase& c = GetParam();
    Fill(20);
    list->SetTopIndex(5);
    Press(RowPoint(7));
    // Below, y counts down from row 423. Above, y counts up from row 1, so beyond = -1 gives y =
    // 0, the frame row.
    const int y = c.beyond > 0 ? kWorkBottomRow + c.beyond : 1 + c.beyond;
    Drag(QPoint(50, y));
    EXPECT_EQ(list->MousePage(), c.page);
    EXPECT_EQ(list->MousePageInterval(), c.interval);
    const bool forward = c.beyond > 0;
    // With the top at 5 and item 7 pressed, entering a zone moves one row at once. Forward gives
    // top 6 with the last visible row 6 + 6 = 12 selected; backward gives top 4 with the top item
    // 4 selected.
    EXPECT_EQ(list->TopIndex(), forward ? 6 : 4);
    EXPECT_EQ(list->ItemIndex(), forward ? 12 : 4);
    // One tick then moves one more row in the same direction.
    list->MousePageTimerTimer();
    EXPECT_EQ(list->TopIndex(), forward ? 7 : 3);
    EXPECT_EQ(list->ItemIndex(), forward ? 13 : 3);
}

// The cases pin the zone edges: 1 to 15 px is the slow zone at 100 ms, 16 to 30 px the normal zone
// at 50 ms, and 31 px or more the fast zone at 10 ms. The same edges apply above the rows with the
// Dec zones. Each test is named after the case's name field.
INSTANTIATE_TEST_SUITE_P(Zones, ListDragZone,
                         ::testing::Values(ZoneCase{"Below1", 1, cpAddMin, 100},
                                           ZoneCase{"Below15", 15, cpAddMin, 100},
                                           ZoneCase{"Below16", 16, cpAddNormal, 50},
                                           ZoneCase{"Below30", 30, cpAddNormal, 50},
                                           ZoneCase{"Below31", 31, cpAddMax, 10},
                                           ZoneCase{"Above1", -1, cpDecMin, 100},
                                           ZoneCase{"Above16", -16, cpDecNormal, 50},
                                           ZoneCase{"Above31", -31, cpDecMax, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// A move deeper within the same zone (5 to 8 px) adds no row. Crossing into another zone steps
// once more and takes that zone's interval. Coming back over the rows stops the timer, and the
// selection follows the pointer.
TEST_F(ListFixture, MovingFurtherOutStepsOnceMoreAndBackInsideStops) {
    Fill(20);
    Press(RowPoint(2));
    Drag(QPoint(50, kWorkBottomRow + 5));
    EXPECT_EQ(list->TopIndex(), 1);
    Drag(QPoint(50, kWorkBottomRow + 8)); // same zone: no extra row
    EXPECT_EQ(list->TopIndex(), 1);
    Drag(QPoint(50, kWorkBottomRow + 50));
    EXPECT_EQ(list->TopIndex(), 2);
    EXPECT_EQ(list->MousePageInterval(), 10);
    Drag(RowPoint(4));
    EXPECT_EQ(list->MousePage(), cpNone);
    EXPECT_FALSE(list->MousePageTimerActive());
    EXPECT_EQ(list->ItemIndex(), 4);
    Release(RowPoint(4));
}

// y = 0 is on the frame, one pixel above row 1. The view steps up from 5 to 4 and the top item is
// selected.
TEST_F(ListFixture, DraggingAboveSelectsTheTopItem) {
    Fill(20);
    list->SetTopIndex(5);
    Press(RowPoint(8));
    Drag(QPoint(50, 0)); // on the frame, 1 px above the rows
    EXPECT_EQ(list->ItemIndex(), 4);
    EXPECT_EQ(list->TopIndex(), 4);
    Release(QPoint(50, 0));
}

// A press below the three items starts no auto-scroll.
TEST_F(ListFixture, OnlyAPressOnAnItemAutoScrolls) {
    Fill(3);
    Press(QPoint(50, 300)); // below the items
    Drag(QPoint(50, kWorkBottomRow + 40));
    EXPECT_EQ(list->MousePage(), cpNone);
    Release(QPoint(50, kWorkBottomRow + 40));

    // This Fill appends to the three items already there, giving 23. A press on the down arrow
    // belongs to the scroll bar, so dragging past the edge does not auto-scroll either.
    Fill(20);
    Press(QPoint(190, 420)); // the scroll bar takes this press
    Drag(QPoint(190, kWorkBottomRow + 40));
    EXPECT_EQ(list->MousePage(), cpNone);
    Release(QPoint(190, kWorkBottomRow + 40));
}

// This test lets the real 10 ms timer run instead of stepping it, and waits up to five seconds for
// the view to reach the end.
TEST_F(ListFixture, AutoScrollTimerRunsByItself) {
    Fill(20);
    Press(RowPoint(2));
    Drag(QPoint(50, kWorkBottomRow + 40));
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->TopIndex() == 14; }, 5000));
    EXPECT_EQ(list->ItemIndex(), 19);
    Release(QPoint(50, kWorkBottomRow + 40));
}

// --- wheel -------------------------------------------------------------------

struct WheelCase {
    // One wheel case: the item count and the top expected after each forward notch, all within one
    // acceleration window.
    const char* name;
    int count;
    std::vector<int> tops; // after each forward notch within one 80 ms window
};

class ListWheel : public ListFixture, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(ListWheel, NotchesWithin80MsAccelerate) {
    Fill(GetParam().count);
    int before = 0;
    // Each notch within the window scrolls 3, 6, 9 rows and so on. A slide is expected exactly
    // when the top changed.
    for (int top : GetParam().tops) {
        Wheel(-120);
        EXPECT_EQ(list->TopIndex(), top);
        EXPECT_EQ(list->IsSliding(), top != before);
        before = top;
    }
    EXPECT_EQ(list->ItemIndex(), -1); // the wheel moves the view only
    EXPECT_EQ(list->Wheel().WheelCount, static_cast<int>(GetParam().tops.size()));
}

// With 40 items the tops are 3, 3 + 6 = 9 and 9 + 9 = 18. Five items fit without a scroll bar, so
// the top stays 0 and nothing slides.
INSTANTIATE_TEST_SUITE_P(Lists, ListWheel,
                         ::testing::Values(WheelCase{"LongList", 40, {3, 9, 18}},
                                           // 3 + 6 + 9 stops at the end of the list
                                           WheelCase{"TwentyItems", 20, {3, 9, 14}},
                                           WheelCase{"NoScrollBar", 5, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two notches reach 3 + 6 = 9. A wheel timer tick ends the window and clears the count, so the
// next notch steps 3 again, giving 12.
TEST_F(ListFixture, WheelWindowEndsWhenItsTimerFires) {
    Fill(40);
    Wheel(-120);
    Wheel(-120);
    EXPECT_TRUE(list->Wheel().Wheeling);
    EXPECT_TRUE(list->WheelTimerActive());
    list->WheelTimerTimer();
    EXPECT_FALSE(list->Wheel().Wheeling);
    EXPECT_EQ(list->Wheel().WheelCount, 0);
    Wheel(-120);
    EXPECT_EQ(list->TopIndex(), 12); // 3 + 6, then 3 again
}

// Backward notches from 20 step 3 and then 6, reaching 11. Reversing the direction restarts the
// count, so the next forward notch moves 3 rows, to 14.
TEST_F(ListFixture, WheelAwayFromTheUserScrollsBack) {
    Fill(40);
    list->SetTopIndex(20);
    Wheel(120);
    Wheel(120);
    EXPECT_EQ(list->TopIndex(), 11);
    EXPECT_FALSE(list->Wheel().IsAdd);
    Wheel(-120); // turning back starts counting again
    EXPECT_EQ(list->TopIndex(), 14);
}

// Half notches are gathered until they add up to 120. Here -90 is gathered, +60 turns back and
// drops it, and the last -60 is again less than a notch, so the top stays 3.
TEST_F(ListFixture, PartsOfANotchAddUp) {
    Fill(40);
    Wheel(-60);
    EXPECT_EQ(list->TopIndex(), 0);
    Wheel(-60);
    EXPECT_EQ(list->TopIndex(), 3);
    Wheel(-90);
    Wheel(60); // a turn back drops the part gathered so far
    Wheel(-60);
    EXPECT_EQ(list->TopIndex(), 3);
}

// While a mouse auto-scroll runs, a notch neither scrolls nor opens a wheel window.
TEST_F(ListFixture, WheelIsIgnoredWhileAutoScrolling) {
    Fill(40);
    Press(RowPoint(2));
    Drag(QPoint(50, kWorkBottomRow + 40));
    const int top = list->TopIndex();
    Wheel(-120);
    EXPECT_EQ(list->TopIndex(), top);
    EXPECT_FALSE(list->Wheel().Wheeling);
    Release(QPoint(50, kWorkBottomRow + 40));
}

// This test lets the real wheel timer fire and waits up to five seconds for it to end the window.
TEST_F(ListFixture, WheelTimerEndsTheWindowByItself) {
    Fill(40);
    Wheel(-120);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !list->Wheel().Wheeling; }, 5000));
    EXPECT_EQ(list->Wheel().WheelCount, 0);
}

// --- keyboard ----------------------------------------------------------------

struct KeyCase {
    // One key case: the list size, the selection and top before the key, the key and its
    // auto-repeat flag, and the expected selection and top. The slide field holds 1 for a slide, 0
    // for none, and -1 to skip the check.
    const char* name;
    int count;
    int index, top; // before
    int key;
    bool autoRepeat;
    int wantIndex, wantTop;
    int slide; // 1 slides, 0 does not, -1 either
};

class ListKey : public ListFixture, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ListKey, KeyMovesSelectionAndView) {
    const KeyCase& c = GetParam();
    Fill(c.count);
    list->SetItemIndex(c.index);
    // SetItemIndex can start a slide to bring the item into view. That slide is finished before
    // the top is set, so the key starts from a settled view.
    list->FinishSlide();
    list->SetTopIndex(c.top);
    ASSERT_EQ(list->TopIndex(), c.top);
    Key(c.key, c.autoRepeat);
    EXPECT_EQ(list->ItemIndex(), c.wantIndex);
    EXPECT_EQ(list->TopIndex(), c.wantTop);
    // Click is expected exactly when the key changed the selection.
    EXPECT_EQ(clicks, c.wantIndex != c.index ? 1 : 0);
    if (c.slide >= 0) {
        EXPECT_EQ(list->IsSliding(), c.slide == 1);
    }
}

// Some cases worth tracing. Down from 6 to 7 moves the top to 1 so that 7 is the last whole row.
// Down on 19 while it is partly shown scrolls only, with no Click. PageDown moves 7, so 15 + 7 =
// 22 clamps to 19. PageUp moves 6, so 10 becomes 4. Unheld PageUp from 3 clears the selection,
// while held from 3 it stops on 0. With five items paging changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, ListKey,
    ::testing::Values(
        KeyCase{"UpSelectsPrevious", 20, 5, 0, Qt::Key_Up, false, 4, 0, 0},
        KeyCase{"UpOnFirstDoesNothing", 20, 0, 0, Qt::Key_Up, false, 0, 0, 0},
        KeyCase{"UpWithoutSelection", 20, -1, 0, Qt::Key_Up, false, -1, 0, 0},
        KeyCase{"LeftIsUp", 20, 5, 0, Qt::Key_Left, false, 4, 0, 0},
        KeyCase{"UpAboveTheTop", 20, 5, 5, Qt::Key_Up, false, 4, 4, 1},
        KeyCase{"DownSelectsNext", 20, 3, 0, Qt::Key_Down, false, 4, 0, 0},
        KeyCase{"DownWithoutSelection", 20, -1, 0, Qt::Key_Down, false, 0, 0, 0},
        KeyCase{"RightIsDown", 20, 3, 0, Qt::Key_Right, false, 4, 0, 0},
        KeyCase{"DownOutOfView", 20, 6, 0, Qt::Key_Down, false, 7, 1, 1},
        KeyCase{"DownOntoLastShowsItWhole", 20, 18, 13, Qt::Key_Down, false, 19, 14, 1},
        KeyCase{"DownOnPartialLast", 20, 19, 13, Qt::Key_Down, false, 19, 14, 1},
        KeyCase{"DownOnWholeLast", 20, 19, 14, Qt::Key_Down, false, 19, 14, 0},
        KeyCase{"DownOnEmpty", 0, -1, 0, Qt::Key_Down, false, -1, 0, 0},
        KeyCase{"PageDown", 20, 0, 0, Qt::Key_PageDown, false, 7, 1, 1},
        KeyCase{"PageDownToLast", 20, 15, 9, Qt::Key_PageDown, false, 19, 14, 1},
        KeyCase{"PageDownWithoutScrollBar", 5, 0, 0, Qt::Key_PageDown, false, 0, 0, 0},
        KeyCase{"PageUpInView", 20, 10, 4, Qt::Key_PageUp, false, 4, 4, 0},
        KeyCase{"PageUpOutOfView", 20, 10, 6, Qt::Key_PageUp, false, 4, 4, 1},
        KeyCase{"PageUpPastTheTopClears", 20, 3, 0, Qt::Key_PageUp, false, -1, 0, 0},
        KeyCase{"PageUpHeldStopsOnFirst", 20, 3, 0, Qt::Key_PageUp, true, 0, 0, 0},
        KeyCase{"PageUpToMinusOne", 20, 5, 0, Qt::Key_PageUp, true, -1, 0, 0},
        KeyCase{"PageUpWithoutScrollBar", 5, 4, 0, Qt::Key_PageUp, false, 4, 0, 0},
        KeyCase{"Home", 20, 15, 9, Qt::Key_Home, false, 0, 0, 1},
        KeyCase{"End", 20, 0, 0, Qt::Key_End, false, 19, 14, 1},
        KeyCase{"EndOnShortList", 5, 0, 0, Qt::Key_End, false, 4, 0, 0},
        KeyCase{"HomeOnEmpty", 0, -1, 0, Qt::Key_Home, false, -1, 0, 0},
        KeyCase{"OtherKeys", 20, 3, 0, Qt::Key_A, false, 3, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// One held-key case: the key, the selection and top before it, and the expected selection, top and
// slide flag after the first press and after each of two auto-repeats.
struct HeldCase {
    const char* name;
    int key;
    int index, top;
    // After the first press and two auto-repeats: index, top, slid.
    std::vector<std::tuple<int, int, bool>> steps;
};

class ListHeldKey : public ListFixture, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(ListHeldKey, FirstMoveOutOfViewSlidesRepeatsJump) {
    const HeldCase& c = GetParam();
    Fill(20);
    list->SetItemIndex(c.index);
    list->FinishSlide();
    list->SetTopIndex(c.top);
    bool repeat = false;
    // FinishSlide after each step lets the next step's slide flag be checked from a settled view.
    // An auto-repeat release keeps the hold going.
    for (const auto& [index, top, slid] : c.steps) {
        Key(c.key, repeat);
        EXPECT_EQ(list->ItemIndex(), index);
        EXPECT_EQ(list->TopIndex(), top);
        EXPECT_EQ(list->IsSliding(), slid) << "at item " << index;
        list->FinishSlide();
        KeyUp(c.key, true); // auto-repeat releases do not end the hold
        repeat = true;
    }
    // All three steps move the selection, so Click fires three times. The final real release
    // clears KeyPage.
    EXPECT_EQ(clicks, 3);
    KeyUp(c.key);
    EXPECT_EQ(list->KeyPage(), kfNone);
}

// In the hold, only the first move that scrolls the view slides; later ones jump. From 5, moving
// onto the partial row 6 does not scroll, and the following step to 7 is the one that slides. Held
// PageDown goes 0, 7, 14, 19 and held PageUp goes 19, 13, 7, 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, ListHeldKey,
    ::testing::Values(
        HeldCase{"DownOnLastVisibleRow",
                 Qt::Key_Down,
                 6,
                 0,
                 {{7, 1, true}, {8, 2, false}, {9, 3, false}}},
        HeldCase{"DownFromLastWholeRow",
                 Qt::Key_Down,
                 5,
                 0,
                 {{6, 0, false}, {7, 1, true}, {8, 2, false}}},
        HeldCase{"UpOnTopRow", Qt::Key_Up, 10, 10, {{9, 9, true}, {8, 8, false}, {7, 7, false}}},
        HeldCase{
            "PageDown", Qt::Key_PageDown, 0, 0, {{7, 1, true}, {14, 8, false}, {19, 14, false}}},
        HeldCase{"PageUp", Qt::Key_PageUp, 19, 14, {{13, 13, true}, {7, 7, false}, {1, 1, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both presses are followed by a real release, so each press counts as a first move. The second
// move from 7 to 8 scrolls to top 2 and slides again.
TEST_F(ListFixture, ReleasingTheKeyMakesTheNextPressSlideAgain) {
    Fill(20);
    list->SetItemIndex(6);
    KeyClick(Qt::Key_Down);
    EXPECT_TRUE(list->IsSliding());
    list->FinishSlide();
    KeyClick(Qt::Key_Down);
    EXPECT_EQ(list->TopIndex(), 2);
    EXPECT_TRUE(list->IsSliding());
}

// --- focus and disabling -----------------------------------------------------

TEST_F(ListFixture, LosingTheFocusEndsAPress) {
    // Focus() first gives the list the focus, so that clearFocus really takes it away in the
    // middle of a press and an auto-scroll.
    Fill(20);
    Focus();
    Press(RowPoint(2));
    Drag(QPoint(50, kWorkBottomRow + 40));
    list->clearFocus();
    EXPECT_FALSE(list->MouseIsDown());
    EXPECT_EQ(list->MousePage(), cpNone);
    EXPECT_FALSE(list->MousePageTimerActive());
    // The press was ended by the focus loss, so this release raises no Click or ItemClick.
    Release(RowPoint(3));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(itemClicks.empty());
}

// Disabling resets the press, the hover, the pressed item and the auto-scroll. A late tick of the
// handler leaves the top at 1, where entering the zone had put it.
TEST_F(ListFixture, DisablingClearsTheMouseState) {
    Fill(20);
    Press(RowPoint(2));
    Drag(QPoint(50, kWorkBottomRow + 40));
    list->setEnabled(false);
    EXPECT_FALSE(list->MouseIsDown());
    EXPECT_EQ(list->DownItem(), -1);
    EXPECT_EQ(list->MouseItem(), -1);
    EXPECT_EQ(list->MousePage(), cpNone);
    EXPECT_FALSE(list->MousePageTimerActive());
    list->MousePageTimerTimer();
    EXPECT_EQ(list->TopIndex(), 1);
    list->setEnabled(true);
    // Even after re-enabling, the press is gone, so the release raises no Click.
    Release(RowPoint(3));
    EXPECT_EQ(clicks, 0);
}

// Holding the down arrow starts the bar's repeat. Disabling stops the repeat and clears the
// pressed part.
TEST_F(ListFixture, DisablingStopsAHeldScrollBarButton) {
    Fill(20);
    Press(QPoint(190, 420));
    ASSERT_TRUE(list->VBar()->IsRepeating());
    list->setEnabled(false);
    EXPECT_FALSE(list->VBar()->IsRepeating());
    EXPECT_EQ(list->VBar()->DownPos(), spNone);
}

// Selecting 15 while the view is at the top can leave a slide running. Hiding finishes that slide
// and ends the press.
TEST_F(ListFixture, HidingSettlesTheView) {
    Fill(20);
    list->SetItemIndex(15);
    Press(RowPoint(12));
    list->hide();
    EXPECT_FALSE(list->IsSliding());
    EXPECT_FALSE(list->MouseIsDown());
}

} // namespace
} // namespace ludora::test
