/*
 * Tests the main window's list scroll bar: where the arrows and the thumb go for a range of rows,
 * which part a press lands on, how line and page steps move the top row, and how a thumb position
 * maps back to a top row. Layouts from scrollBarLayout feed scrollPartAt and firstRowForThumb, so
 * the tests build the layout first and reuse it.
 */
#include "core/scroll_bar.h"

#include <gtest/gtest.h>

namespace {

using core::ScrollBarLayout;
using core::ScrollPart;
using core::ScrollRange;

// The main window's list: a 201-pixel bar with 16-pixel arrows, 15 rows in view.
constexpr int kLength = 201;
// Each arrow is 16 pixels, leaving a 169-pixel track between them on the 201-pixel bar.
constexpr int kArrow = 16;

struct LayoutCase {
  const char* name;
  int length, arrow;
  ScrollRange range;
  int arrowShown, thumbTop, thumbHeight;
};

class ScrollBarLayoutTable : public testing::TestWithParam<LayoutCase> {};

// thumbTop is checked only when a thumb is drawn, since without one it means nothing.
TEST_P(ScrollBarLayoutTable, PlacesArrowsAndThumb) {
  const LayoutCase& c = GetParam();
  ScrollBarLayout layout = core::scrollBarLayout(c.length, c.arrow, c.range);
  EXPECT_EQ(layout.arrow, c.arrowShown);
  EXPECT_EQ(layout.thumbHeight, c.thumbHeight);
  if (c.thumbHeight) {
    EXPECT_EQ(layout.thumbTop, c.thumbTop);
  }
}

// Worked case: 15 of 30 rows gives a thumb of 169*15/30 = 84 pixels. At top row 15 the thumb
// starts at 16 + 85 = 101 and ends at 185, where the lower arrow begins. A huge list keeps an
// 8-pixel thumb. Stale tops are clamped to the valid range. A 20-pixel bar halves the arrows to
// 10, and 38 pixels leave too little track for a thumb.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollBarLayoutTable,
    testing::Values(
        LayoutCase{"ListFits", kLength, kArrow, {10, 15, 0}, kArrow, 0, 0},
        LayoutCase{"ListExactlyFills", kLength, kArrow, {15, 15, 0}, kArrow, 0, 0},
        LayoutCase{"HalfShownAtTop", kLength, kArrow, {30, 15, 0}, kArrow, 16, 84},
        // The thumb's bottom meets the lower arrow exactly at the last page.
        LayoutCase{"HalfShownAtEnd", kLength, kArrow, {30, 15, 15}, kArrow, 101, 84},
        LayoutCase{"HugeListKeepsACatchableThumb", kLength, kArrow, {100000, 15, 0}, kArrow, 16, 8},
        LayoutCase{"HugeListAtEnd", kLength, kArrow, {100000, 15, 99985}, kArrow, 177, 8},
        LayoutCase{"StaleTopBeyondTheEnd", kLength, kArrow, {30, 15, 40}, kArrow, 101, 84},
        LayoutCase{"StaleTopBeforeTheStart", kLength, kArrow, {30, 15, -3}, kArrow, 16, 84},
        LayoutCase{"NoRoomForArrows", 20, kArrow, {30, 15, 0}, 10, 0, 0},
        LayoutCase{"NoRoomForAThumb", 38, kArrow, {30, 15, 0}, kArrow, 0, 0},
        LayoutCase{"ViewHoldsNoWholeRow", kLength, kArrow, {30, 0, 0}, kArrow, 16, 8}),
    [](const testing::TestParamInfo<LayoutCase>& test) { return test.param.name; });

TEST(ScrollBarParts, APressHitsWhatIsDrawnThere) {
  // With top row 5 the thumb starts at 16 + 85*5/15 = 44 and spans 84 pixels to 127.
  ScrollBarLayout layout = core::scrollBarLayout(kLength, kArrow, {30, 15, 5});
  ASSERT_EQ(layout.thumbTop, 44);
  ASSERT_EQ(layout.thumbHeight, 84);
  const struct {
    int y;
    ScrollPart part;
  } cases[] = {
      {-1, ScrollPart::None},      {0, ScrollPart::LineUp},     {15, ScrollPart::LineUp},
      {16, ScrollPart::PageUp},    {43, ScrollPart::PageUp},    {44, ScrollPart::Thumb},
      {127, ScrollPart::Thumb},    {128, ScrollPart::PageDown}, {184, ScrollPart::PageDown},
      {185, ScrollPart::LineDown}, {200, ScrollPart::LineDown}, {201, ScrollPart::None}};
  for (const auto& c : cases) EXPECT_EQ(core::scrollPartAt(layout, c.y), c.part) << c.y;
}

// Three rows fit in the view, so there is no thumb and the track between the arrows answers None.
TEST(ScrollBarParts, WithNothingToScrollOnlyTheArrowsAnswer) {
  ScrollBarLayout layout = core::scrollBarLayout(kLength, kArrow, {3, 15, 0});
  EXPECT_EQ(core::scrollPartAt(layout, 5), ScrollPart::LineUp);
  EXPECT_EQ(core::scrollPartAt(layout, 100), ScrollPart::None);
  EXPECT_EQ(core::scrollPartAt(layout, 195), ScrollPart::LineDown);
}

// Steps move by one row or by the 15 visible rows and are clamped to 0..count-15. So with 40 rows,
// a page down from 15 stops at 25, and a list that fits stays at 0.
TEST(ScrollBarSteps, MoveByARowOrAViewAndStayWithinTheList) {
  const struct {
    ScrollRange range;
    ScrollPart part;
    long long first;
  } cases[] = {
      {{40, 15, 0}, ScrollPart::LineDown, 1},   {{40, 15, 0}, ScrollPart::LineUp, 0},
      {{40, 15, 0}, ScrollPart::PageDown, 15},  {{40, 15, 15}, ScrollPart::PageDown, 25},
      {{40, 15, 25}, ScrollPart::LineDown, 25}, {{40, 15, 20}, ScrollPart::PageUp, 5},
      {{40, 15, 5}, ScrollPart::PageUp, 0},     {{10, 15, 0}, ScrollPart::LineDown, 0},
      {{40, 15, 7}, ScrollPart::Thumb, 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(core::steppedFirstRow(c.range, c.part), c.first)
        << c.range.first << " step " << static_cast<int>(c.part);
  }
}

// For every valid top row, reading back the drawn thumb's own position must give the same row, so
// rounding in the layout and the reverse mapping agree.
TEST(ScrollBarThumb, DraggingItBackToWhereItIsDrawnKeepsTheTopRow) {
  for (long long count : {16LL, 30LL, 150LL}) {
    for (long long first = 0; first <= count - 15; ++first) {
      ScrollRange range{count, 15, first};
      ScrollBarLayout layout = core::scrollBarLayout(kLength, kArrow, range);
      EXPECT_EQ(core::firstRowForThumb(layout, range, layout.thumbTop), first)
          << count << " rows, top " << first;
    }
  }
}

// The thumb at the upper arrow gives row 0 and at its lowest place gives 100000 - 15 = 99985;
// positions beyond either end are clamped.
TEST(ScrollBarThumb, ItsEndsReachTheListsEndsAndDraggingBeyondThemStops) {
  ScrollRange range{100000, 15, 500};
  ScrollBarLayout layout = core::scrollBarLayout(kLength, kArrow, range);
  const int lastThumbTop = kLength - kArrow - layout.thumbHeight;
  EXPECT_EQ(core::firstRowForThumb(layout, range, kArrow), 0);
  EXPECT_EQ(core::firstRowForThumb(layout, range, lastThumbTop), 99985);
  EXPECT_EQ(core::firstRowForThumb(layout, range, -500), 0);
  EXPECT_EQ(core::firstRowForThumb(layout, range, 5000), 99985);
}

// A 38-pixel bar has no thumb, so any drag position leaves the top row where it was.
TEST(ScrollBarThumb, WithoutAThumbTheTopRowStays) {
  ScrollRange range{30, 15, 4};
  ScrollBarLayout layout = core::scrollBarLayout(38, kArrow, range);
  EXPECT_EQ(core::firstRowForThumb(layout, range, 20), 4);
}

}  // namespace
