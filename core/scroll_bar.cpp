/*
 * Lays out a self-drawn vertical scroll bar in whole pixels and maps between pixels and a list's
 * top row. scrollBarLayout places the thumb for a range, scrollPartAt tests a press against that
 * layout, and steppedFirstRow or firstRowForThumb turn the hit or a drag back into a top row, each
 * clamped through lastFirstRow.
 */
#include "core/scroll_bar.h"

#include <algorithm>

namespace core {
namespace {

// Below this a thumb is too small to catch.
constexpr int kMinimumThumb = 8;

long long lastFirstRow(const ScrollRange& range) {
  // The largest top row: 20 rows with 7 visible give 13; a negative visible count counts as 0, and
  // a list that fits gives 0.
  return std::max(0LL, range.count - std::max(0LL, range.visible));
}

int track(const ScrollBarLayout& layout) { return layout.length - 2 * layout.arrow; }

}  // namespace

bool needsScrolling(const ScrollRange& range) { return lastFirstRow(range) > 0; }

ScrollBarLayout scrollBarLayout(int length, int arrow, const ScrollRange& range) {
  // Each arrow is held to half the bar, so the track is never negative.
  ScrollBarLayout layout{std::max(0, length), std::clamp(arrow, 0, std::max(0, length) / 2)};
  const long long last = lastFirstRow(range);
  const int room = track(layout);
  if (last == 0 || room <= 0) return layout;
  // The thumb takes the visible share of the track: a 100-pixel track showing 7 of 20 rows gives
  // 35. count is above 0 here because last is.
  const long long proportional = room * std::max(1LL, range.visible) / range.count;
  const int thumb = static_cast<int>(std::max<long long>(kMinimumThumb, proportional));
  // A minimum thumb longer than the track leaves the bar with no thumb.
  if (thumb > room) return layout;
  const long long travel = room - thumb;
  const long long first = std::clamp(range.first, 0LL, last);
  layout.thumbHeight = thumb;
  // Rounds to the nearest pixel: travel 65, first 6, last 13 give (390 + 6) / 13 = 30 pixels below
  // the up arrow.
  layout.thumbTop = layout.arrow + static_cast<int>((travel * first + last / 2) / last);
  return layout;
}

ScrollPart scrollPartAt(const ScrollBarLayout& layout, int y) {
  if (y < 0 || y >= layout.length) return ScrollPart::None;
  if (y < layout.arrow) return ScrollPart::LineUp;
  if (y >= layout.length - layout.arrow) return ScrollPart::LineDown;
  // With no thumb, the track takes no presses.
  if (layout.thumbHeight == 0) return ScrollPart::None;
  if (y < layout.thumbTop) return ScrollPart::PageUp;
  if (y < layout.thumbTop + layout.thumbHeight) return ScrollPart::Thumb;
  return ScrollPart::PageDown;
}

long long steppedFirstRow(const ScrollRange& range, ScrollPart part) {
  const long long page = std::max(1LL, range.visible);
  long long first = range.first;
  switch (part) {
    case ScrollPart::LineUp:
      first -= 1;
      break;
    case ScrollPart::LineDown:
      first += 1;
      break;
    case ScrollPart::PageUp:
      first -= page;
      break;
    case ScrollPart::PageDown:
      first += page;
      break;
    default:
      break;
  }
  return std::clamp(first, 0LL, lastFirstRow(range));
}

long long firstRowForThumb(const ScrollBarLayout& layout, const ScrollRange& range, int thumbTop) {
  const long long travel = track(layout) - layout.thumbHeight;
  if (layout.thumbHeight == 0 || travel <= 0)
    return std::clamp(range.first, 0LL, lastFirstRow(range));
  const long long moved = std::clamp<long long>(thumbTop - layout.arrow, 0, travel);
  // The inverse of the thumb placement, rounded: moved 30 of travel 65 with last 13 gives (390 +
  // 32) / 65 = 6.
  return (moved * lastFirstRow(range) + travel / 2) / travel;
}

}  // namespace core
