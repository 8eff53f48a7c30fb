// Geometry, scroll bar coupling, ItemIndex and the sliding scroll.
#include "ListFixture.h"

#include <QTest>

#include <string>

namespace ludora::test {
namespace {

TEST_F(ListFixture, TwentyRowsOf64InA423PxWorkArea) {
    Fill(20);
    // The 423 px work area holds 6 whole 64 px rows plus a partial one, and VisibleCount counts
    // the partial one, so it is 7. The 16 px bar at x = 183 leaves the work area 182 px wide.
    EXPECT_EQ(list->VisibleCount(), 7);
    EXPECT_EQ(list->WorkRect(), QRect(1, 1, 182, 423));

    TIScrollBar* bar = list->VBar();
    EXPECT_TRUE(bar->Enabled());
    EXPECT_TRUE(bar->Visible());
    EXPECT_EQ(bar->BoundsRect(), QRect(183, 1, 16, 423));
    // Max equals the item count, and both PageSize and LargeChange equal VisibleCount.
    EXPECT_EQ(bar->Max(), 20);
    EXPECT_EQ(bar->PageSize(), 7);
    EXPECT_EQ(bar->LargeChange(), 7);
    EXPECT_EQ(bar->TrackBtn().height(), 130); // 391 px of track x 7 / 21

    list->SetTopIndex(100);
    // The top stops at 14 because items 14 to 19 fill six whole rows (384 px) inside 423 px, so
    // the last item is fully shown. At that limit the thumb touches the down arrow, and at 0 it
    // sits right below the up arrow.
    EXPECT_EQ(list->TopIndex(), 14);
    EXPECT_EQ(bar->Position(), 14);
    EXPECT_EQ(bar->TrackBtn().top() + bar->TrackBtn().height(), bar->RightBtn().top());
    list->SetTopIndex(-4);
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_EQ(bar->TrackBtn().top(), bar->LeftBtn().top() + 16);
}

struct FitCase {
    const char* name;
    int count;
    bool barShown;
    int maxTop;
};

class ListFit : public ListFixture, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ListFit, ScrollBarAppearsOnlyWhenTheRowsNeedIt) {
    const FitCase& c = GetParam();
    Fill(c.count);
    EXPECT_EQ(list->VBar()->Visible(), c.barShown);
    EXPECT_EQ(list->WorkRect().width(), c.barShown ? 182 : 198);
    list->SetTopIndex(1000);
    // maxTop is the top reached after asking for 1000. Six rows take 384 px and fit, so no bar is
    // shown. Seven take 448 px, so the bar appears, and one step lets the last row show whole.
    EXPECT_EQ(list->TopIndex(), c.maxTop);
}

INSTANTIATE_TEST_SUITE_P(Counts, ListFit,
                         ::testing::Values(FitCase{"Empty", 0, false, 0},
                                           FitCase{"SixFitWhole", 6, false, 0},
                                           // The seventh row is cut off: one step shows it.
                                           FitCase{"SevenNeedOneStep", 7, true, 1},
                                           FitCase{"Twenty", 20, true, 14}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListFixture, ResizeRecomputesPageAndPullsTheTopBack) {
    Fill(20);
    list->SetTopIndex(14);
    // 1398 px of work area hold every item, so the bar hides and the top is pulled back to 0.
    list->resize(200, 1400); // 22 rows fit now
    EXPECT_FALSE(list->VBar()->Visible());
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_EQ(list->WorkRect().width(), 198);
    list->resize(200, 425);
    EXPECT_EQ(list->VBar()->LargeChange(), 7);
    list->resize(200, 200); // 198 px: 4 rows, the last partial
    EXPECT_EQ(list->VisibleCount(), 4);
    EXPECT_EQ(list->VBar()->LargeChange(), 4);
    list->SetTopIndex(100);
    // At 198 px only 3 rows are whole, so the top can go at most to 20 - 3 = 17.
    EXPECT_EQ(list->TopIndex(), 17);
}

struct HitCase {
    const char* name;
    QPoint p;
    int item; // with the top at 2
};

class ListHit : public ListFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ListHit, PointsMapToRowsOfTheWorkArea) {
    Fill(20);
    list->SetTopIndex(2);
    EXPECT_EQ(list->ItemAtPoint(GetParam().p), GetParam().item);
}

INSTANTIATE_TEST_SUITE_P(
    Points, ListHit,
    ::testing::Values(HitCase{"Frame", {50, 0}, -1}, HitCase{"FirstPixel", {50, 1}, 2},
                      HitCase{"EndOfFirstRow", {50, 64}, 2}, HitCase{"SecondRow", {50, 65}, 3},
                      HitCase{"PartialLastRow", {50, 423}, 8},
                      HitCase{"BottomFrame", {50, 424}, -1}, HitCase{"LeftFrame", {0, 100}, -1},
                      HitCase{"RightEdgeOfWork", {182, 100}, 3},
                      HitCase{"ScrollBar", {183, 100}, -1}, HitCase{"Outside", {-5, 100}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListFixture, RowsPastTheLastItemHitNothing) {
    Fill(20);
    list->SetTopIndex(14);
    // With the top at 14, row 5 holds item 19. Row 6 is inside the work area but past the last
    // item, so it returns -1.
    EXPECT_EQ(list->ItemAtY(1 + 5 * 64), 19);
    EXPECT_EQ(list->ItemAtY(1 + 6 * 64), -1);
}

TEST_F(ListFixture, ItemRectsAndVisibilityFollowTheTop) {
    Fill(20);
    list->SetTopIndex(2);
    EXPECT_EQ(list->GetItemRect(3), QRect(1, 65, 182, 64));
    // Items above the top still get a rect, shifted to negative y: item 0 lies 2 * 64 px above the
    // work area. Indices outside 0 to 19 get a null rect.
    EXPECT_EQ(list->GetItemRect(0), QRect(1, 1 - 128, 182, 64));
    EXPECT_TRUE(list->GetItemRect(20).isNull());
    EXPECT_TRUE(list->GetItemRect(-1).isNull());
    EXPECT_FALSE(list->IsItemVisible(1));
    EXPECT_TRUE(list->IsItemVisible(2));
    EXPECT_TRUE(list->IsItemVisible(8)); // partial rows count as visible
    EXPECT_FALSE(list->IsItemVisible(9));
    EXPECT_TRUE(list->IsItem(19));
    EXPECT_FALSE(list->IsItem(20));
}

TEST_F(ListFixture, SelectingItem15FromTheTopSlidesItToTheLastPartialRow) {
    Fill(20);
    list->SetItemIndex(15);
    EXPECT_EQ(list->ItemIndex(), 15);
    // Item 15 is placed in the last, partial row, so the top becomes 15 - 6 = 9.
    EXPECT_EQ(list->TopIndex(), 9); // settled at once; only the picture slides
    ASSERT_TRUE(list->IsSliding());
    // D = 9 rows x 64 = 576 px: 21 frames, 10 ms apart.
    EXPECT_EQ(list->SlideFrameCount(), 21);
    EXPECT_EQ(list->SlideInterval(), 10);
    EXPECT_EQ(list->VisibleTopPixel(), 0);
    for (int k = 1; k < 20; ++k) {
        list->SlideTimerTimer();
        // Integer division gives each frame's offset: frame 1 is 576 / 20 = 28 and frame 19 is
        // 547. The twentieth tick lands exactly on 576 and ends the slide.
        EXPECT_EQ(list->VisibleTopPixel(), k * 576 / 20) << "frame " << k;
    }
    list->SlideTimerTimer();
    EXPECT_FALSE(list->IsSliding());
    EXPECT_EQ(list->VisibleTopPixel(), 576);

    const QRect row = list->GetItemRect(15);
    // Item 15 now starts at 385 and runs past y = 423, yet the last work pixel still maps to it.
    EXPECT_EQ(row.top(), 1 + 6 * 64);
    EXPECT_GT(row.bottom(), list->WorkRect().bottom()); // cut off at the bottom
    EXPECT_EQ(list->ItemAtY(list->WorkRect().bottom()), 15);
}

TEST_F(ListFixture, SelectingAboveTheTopSlidesBackToMakeItTheFirstRow) {
    Fill(20);
    list->SetTopIndex(9);
    list->SetItemIndex(2);
    // An item above the top becomes the first row. The slide runs backwards over 7 rows, 448 px,
    // so the first tick gives 576 - 22 = 554. FinishSlide jumps straight to the end.
    EXPECT_EQ(list->TopIndex(), 2);
    ASSERT_TRUE(list->IsSliding());
    EXPECT_EQ(list->VisibleTopPixel(), 9 * 64);
    list->SlideTimerTimer();
    EXPECT_EQ(list->VisibleTopPixel(), 9 * 64 - 448 / 20); // counting down
    list->FinishSlide();
    EXPECT_EQ(list->VisibleTopPixel(), 2 * 64);
}

TEST_F(ListFixture, SelectingAVisibleItemDoesNotScroll) {
    Fill(20);
    list->SetItemIndex(6); // the partial row
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_FALSE(list->IsSliding());
}

TEST_F(ListFixture, ItemIndexIsClampedAndUnchangedWritesDoNothing) {
    Fill(20);
    list->SetItemIndex(99);
    // 99 is clamped to 19, and the top becomes 19 - 6 = 13 by the same rule as 15 to 9. After
    // FinishSlide, writing 19 again starts no slide.
    EXPECT_EQ(list->ItemIndex(), 19);
    EXPECT_EQ(list->TopIndex(), 13);
    list->FinishSlide();
    list->SetItemIndex(19);
    EXPECT_FALSE(list->IsSliding());
    // A negative index is clamped to -1, which clears the selection, the focus item and item 19's
    // selected flag.
    list->SetItemIndex(-7);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(list->FocusItem(), -1);
    EXPECT_FALSE(list->GetSelected(19));
    // No selection is brought into view like the first item.
    EXPECT_EQ(list->TopIndex(), 0);
}

TEST_F(ListFixture, ToSeeItemClampsIntoTheList) {
    // ToSeeItem clamps its index into 0 to 19 and moves only the view: 99 gives the same top 13 as
    // selecting item 19.
    list->ToSeeItem(3); // empty: nothing to see
    EXPECT_EQ(list->TopIndex(), 0);
    Fill(20);
    list->ToSeeItem(99);
    EXPECT_EQ(list->TopIndex(), 13);
    list->ToSeeItem(-3);
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_EQ(list->ItemIndex(), -1); // the view moves, not the selection
}

struct SlideCase {
    // frames counts the start picture plus one per tick, interval is the pause between ticks in
    // ms, and offsetAt1 is the pixel offset after the first tick.
    const char* name;
    int itemHeight;
    int rows;
    int frames;
    int interval;
    int offsetAt1;
};

class ListSlide : public ListFixture, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(ListSlide, FramesAndPausesFollowTheDistance) {
    const SlideCase& c = GetParam();
    ASSERT_TRUE(list->SetItemHeight(c.itemHeight));
    Fill(1000); // enough rows to scroll even at 1 px each
    // Scrolling the bar by rows drives the list's slide over a distance of rows * itemHeight px.
    list->VBar()->DoScroll(smAdd, true, c.rows);
    ASSERT_TRUE(list->IsSliding());
    EXPECT_EQ(list->SlideFrameCount(), c.frames);
    EXPECT_EQ(list->SlideInterval(), c.interval);
    list->SlideTimerTimer();
    EXPECT_EQ(list->VisibleTopPixel(), c.offsetAt1);
    int ticks = 1;
    // The cap of 100 ticks keeps the loop finite. Together with the first tick, the slide must end
    // after exactly frames - 1 ticks, right on the target pixel.
    while (list->IsSliding() && ticks < 100) {
        list->SlideTimerTimer();
        ++ticks;
    }
    EXPECT_EQ(ticks, c.frames - 1);
    EXPECT_EQ(list->VisibleTopPixel(), c.rows * c.itemHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Distances, ListSlide,
    ::testing::Values(
        // D = rows x height; F = min(D, 20) + 1; pause max(10, 200 / D); step max(1, D / 20).
        SlideCase{"OneRowOf64", 64, 1, 21, 10, 3}, SlideCase{"ThreeRowsOf64", 64, 3, 21, 10, 9},
        SlideCase{"TwentyPixels", 10, 2, 21, 10, 1}, SlideCase{"SixteenPixels", 8, 2, 17, 12, 1},
        SlideCase{"FivePixels", 5, 1, 6, 40, 1}, SlideCase{"OnePixel", 1, 1, 2, 200, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListFixture, HiddenListJumpsInsteadOfSliding) {
    Fill(20);
    list->hide();
    list->SetItemIndex(15);
    // A hidden list still moves its top, but the picture jumps straight to 9 * 64 with no
    // animation.
    EXPECT_EQ(list->TopIndex(), 9);
    EXPECT_FALSE(list->IsSliding());
    EXPECT_EQ(list->VisibleTopPixel(), 9 * 64);
}

TEST_F(ListFixture, ThumbDragJumpsAndEndsARunningSlide) {
    Fill(20);
    list->SetItemIndex(15);
    ASSERT_TRUE(list->IsSliding());
    const QRect thumb = list->VBar()->TrackBtn();
    Press(thumb.center());
    // A thumb drag during the slide stops it and snaps the picture to the new top's pixel offset.
    Drag(thumb.center() + QPoint(0, 30));
    EXPECT_FALSE(list->IsSliding());
    EXPECT_EQ(list->VisibleTopPixel(), list->TopIndex() * 64);
    Release(thumb.center() + QPoint(0, 30));
}

TEST_F(ListFixture, ASlideStartedDuringASlideContinuesFromThePicture) {
    Fill(20);
    list->SetItemIndex(15); // 0 -> 9 rows
    for (int k = 0; k < 10; ++k)
        list->SlideTimerTimer();
    ASSERT_EQ(list->VisibleTopPixel(), 288);
    // The new slide starts from the 288 px already shown, not from 9 * 64. The remaining 832 - 288
    // = 544 px are still at least 20, so it again takes 21 frames.
    list->SetItemIndex(19); // the view goes on to 13
    EXPECT_EQ(list->TopIndex(), 13);
    EXPECT_EQ(list->VisibleTopPixel(), 288);
    EXPECT_EQ(list->SlideFrameCount(), 21);
    list->FinishSlide();
    EXPECT_EQ(list->VisibleTopPixel(), 13 * 64);
}

TEST_F(ListFixture, TheSlideTimerRunsTheSlideToItsEnd) {
    Fill(20);
    list->SetItemIndex(15);
    ASSERT_TRUE(list->IsSliding());
    // The real timer, not manual SlideTimerTimer calls, must finish the slide. qWaitFor keeps
    // processing events for up to 5 s until IsSliding turns false.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !list->IsSliding(); }, 5000));
    EXPECT_EQ(list->VisibleTopPixel(), 9 * 64);
}

} // namespace
} // namespace ludora::test
