/*
 * Checks TSelectList, which keeps one selected bit per item. A table of ranges drives select,
 * toggle and unselect over seven items, covering clipped, reversed and out-of-range bounds.
 * Further tests cover single-bit calls, Insert and Delete shifting bits with their items, and
 * SetCount clearing the selection. Every expectation turns the set into a string through Bits, so
 * each is read left to right by index.
 */
#include "controls/uIListControl.h"

#include <gtest/gtest.h>

#include <string>

using ludora::TSelectList;

namespace {

// "1" for every selected bit, so a whole set compares in one expectation.
std::string Bits(const TSelectList& s) {
    // One character per index from 0 to Count()-1. For example, items 1 and 3 selected out of 4
    // gives "0101".
    std::string out;
    for (int i = 0; i < s.Count(); ++i)
        out += s.Selected(i) ? '1' : '0';
    return out;
}

// Each row runs the same from/to through three starting sets, so one range is checked against
// selecting, toggling and unselecting at once.
struct RangeCase {
    const char* name;
    int from;
    int to;
    const char* afterSelect;       // SelectSome on an empty set
    // "0101010" has bits 1, 3 and 5 set. Toggling 2..4 flips bits 2, 3 and 4, giving "0110110".
    const char* afterChangeOnOdd;  // ChangeSelectSome on "0101010"
    const char* afterUnSelectFull; // UnSelectSome on a full set
};

class SelectListRanges : public ::testing::TestWithParam<RangeCase> {};

// The bounds may come in either order, and indices outside 0..6 are clipped rather than rejected.
// The range 8..12 lies wholly outside, so all three sets stay as they began.
TEST_P(SelectListRanges, ClipAndAcceptEitherOrder) {
    const RangeCase& c = GetParam();
    TSelectList s(7);
    s.SelectSome(c.from, c.to);
    EXPECT_EQ(Bits(s), c.afterSelect);

    TSelectList odd(7);
    // Sets bits 1, 3 and 5, giving the "0101010" start that afterChangeOnOdd is written against.
    for (int i = 1; i < 7; i += 2)
        odd.Select(i);
    odd.ChangeSelectSome(c.from, c.to);
    EXPECT_EQ(Bits(odd), c.afterChangeOnOdd);

    TSelectList full(7);
    full.SelectAll();
    full.UnSelectSome(c.from, c.to);
    EXPECT_EQ(Bits(full), c.afterUnSelectFull);
}

// Each case's name becomes the test's suffix, e.g.
// Ranges/SelectListRanges.ClipAndAcceptEitherOrder/Reversed, so names must stay unique.
INSTANTIATE_TEST_SUITE_P(
    Ranges, SelectListRanges,
    ::testing::Values(RangeCase{"Inside", 2, 4, "0011100", "0110110", "1100011"},
                      RangeCase{"Reversed", 4, 2, "0011100", "0110110", "1100011"},
                      RangeCase{"OneItem", 3, 3, "0001000", "0100010", "1110111"},
                      RangeCase{"ClippedBelow", -5, 1, "1100000", "1001010", "0011111"},
                      RangeCase{"ClippedAbove", 5, 99, "0000011", "0101001", "1111100"},
                      RangeCase{"Outside", 8, 12, "0000000", "0101010", "1111111"}),
    [](const auto& info) { return std::string(info.param.name); });

// Out-of-range indices are ignored by Select and ChangeSelect, and Selected answers false for
// them.
TEST(SelectList, SingleBitsIgnoreIndicesOutsideTheSet) {
    TSelectList s(3);
    s.Select(-1);
    s.Select(3);
    s.ChangeSelect(99);
    EXPECT_EQ(Bits(s), "000");
    EXPECT_FALSE(s.Selected(-1));
    EXPECT_FALSE(s.Selected(3));

    s.Select(1);
    // ChangeSelect sets the unselected bit 2 here, and the second call at the line below clears it
    // again.
    s.ChangeSelect(2);
    EXPECT_EQ(Bits(s), "011");
    s.ChangeSelect(2);
    s.UnSelect(1);
    EXPECT_EQ(Bits(s), "000");
    s.SelectAll();
    EXPECT_EQ(s.SelectedCount(), 3);
    s.UnSelectAll();
    EXPECT_EQ(s.SelectedCount(), 0);
}

// Insert shifts later bits up with their items. From "0101", Insert(2) puts an unselected 0 at
// index 2, giving "01001".
TEST(SelectList, InsertAndDeleteKeepBitsWithTheirItems) {
    TSelectList s(4);
    s.Select(1);
    s.Select(3);
    s.Insert(2); // a new, unselected item between them
    EXPECT_EQ(Bits(s), "01001");
    s.Insert(0);
    EXPECT_EQ(Bits(s), "001001");
    s.Insert(99); // clamped to an append
    EXPECT_EQ(Bits(s), "0010010");
    // Delete removes the bit and shifts the rest down. "0010010" loses the 1 at index 2 and
    // becomes "000010".
    s.Delete(2);
    EXPECT_EQ(Bits(s), "000010");
    // Both -1 and 6, which equals Count(), are ignored by Delete.
    s.Delete(-1);
    s.Delete(6);
    EXPECT_EQ(Bits(s), "000010");
}

// SetCount drops every selection even when it grows the set, and a negative count leaves zero
// items.
TEST(SelectList, SetCountStartsAnEmptySelection) {
    TSelectList s(2);
    s.SelectAll();
    s.SetCount(5);
    EXPECT_EQ(Bits(s), "00000");
    s.SetCount(-3);
    EXPECT_EQ(s.Count(), 0);
}

} // namespace
