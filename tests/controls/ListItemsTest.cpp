// Items and their bookkeeping, the content readers' interface, the item
// height, the defaults, the font and multiple selection.
#include "ListFixture.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <climits>
#include <string>

namespace ludora::test {
namespace {

// The item operation each ItemOpCase applies.
enum class Op { Insert, Delete, Put };

// One item-edit case: the operation and its position, and the expected selection and count when
// item 5 of 10 was selected beforehand.
struct ItemOpCase {
    const char* name;
    Op op;
    int at;
    int wantIndex; // with item 5 of 10 selected before
    int wantCount;
};

class ListItemOp : public ListFixture, public ::testing::WithParamInterface<ItemOpCase> {};

TEST_P(ListItemOp, SelectionStaysOnItsItem) {
    const ItemOpCase& c = GetParam();
    Fill(10);
    list->SetItemIndex(5);
    // Each operation goes through Items(), and the checks below read the list itself, so both
    // views of the count must agree.
    switch (c.op) {
    case Op::Insert:
        list->Items().Insert(c.at, QStringLiteral("新"));
        break;
    case Op::Delete:
        list->Items().Delete(c.at);
        break;
    case Op::Put:
        list->Items().Put(c.at, QStringLiteral("改"));
        break;
    }
    EXPECT_EQ(list->GetCount(), c.wantCount);
    EXPECT_EQ(list->Items().Count(), c.wantCount);
    EXPECT_EQ(list->ItemIndex(), c.wantIndex);
    // The focus item moves together with ItemIndex, and exactly one item, or none, reports itself
    // selected.
    EXPECT_EQ(list->FocusItem(), c.wantIndex);
    for (int i = 0; i < list->GetCount(); ++i)
        EXPECT_EQ(list->GetSelected(i), i == c.wantIndex) << "item " << i;
    // Fill names item i "第{i+1}课", so item 5 is "第6课". After an insert or a delete the selection
    // must still point at that title. Put can overwrite it.
    if (c.wantIndex >= 0 && c.op != Op::Put) {
        EXPECT_EQ(list->Item(c.wantIndex), QStringLiteral("第6课"));
    }
}

// An insert at or before the selection pushes it down one; an insert after it leaves it. Positions
// below 0 insert first and positions past the end append. Deleting the selected item clears the
// selection, and deleting at 10 out of 10 changes nothing. Put never moves the selection, even for
// -1.
INSTANTIATE_TEST_SUITE_P(
    Ops, ListItemOp,
    ::testing::Values(ItemOpCase{"InsertBefore", Op::Insert, 2, 6, 11},
                      ItemOpCase{"InsertAtTheSelection", Op::Insert, 5, 6, 11},
                      ItemOpCase{"InsertAfter", Op::Insert, 6, 5, 11},
                      ItemOpCase{"InsertBelowZeroGoesFirst", Op::Insert, -4, 6, 11},
                      ItemOpCase{"InsertPastTheEndAppends", Op::Insert, 99, 5, 11},
                      ItemOpCase{"DeleteBefore", Op::Delete, 2, 4, 9},
                      ItemOpCase{"DeleteTheSelection", Op::Delete, 5, -1, 9},
                      ItemOpCase{"DeleteAfter", Op::Delete, 7, 5, 9},
                      ItemOpCase{"DeleteOutOfRange", Op::Delete, 10, 5, 10},
                      ItemOpCase{"PutKeepsEverything", Op::Put, 5, 5, 10},
                      ItemOpCase{"PutOutOfRange", Op::Put, -1, 5, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// The press on item 5 follows its title when a line is inserted above it. Releasing on row 6 then
// counts as the same item.
TEST_F(ListFixture, InsertingDuringAPressKeepsThePressedItem) {
    Fill(10);
    Press(RowPoint(5));
    list->Items().Insert(0, QStringLiteral("新"));
    EXPECT_EQ(list->DownItem(), 6);
    Release(RowPoint(6)); // the pressed title has moved down one row
    EXPECT_EQ(itemClicks, std::vector<int>{6});
}

// At top 14, deleting leaves 19 items, whose largest top is 13, so the view and the bar position
// are pulled up. With six items everything fits, the top returns to 0 and the auto-hiding bar
// disappears.
TEST_F(ListFixture, DeletingNearTheEndPullsTheViewUp) {
    Fill(20);
    list->SetTopIndex(14);
    list->Items().Delete(0);
    EXPECT_EQ(list->TopIndex(), 13);
    EXPECT_EQ(list->VBar()->Position(), 13);
    while (list->GetCount() > 6)
        list->Items().Delete(0);
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_FALSE(list->VBar()->Visible());
}

// Clear resets every index to -1, the top to 0, the slide, the bar, and all selection flags.
TEST_F(ListFixture, ClearForgetsSelectionMouseAndView) {
    Fill(20);
    list->SetItemIndex(15);
    Hover(RowPoint(12));
    list->Items().Clear();
    EXPECT_EQ(list->GetCount(), 0);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(list->FocusItem(), -1);
    EXPECT_EQ(list->DownItem(), -1);
    EXPECT_EQ(list->MouseItem(), -1);
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_FALSE(list->IsSliding());
    EXPECT_FALSE(list->VBar()->Visible());
    EXPECT_FALSE(list->GetSelected(15));
}

// y = 470 is 47 px below the rows, in the fast zone. Clear stops the auto-scroll, and a stray tick
// afterwards selects nothing.
TEST_F(ListFixture, ClearDuringAnAutoScrollStopsIt) {
    Fill(20);
    Press(RowPoint(2));
    Drag(QPoint(50, 470));
    list->Items().Clear();
    EXPECT_EQ(list->MousePage(), cpNone);
    EXPECT_FALSE(list->MousePageTimerActive());
    list->MousePageTimerTimer();
    EXPECT_EQ(list->ItemIndex(), -1);
    Release(QPoint(50, 470));
}

// Assign replaces all lines, returns to the top and drops the selection. The bar's Max equals the
// line count.
TEST_F(ListFixture, ANewSetOfLinesStartsAtTheTop) {
    Fill(20);
    list->SetItemIndex(15);
    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines << QString::number(i);
    list->Items().Assign(lines);
    EXPECT_EQ(list->GetCount(), 30);
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(list->VBar()->Max(), 30);

    list->SetTopIndex(5);
    // SetText splits on CRLF, LF or a lone CR, and a trailing break adds no empty line. Text joins
    // with LF and ends with one.
    list->Items().SetText(QStringLiteral("x\r\ny\nz\r"));
    EXPECT_EQ(list->Items().List(), (QStringList{"x", "y", "z"}));
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_EQ(list->Items().Text(), QStringLiteral("x\ny\nz\n"));
    // An empty line between two breaks is kept, while an empty string gives no lines at all.
    list->Items().SetText(QStringLiteral("a\n\nb"));
    EXPECT_EQ(list->Items().List(), (QStringList{"a", "", "b"}));
    list->Items().SetText(QString());
    EXPECT_EQ(list->GetCount(), 0);
}

// Reads before the first line or past the last return an empty string instead of failing.
TEST_F(ListFixture, StringReadsOutOfRangeAreEmpty) {
    Fill(3);
    EXPECT_EQ(list->Items().Strings(-1), QString());
    EXPECT_EQ(list->Items()[3], QString());
    EXPECT_EQ(list->Items()[2], QStringLiteral("第3课"));
    EXPECT_EQ(list->Items().IndexOf(QStringLiteral("第2课")), 1);
}

// Lines added inside BeginUpdate/EndUpdate still leave the bar shown with a 130 px thumb once the
// update ends. An extra EndUpdate is ignored and does not spoil later clamping, so 20 clamps to
// 14.
TEST_F(ListFixture, BulkFillInsideAnUpdateEndsWithTheRightGeometry) {
    list->Items().BeginUpdate();
    Fill(20);
    list->Items().EndUpdate();
    EXPECT_EQ(list->GetCount(), 20);
    EXPECT_TRUE(list->VBar()->Visible());
    EXPECT_EQ(list->VBar()->TrackBtn().height(), 130);
    list->EndUpdate(); // unbalanced: ignored
    list->SetTopIndex(20);
    EXPECT_EQ(list->TopIndex(), 14);
}

// The content readers fill the list through ListItems only.
TEST_F(ListFixture, ContentReadersFillItThroughListItems) {
    Fill(4);
    list->SetItemIndex(2);
    // The list converts to ListItems&, and everything here goes through that reference.
    ListItems& items = *list;
    items.Clear();
    EXPECT_EQ(items.ItemIndex(), -1);
    for (const char* title : {"第1课 a o e", "第2课 i u ü", "第3课 b p m f"})
        items.Append(QString::fromUtf8(title));
    items.SetItemIndex(0);
    EXPECT_EQ(items.GetCount(), 3);
    EXPECT_EQ(list->GetCount(), 3);
    EXPECT_EQ(items.ItemIndex(), 0);
    EXPECT_EQ(items.Item(1), QString::fromUtf8("第2课 i u ü"));
    EXPECT_EQ(items.Item(3), QString());
    EXPECT_EQ(items.Item(-1), QString());
    // SetItemIndex clamps: 9 with three items selects the last one, 2, and any negative value
    // clears to -1.
    items.SetItemIndex(9);
    EXPECT_EQ(items.ItemIndex(), 2);
    items.SetItemIndex(-5);
    EXPECT_EQ(items.ItemIndex(), -1);
}

// --- item height ---------------------------------------------------------------

QStringList gMessages;

// Message handler that records every Qt message, so the test can check the exact warning text.
void Capture(QtMsgType, const QMessageLogContext&, const QString& message) {
    gMessages << message;
}

class ListItemHeight : public ListFixture, public ::testing::WithParamInterface<int> {};

// Each refused height leaves the list as it was: rows stay 64 px, seven rows are visible counting
// the partial one, the top stays 14, and pixel row 1 still shows item 14.
TEST_P(ListItemHeight, HeightsBelowOneAreRefused) {
    Fill(20);
    list->SetTopIndex(14);
    gMessages.clear();
    // The previous handler is restored right after the call, so that later tests log normally.
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    const bool accepted = list->SetItemHeight(GetParam());
    qInstallMessageHandler(previous);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(gMessages, QStringList{QStringLiteral("Can not Set ItemHeight < 1.")});
    EXPECT_EQ(list->ItemHeight(), 64);
    EXPECT_EQ(list->VisibleCount(), 7);
    EXPECT_EQ(list->TopIndex(), 14);
    EXPECT_EQ(list->ItemAtY(1), 14);
}

// Zero, a negative value and the smallest int must all be refused.
INSTANTIATE_TEST_SUITE_P(Bad, ListItemHeight, ::testing::Values(0, -1, INT_MIN));

// At 1 px, the 423 work rows each hold an item. The largest top follows the same rule as 20 - 7 +
// 1 = 14 at 64 px, giving 1000 - 423 + 1 = 578.
TEST_F(ListFixture, OnePixelRowsAreAccepted) {
    Fill(1000);
    EXPECT_TRUE(list->SetItemHeight(1));
    EXPECT_EQ(list->VisibleCount(), 423);
    list->SetTopIndex(5000);
    EXPECT_EQ(list->TopIndex(), 1000 - 423 + 1);
}

// A list made without the fixture's setup: 180 x 180, white and flat. Its item height is
// automatic, at the font's line height plus 4.
TEST(ListBoxDefaults, AsCreated) {
    TIListBox box;
    EXPECT_EQ(box.size(), QSize(180, 180));
    EXPECT_EQ(box.Color(), QColor(Qt::white));
    EXPECT_EQ(box.GUIStyle(), lcgFlat);
    EXPECT_TRUE(box.focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(box.AutoItemHeight());
    EXPECT_EQ(box.ItemHeight(), QFontMetrics(box.font()).height() + 4);
    EXPECT_FALSE(box.MultiSelect());
    EXPECT_FALSE(box.OwnerDraw());
    EXPECT_EQ(box.ActiveItem(), -1);
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_EQ(box.VBar()->Kind(), sbVertical);
    EXPECT_TRUE(box.VBar()->AutoHide());
    EXPECT_EQ(box.VBar()->WaitInterval(), 150);
}

// Automatic height follows a font change. The lcgIintaglio style drops the extra 4 px. Once
// automatic height is off, font changes leave a set height alone.
TEST(ListBoxDefaults, AutoItemHeightFollowsFontAndStyle) {
    TIListBox box;
    QFont f = box.font();
    f.setPixelSize(30);
    box.setFont(f);
    EXPECT_EQ(box.ItemHeight(), QFontMetrics(box.font()).height() + 4);
    box.SetGUIStyle(lcgIintaglio);
    EXPECT_EQ(box.ItemHeight(), QFontMetrics(box.font()).height());
    box.SetAutoItemHeight(false);
    ASSERT_TRUE(box.SetItemHeight(64));
    f.setPixelSize(12);
    box.setFont(f);
    EXPECT_EQ(box.ItemHeight(), 64);
}

// The design font is listed first but falls back to Noto Sans CJK SC, so this test needs that face
// installed.
TEST_F(ListFixture, DesignFontFallsBackToTheInstalledCjkFace) {
    const QStringList families = list->font().families();
    ASSERT_FALSE(families.isEmpty());
    EXPECT_EQ(families.first(), QStringLiteral("微软雅黑"));
    EXPECT_TRUE(families.contains(QStringLiteral("Noto Sans CJK SC")));
    EXPECT_EQ(QFontInfo(list->font()).family(), QStringLiteral("Noto Sans CJK SC"));
    EXPECT_EQ(list->font().pixelSize(), 16);
}

// --- selection through the API and multiple selection ------------------------

TEST_F(ListFixture, SetSelectedInSingleSelectionMovesItemIndex) {
    // In single selection, SetSelected(i, true) moves ItemIndex, while false only clears when i is
    // the current selection. Out-of-range indices change nothing.
    Fill(20);
    list->SetSelected(3, true);
    EXPECT_EQ(list->ItemIndex(), 3);
    list->SetSelected(4, false); // not the selection: nothing
    EXPECT_EQ(list->ItemIndex(), 3);
    list->SetSelected(3, false);
    EXPECT_EQ(list->ItemIndex(), -1);
    list->SetSelected(99, true);
    EXPECT_EQ(list->ItemIndex(), -1);
}

// With Ctrl, each press toggles its item and ItemIndex follows the last pressed item, even when it
// is toggled off. Shift then spans from that item, 2, to 5.
TEST_F(ListFixture, MultipleSelectionWithCtrlShiftAndDrag) {
    Fill(20);
    list->SetMultiSelect(true);
    Click(RowPoint(2));
    Press(RowPoint(4), Qt::ControlModifier);
    Release(RowPoint(4));
    EXPECT_TRUE(list->GetSelected(2));
    EXPECT_TRUE(list->GetSelected(4));
    EXPECT_EQ(list->ItemIndex(), 4);
    Press(RowPoint(2), Qt::ControlModifier); // toggles off
    Release(RowPoint(2));
    EXPECT_FALSE(list->GetSelected(2));
    EXPECT_EQ(list->ItemIndex(), 2);

    Press(RowPoint(5), Qt::ShiftModifier);
    Release(RowPoint(5));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(list->GetSelected(i), i >= 2 && i <= 5) << "item " << i;

    // A plain press drops the earlier selection. Dragging selects the span from the pressed item
    // to the pointer, 1 to 3.
    Press(RowPoint(1)); // a plain press starts afresh; dragging spans from it
    Drag(RowPoint(3));
    Release(RowPoint(3));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(list->GetSelected(i), i >= 1 && i <= 3) << "item " << i;

    // In multi-select, SetSelected adds to the selection without clearing the others.
    list->SetSelected(10, true);
    EXPECT_TRUE(list->GetSelected(10));
    EXPECT_TRUE(list->GetSelected(1));

    // Leaving multi-select keeps only the item at ItemIndex, 3, selected.
    list->SetMultiSelect(false); // back to the one item at ItemIndex
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(list->GetSelected(i), i == 3) << "item " << i;
}

} // namespace
} // namespace ludora::test
