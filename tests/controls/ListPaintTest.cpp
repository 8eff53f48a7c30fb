// The painted picture: the lcgLowered colours, the scroll bar, an empty list,
// a slide in progress and owner drawing.
#include "ListFixture.h"

#include <QPainter>

#include <set>
#include <string>

namespace ludora::test {
namespace {

const QColor kFrame(31, 31, 31);
const QColor kLight(79, 79, 79);
const QColor kSelectedFill(50, 50, 50);
const QColor kRowFill(64, 64, 64);
const QColor kFocusedText(255, 200, 0);
const QColor kActiveText(255, 157, 60);
const QColor kText(196, 187, 181);
const QColor kDisabledText(215, 228, 242);
const QColor kTrack(196, 187, 181);
const QColor kTrackPressed(110, 110, 110);

// Rows of the fixture start at y = 1 + 64 i; x = 150 is clear of the titles.
int RowTop(int row) {
    return 1 + 64 * row;
}

// The list is 200 x 425 px, so its last pixel is (199, 424); the points are the four corners, the
// middle of the top and bottom edges and both side edges at y = 200, and every one must be the
// dark frame colour.
TEST_F(ListFixture, FrameIsDarkAllAround) {
    Fill(20);
    const QImage img = Shot();
    for (QPoint p : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 424), QPoint(199, 424), QPoint(100, 0),
                     QPoint(100, 424), QPoint(0, 200), QPoint(199, 200)})
        EXPECT_EQ(At(img, p.x(), p.y()), kFrame) << p.x() << "," << p.y();
}

// Each row is drawn as a box: a fill sampled at mid-height, a top and left edge and a bottom and
// right edge; x = 182 is the last column before the scroll bar at 183. Selected row 2 keeps the
// light top-left edge, while active row 4 shows its fill colour there instead.
TEST_F(ListFixture, RowBackgroundsFollowTheirState) {
    Fill(20);
    list->SetItemIndex(2);
    list->SetActiveItem(4);
    const QImage img = Shot();
    struct Row {
        int row;
        QColor fill, topLeft, bottomRight;
    };
    for (const Row& r : {Row{1, kRowFill, kLight, kFrame}, Row{2, kSelectedFill, kLight, kFrame},
                         Row{4, kSelectedFill, kSelectedFill, kFrame}}) {
        // RowTop holds only while the list is scrolled to the top, which holds here because no
        // index set below 7 scrolls it; row 4 starts at 1 + 256 = 257.
        const int top = RowTop(r.row);
        EXPECT_EQ(At(img, 150, top + 32), r.fill) << "row " << r.row;
        EXPECT_EQ(At(img, 150, top), r.topLeft) << "row " << r.row;
        EXPECT_EQ(At(img, 1, top + 32), r.topLeft) << "row " << r.row;
        EXPECT_EQ(At(img, 150, top + 63), r.bottomRight) << "row " << r.row;
        EXPECT_EQ(At(img, 182, top + 32), r.bottomRight) << "row " << r.row;
    }
}

// selected and active go straight to SetItemIndex and SetActiveItem, with -1 meaning none; row is
// the row whose text is inspected, and colour is the only text colour allowed there.
struct TextCase {
    const char* name;
    bool focused;
    bool enabled;
    int selected;
    int active;
    int row;
    QColor colour;
};

class ListTextColour : public ListFixture, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ListTextColour, TextTakesTheColourOfTheRowsState) {
    const TextCase& c = GetParam();
    Fill(20);
    list->SetItemIndex(c.selected);
    list->SetActiveItem(c.active);
    if (c.focused)
        Focus();
    else
        list->clearFocus();
    list->setEnabled(c.enabled);
    const QImage img = Shot();
    // The box lies inside the row's 1 px edges and stops at x = 121. The check needs more than 20
    // pixels of the expected colour and none of the other three text colours, so anti-aliased
    // pixels in other shades never affect the result.
    const QRect text(2, RowTop(c.row) + 1, 120, 62);
    EXPECT_GT(CountColour(img, text, c.colour), 20);
    for (const QColor& other : {kFocusedText, kActiveText, kText, kDisabledText}) {
        if (other != c.colour) {
            EXPECT_EQ(CountColour(img, text, other), 0) << other.name().toStdString();
        }
    }
}

// Read together, the cases rank the states: focus on the selected row gives kFocusedText even when
// that row is also active. An active row keeps kActiveText without focus, and a selected row
// without focus falls back to kText. Disabling wins over all of them.
INSTANTIATE_TEST_SUITE_P(
    States, ListTextColour,
    ::testing::Values(TextCase{"FocusedSelection", true, true, 2, -1, 2, kFocusedText},
                      TextCase{"SelectionWithoutFocus", false, true, 2, -1, 2, kText},
                      TextCase{"OtherRow", true, true, 2, -1, 3, kText},
                      TextCase{"ActiveRow", true, true, 2, 4, 4, kActiveText},
                      TextCase{"ActiveWithoutFocus", false, true, 4, 4, 4, kActiveText},
                      TextCase{"FocusBeatsActive", true, true, 4, 4, 4, kFocusedText},
                      TextCase{"Disabled", true, false, 2, 2, 2, kDisabledText}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListFixture, HoverDoesNotChangeTheLook) {
    Fill(20);
    list->SetItemIndex(3);
    const QImage before = Shot();
    // The ASSERT makes sure the pointer really reached row 3 before the comparison, so an equal
    // picture means hover changed nothing and not that no hover happened.
    Hover(RowPoint(3));
    ASSERT_EQ(list->MouseItem(), 3);
    EXPECT_EQ(Shot(), before);
}

TEST_F(ListFixture, ScrollBarPartsAreDrawnInTheDarkLook) {
    Fill(20);
    const QImage img = Shot();
    const QRect thumb = list->VBar()->TrackBtn();
    // Pinning the thumb to y 17 to 146 lets the samples below land in known parts. y = 300 is
    // track below the thumb, x = 186 is inside it, the top row and left column are light, and the
    // right column (198) and bottom row (146) are frame-coloured.
    ASSERT_EQ(thumb, QRect(183, 17, 16, 130));
    EXPECT_EQ(At(img, 190, 300), kTrack);
    EXPECT_EQ(At(img, 186, 60), kRowFill);
    EXPECT_EQ(At(img, 190, 17), kLight);
    EXPECT_EQ(At(img, 183, 60), kLight);
    EXPECT_EQ(At(img, 198, 60), kFrame);
    EXPECT_EQ(At(img, 190, 146), kFrame);
    // Grip: three pixels 3 px apart across the middle.
    const QPoint mid(183 + 8, 17 + 65);
    for (int dx : {-3, 0, 3})
        EXPECT_EQ(At(img, mid.x() + dx, mid.y()), kTrack);
    EXPECT_EQ(At(img, mid.x() + 1, mid.y()), kRowFill);
    // Each arrow is a small triangle of 16 pixels.
    EXPECT_EQ(CountColour(img, list->VBar()->LeftBtn(), kTrack), 16);
    EXPECT_EQ(CountColour(img, list->VBar()->RightBtn(), kTrack), 16);
}

TEST_F(ListFixture, HotAndPressedScrollBarParts) {
    Fill(20);
    Hover(QPoint(186, 60));
    EXPECT_EQ(At(Shot(), 186, 60), kSelectedFill); // hot thumb

    Press(QPoint(190, 400)); // pages down; the track after the thumb is pressed
    QImage img = Shot();
    // One page moves the thumb to about the middle of the track, so y = 350 still lies in the
    // pressed space after it and y = 100 in the unpressed space before it.
    EXPECT_EQ(At(img, 190, 350), kTrackPressed);
    EXPECT_EQ(At(img, 190, 100), kTrack);
    Release(QPoint(190, 400));
    EXPECT_EQ(At(Shot(), 190, 350), kTrack);

    Press(QPoint(190, 420)); // the down arrow
    img = Shot();
    // The down arrow covers the bottom 16 px of the bar. While pressed, it takes the selected fill
    // and becomes sunken, with the frame colour on its left edge at x = 183.
    EXPECT_EQ(At(img, 185, 410), kSelectedFill);
    EXPECT_EQ(At(img, 183, 410), kFrame); // pressed: dark top-left edge
    Release(QPoint(190, 420));
}

TEST_F(ListFixture, EmptyListPaintsItsBackgroundOnly) {
    const QImage img = Shot();
    EXPECT_FALSE(list->VBar()->Visible());
    const QRect work = list->WorkRect();
    // With no items the bar is hidden, so the work area widens to 198 px. Every one of its 198 x
    // 423 pixels must be the plain control colour.
    EXPECT_EQ(work, QRect(1, 1, 198, 423));
    EXPECT_EQ(CountColour(img, work, kDarkGrey), work.width() * work.height());
    EXPECT_EQ(At(img, 0, 0), kFrame);
    EXPECT_EQ(At(img, 199, 424), kFrame);

    Focus();
    // Navigation keys, a click and a wheel turn on an empty list must leave no selection and the
    // top at 0.
    for (int key : {Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Home})
        KeyClick(key);
    Click(QPoint(50, 50));
    Wheel(-120);
    EXPECT_EQ(list->ItemIndex(), -1);
    EXPECT_EQ(list->TopIndex(), 0);
    EXPECT_EQ(clicks, 1); // the mouse click; no key changed anything
}

TEST_F(ListFixture, RowsBelowTheLastItemShowTheControlColour) {
    Fill(2);
    // With two items, row 3 starting at y = 193 lies below the last item and must show the control
    // colour, not a row fill.
    EXPECT_EQ(At(Shot(), 100, RowTop(3)), kDarkGrey);
}

TEST_F(ListFixture, PictureFollowsTheSlideFrameByFrame) {
    Fill(20);
    list->SetItemIndex(15);
    for (int k = 0; k < 10; ++k)
        list->SlideTimerTimer();
    // Ten of the twenty ticks of the 0 to 576 px slide give 10 * 576 / 20 = 288.
    ASSERT_EQ(list->VisibleTopPixel(), 288);
    // Item 5 starts 288 px higher than it would at the top: y = 1 + 320 - 288.
    const QImage img = Shot();
    // Item 5 starts at 33, so y = 32 is the bottom edge of item 4 in the frame colour, y = 33 is
    // item 5's light top edge and y = 60 is its fill.
    EXPECT_EQ(At(img, 150, 32), kFrame);
    EXPECT_EQ(At(img, 150, 33), kLight);
    EXPECT_EQ(At(img, 150, 60), kRowFill);
}

TEST_F(ListFixture, ReplacingATitleRepaints) {
    Fill(20);
    const QImage before = Shot();
    list->Items().Put(1, QStringLiteral("新的标题"));
    // Only the 182 x 64 strip of row 1, left of the scroll bar, is compared, so the repaint after
    // Put is seen without any other call.
    EXPECT_NE(Shot().copy(0, RowTop(1), 182, 64), before.copy(0, RowTop(1), 182, 64));
}

TEST_F(ListFixture, OwnerDrawReplacesTheStyleForRows) {
    Fill(20);
    std::set<int> drawn;
    // The handler paints each row red or green by its isSelected flag, records the index and
    // checks that the rect handed over equals GetItemRect for that index.
    QObject::connect(list.get(), &TIListControl::ItemDraw,
                     [&](QPainter* canvas, int index, const QRect& r, TListItemState state) {
                         drawn.insert(index);
                         canvas->fillRect(r, state.testFlag(isSelected) ? Qt::green : Qt::red);
                         EXPECT_EQ(r, list->GetItemRect(index));
                     });
    list->SetOwnerDraw(true);
    list->SetItemIndex(1);
    const QImage img = Shot();
    // Seven rows are visible at the top, the seventh partial, so ItemDraw is raised once for each
    // of items 0 to 6 and for no other item.
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(At(img, 150, RowTop(0) + 32), QColor(Qt::red));
    EXPECT_EQ(At(img, 150, RowTop(1) + 32), QColor(Qt::green));
    EXPECT_EQ(At(img, 0, 0), kFrame); // the frame is still the style's
}

TEST_F(ListFixture, DrawScrollBarIsRaisedForEveryVisiblePart) {
    Fill(20);
    std::set<int> parts;
    QObject::connect(
        list.get(), &TIListControl::DrawScrollBar,
        [&](QPainter*, TScrollBarPos part, const QRect&, TScrollPartState) { parts.insert(part); });
    Shot();
    // At the top the thumb touches the up arrow: no track above it.
    EXPECT_EQ(parts, (std::set<int>{spLeftBtn, spTrack, spRightSpace, spRightBtn}));
}

struct LookCase {
    const char* name;
    // frame is the frame width in pixels. It puts the work area's top-left at (f, f) and makes its
    // height 425 - 2f. corner is the expected colour of pixel (0, 0).
    TListControlGUI style;
    int frame;
    QColor corner;
};

class ListLook : public ListFixture, public ::testing::WithParamInterface<LookCase> {};

TEST_P(ListLook, EachStyleHasItsFrame) {
    // The style is set before Fill so the rows are laid out against that style's frame.
    list->SetGUIStyle(GetParam().style);
    Fill(20);
    const int f = GetParam().frame;
    EXPECT_EQ(list->WorkRect().topLeft(), QPoint(f, f));
    EXPECT_EQ(list->WorkRect().height(), 425 - 2 * f);
    EXPECT_EQ(At(Shot(), 0, 0), GetParam().corner);
}

INSTANTIATE_TEST_SUITE_P(Styles, ListLook,
                         ::testing::Values(LookCase{"Lowered", lcgLowered, 1, kFrame},
                                           LookCase{"Flat", lcgFlat, 1, QColor(160, 160, 160)},
                                           LookCase{"Intaglio", lcgIintaglio, 2,
                                                    QColor(128, 128, 128)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListFixture, LightStylesMarkTheSelectionWithTheHighlight) {
    list->SetGUIStyle(lcgFlat);
    Fill(5);
    list->SetItemIndex(1);
    const QRect row = list->GetItemRect(1);
    // In the flat style the selected row is filled with the widget palette's Highlight colour, not
    // one of the fixed colours above.
    EXPECT_EQ(At(Shot(), 150, row.center().y()), list->palette().color(QPalette::Highlight));
}

} // namespace
} // namespace ludora::test
