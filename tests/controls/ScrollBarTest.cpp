/*
 * Checks TIScrollBar on its own: how its bounds and range lay out the arrow buttons, thumb and
 * track spaces, how positions are clamped, which Scroll reports it emits, and how the mouse drives
 * stepping, paging and thumb dragging. The fixture builds a bar and records every Scroll signal in
 * reports, so tests can count the reports and read each one. The bar is vertical unless SetKind
 * changes it. Repeat ticks are driven by calling RepeatTimerTimer directly, so no test waits on
 * real time.
 */
#include "controls/uIScrollBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ludora;

namespace {

struct ScrollReport {
    // One Scroll signal: start is true only for the first step of a press or call, and change is
    // the amount the position actually moved, always positive, while mode gives the direction.
    bool start;
    TIScrollCode code;
    TScrollMode mode;
    int change;
};

// A bar 16 px wide at the origin, recording what it reports.
class ScrollBarFixture : public ::testing::Test {
protected:
    void Make(int length, int max, int page, int position = 0) {
        // page serves as both page size and large change. The position is set last so it is
        // clamped against the new range.
        bar.SetBounds(QRect(0, 0, 16, length));
        bar.SetParams(0, max, page);
        bar.SetLargeChange(page);
        bar.SetPosition(position);
    }
    void SetUp() override {
        // Passing the bar as context ties the connection's lifetime to the bar.
        QObject::connect(
            &bar, &TIScrollBar::Scroll, &bar,
            [this](TIScrollBar*, bool start, TIScrollCode code, TScrollMode mode, int change) {
                reports.push_back({start, code, mode, change});
            });
    }
    // x = 8 is the middle of the 16 px bar.
    QPoint At(int y) const { return QPoint(8, y); }
    int ThumbTop() const { return bar.TrackBtn().top(); }

    TIScrollBar bar;
    std::vector<ScrollReport> reports;
};

struct LayoutCase {
    const char* name;
    int length, max, page, position;
    int button;   // length of each arrow button
    int thumb;    // 0: no thumb
    int thumbTop; // only checked when there is a thumb
};

class ScrollBarLayout : public ScrollBarFixture,
                        public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ScrollBarLayout, ButtonsAndThumbFollowTheRange) {
    const LayoutCase& c = GetParam();
    Make(c.length, c.max, c.page, c.position);
    EXPECT_EQ(bar.LeftBtn(), QRect(0, 0, 16, c.button));
    EXPECT_EQ(bar.RightBtn(), QRect(0, c.length - c.button, 16, c.button));
    EXPECT_EQ(bar.TrackBtn().height(), c.thumb);
    if (c.thumb > 0) {
        EXPECT_EQ(ThumbTop(), c.thumbTop);
    }
    // The track spaces and the thumb tile the track exactly.
    EXPECT_EQ(bar.SpaceLeft().top(), c.button);
    EXPECT_EQ(bar.SpaceLeft().height() + c.thumb + bar.SpaceRight().height(),
              c.length - 2 * c.button);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollBarLayout,
    ::testing::Values(
        // 20 rows, 7 per page, 391 px of track: thumb round(391 * 7 / 21) = 130.
        LayoutCase{"ProportionalAtStart", 423, 20, 7, 0, 16, 130, 16},
        LayoutCase{"ProportionalMiddle", 423, 20, 7, 7, 16, 130, 16 + 131},
        LayoutCase{"ProportionalAtEnd", 423, 20, 7, 14, 16, 130, 16 + 261},
        LayoutCase{"NeverShorterThanNine", 200, 1000, 7, 0, 16, 9, 16},
        LayoutCase{"SixteenWithoutAPage", 200, 50, 0, 0, 16, 16, 16},
        LayoutCase{"NoneWhenThePageCoversAll", 200, 5, 7, 0, 16, 0, 0},
        LayoutCase{"NoneWhenItLeavesTooLittle", 40, 20, 7, 0, 16, 0, 0},
        LayoutCase{"HalfButtonsWhenShort", 30, 20, 7, 0, 15, 0, 0},
        LayoutCase{"FullButtonsAtThirtyTwo", 32, 20, 7, 0, 16, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollBarFixture, EnabledOnlyWhenTheRangeHoldsAPageAndHiddenOtherwise) {
    // Max 6 gives 7 positions, which fit in one page of 7, so the bar is disabled and, with
    // auto-hide on, hidden, and hit-testing finds no part. Max 7 with page 7 enables it with
    // MaxPosition 7 - 7 + 1 = 1.
    Make(200, 6, 7);
    EXPECT_FALSE(bar.Enabled());
    EXPECT_FALSE(bar.Visible());
    EXPECT_EQ(bar.PartAt(At(100)), spNone);
    bar.SetAutoHide(false);
    EXPECT_TRUE(bar.Visible());
    bar.SetParams(0, 7, 7);
    EXPECT_TRUE(bar.Enabled());
    EXPECT_EQ(bar.MaxPosition(), 1);
}

TEST_F(ScrollBarFixture, DoScrollClampsAndReportsTheChangeMade) {
    Make(423, 20, 7, 10);
    // Position 10 plus 9 is clamped to 14, and the report gives the 4 that were actually moved.
    bar.DoScroll(smAdd, true, 9, scCustom);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(bar.Position(), 14); // max - page + 1
    EXPECT_TRUE(reports[0].start);
    EXPECT_EQ(reports[0].mode, smAdd);
    EXPECT_EQ(reports[0].change, 4);

    // Calls that move nothing, whether at the end already or with a change of 0, emit no report.
    bar.DoScroll(smAdd, true, 1, scCustom); // already at the end
    bar.DoScroll(smDec, false, 0, scCustom);
    EXPECT_EQ(reports.size(), 1u);

    bar.DoScroll(smDec, false, 100, scSmall);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(bar.Position(), 0);
    EXPECT_EQ(reports[1].change, 14);
    EXPECT_FALSE(reports[1].start);
    EXPECT_EQ(reports[1].code, scSmall);
}

TEST_F(ScrollBarFixture, SetPositionMovesSilentlyWithinRange) {
    Make(423, 20, 7);
    bar.SetPosition(99);
    EXPECT_EQ(bar.Position(), 14);
    bar.SetPosition(-3);
    EXPECT_EQ(bar.Position(), 0);
    EXPECT_TRUE(reports.empty());
    // A smaller range pulls the position back in.
    bar.SetPosition(14);
    // A smaller range pulls position 14 back to 10 - 7 + 1 = 4, still without a report.
    bar.SetParams(0, 10, 7);
    EXPECT_EQ(bar.Position(), 4);
}

TEST_F(ScrollBarFixture, HeldButtonSlidesOnceThenRepeatsEveryFiftyMs) {
    Make(423, 20, 7);
    // Pressing an arrow steps once at once and starts the repeat timer with a first delay of 150
    // ms. Each tick after that uses kRepeatInterval and steps one more, so two ticks bring the
    // position to 3.
    bar.MouseDown(At(420)); // down arrow
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].start);
    EXPECT_EQ(reports[0].code, scSmall);
    EXPECT_EQ(reports[0].mode, smAdd);
    EXPECT_EQ(bar.Position(), 1);
    EXPECT_TRUE(bar.IsRepeating());
    EXPECT_EQ(bar.RepeatTimerInterval(), 150);
    EXPECT_TRUE(bar.PartState(spRightBtn).testFlag(psPressed));

    bar.RepeatTimerTimer();
    bar.RepeatTimerTimer();
    EXPECT_EQ(bar.RepeatTimerInterval(), TIScrollBar::kRepeatInterval);
    EXPECT_EQ(bar.Position(), 3);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_FALSE(reports[2].start);

    bar.MouseUp(At(420));
    EXPECT_FALSE(bar.IsRepeating());
    EXPECT_EQ(bar.DownPos(), spNone);

    bar.MouseDown(At(3)); // up arrow
    EXPECT_EQ(bar.Position(), 2);
    EXPECT_EQ(reports.back().mode, smDec);
}

TEST_F(ScrollBarFixture, PagingRepeatsUntilTheThumbReachesThePointer) {
    Make(423, 20, 7);
    // y = 400 lies below the thumb, so the press pages by the large change of 7 at once.
    bar.MouseDown(At(400)); // the track below the thumb
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].code, scLarge);
    EXPECT_TRUE(reports[0].start);
    EXPECT_EQ(bar.Position(), 7);
    EXPECT_TRUE(bar.PartState(spRightSpace).testFlag(psPressed));

    bar.RepeatTimerTimer(); // the pointer is still below the thumb
    EXPECT_EQ(bar.Position(), 14);
    EXPECT_FALSE(reports.back().start);
    // Position 14 puts the thumb at 277 to 407, which covers y = 400, so this tick neither moves
    // nor reports and stops the repeat.
    bar.RepeatTimerTimer(); // the thumb now lies under the pointer
    EXPECT_EQ(bar.Position(), 14);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_FALSE(bar.IsRepeating());
}

TEST_F(ScrollBarFixture, PagingStopsWhenThePointerMovesOntoTheThumb) {
    Make(423, 20, 7);
    bar.MouseDown(At(400));
    EXPECT_EQ(bar.Position(), 7);
    // Moving the pointer onto the thumb ends paging at the next tick, before any further page.
    bar.MouseMove(At(ThumbTop() + 5));
    bar.RepeatTimerTimer();
    EXPECT_EQ(bar.Position(), 7);
    EXPECT_FALSE(bar.IsRepeating());
}

TEST_F(ScrollBarFixture, DraggingTheThumbMapsItsPlaceToAPosition) {
    Make(423, 20, 7);
    const int grab = ThumbTop() + 65;
    // Grabbing the thumb neither scrolls nor starts the repeat timer; only later moves report,
    // with code scTrackMove.
    bar.MouseDown(At(grab));
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(bar.IsRepeating());

    // Thumb 130 px further: round(14 * 130 / 261) = 7.
    bar.MouseMove(At(grab + 130));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(bar.Position(), 7);
    EXPECT_EQ(reports[0].code, scTrackMove);
    EXPECT_FALSE(reports[0].start);
    EXPECT_EQ(reports[0].change, 7);

    // Far-off drags are clamped to 0 and 14. After MouseUp the bar no longer drags, so a move
    // leaves the position at 0.
    bar.MouseMove(At(5000));
    EXPECT_EQ(bar.Position(), 14);
    bar.MouseMove(At(-5000));
    EXPECT_EQ(bar.Position(), 0);
    EXPECT_EQ(reports.back().mode, smDec);
    bar.MouseUp(At(0));
    bar.MouseMove(At(300));
    EXPECT_EQ(bar.Position(), 0);
}

TEST_F(ScrollBarFixture, HotPartFollowsThePointer) {
    Make(423, 20, 7);
    // CurPos follows the part under the pointer, and only that part carries psHot; MouseLeave
    // clears it.
    bar.MouseMove(At(ThumbTop() + 1));
    EXPECT_EQ(bar.CurPos(), spTrack);
    EXPECT_TRUE(bar.PartState(spTrack).testFlag(psHot));
    EXPECT_FALSE(bar.PartState(spLeftBtn).testFlag(psHot));
    bar.MouseMove(At(2));
    EXPECT_EQ(bar.CurPos(), spLeftBtn);
    bar.MouseLeave();
    EXPECT_EQ(bar.CurPos(), spNone);
}

TEST_F(ScrollBarFixture, DisabledBarIgnoresTheMouse) {
    // Max 3 with page 7 disables the bar. Auto-hide off keeps it visible, but a press is ignored
    // and every part reports psDisabled.
    Make(200, 3, 7);
    bar.SetAutoHide(false);
    bar.MouseDown(At(190));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(bar.DownPos(), spNone);
    EXPECT_TRUE(bar.PartState(spRightBtn).testFlag(psDisabled));
}

TEST_F(ScrollBarFixture, CancelModeEndsAPressWithoutScrolling) {
    Make(423, 20, 7);
    // CancelMode drops both the press and the repeat, so a later tick adds nothing to the arrow's
    // first report.
    bar.MouseDown(At(420));
    bar.CancelMode();
    EXPECT_FALSE(bar.IsRepeating());
    EXPECT_EQ(bar.DownPos(), spNone);
    bar.RepeatTimerTimer();
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ScrollBarFixture, ParamsThatDisableTheBarEndAPress) {
    Make(423, 20, 7);
    bar.MouseDown(At(400));
    // A range that disables the bar in mid-press ends the press too.
    bar.SetParams(0, 3, 7);
    EXPECT_EQ(bar.DownPos(), spNone);
    EXPECT_FALSE(bar.IsRepeating());
}

TEST_F(ScrollBarFixture, HorizontalBarLaysOutAlongX) {
    bar.SetKind(sbHorizontal);
    bar.SetBounds(QRect(0, 0, 423, 16));
    bar.SetParams(0, 20, 7);
    EXPECT_EQ(bar.LeftBtn(), QRect(0, 0, 16, 16));
    EXPECT_EQ(bar.RightBtn(), QRect(407, 0, 16, 16));
    // The same numbers as the vertical layout, read along x. A press at x = 420 is on the right
    // button and steps by one.
    EXPECT_EQ(bar.TrackBtn().width(), 130);
    bar.MouseDown(QPoint(420, 8));
    EXPECT_EQ(bar.Position(), 1);
}

} // namespace
