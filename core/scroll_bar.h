#pragma once
// A vertical scroll bar drawn by the program: where its arrows and thumb lie for a list's
// position, what a press on it hits, and where a press or a dragged thumb scrolls the list.

namespace core {

// A list's rows and the part of them that shows.
struct ScrollRange {
  long long count = 0;    // rows in the list
  long long visible = 0;  // whole rows the view holds
  long long first = 0;    // the row at the top of the view
};

inline bool operator==(const ScrollRange& a, const ScrollRange& b) {
  return a.count == b.count && a.visible == b.visible && a.first == b.first;
}
inline bool operator!=(const ScrollRange& a, const ScrollRange& b) { return !(a == b); }

// Pixels from the bar's top.
struct ScrollBarLayout {
  int length = 0;  // the whole bar, both arrows included
  int arrow = 0;   // each arrow's height
  int thumbTop = 0;
  int thumbHeight = 0;  // 0 when there is nothing to scroll or no room for a thumb
};

enum class ScrollPart { None, LineUp, PageUp, Thumb, PageDown, LineDown };

// Whether the list has more rows than its view holds, so it needs a bar at all.
bool needsScrolling(const ScrollRange& range);

ScrollBarLayout scrollBarLayout(int length, int arrow, const ScrollRange& range);

ScrollPart scrollPartAt(const ScrollBarLayout& layout, int y);

// The top row after one step of a press on `part`: a row for an arrow, a view's worth of rows for
// the track, as the system's list boxes page; always within the list.
long long steppedFirstRow(const ScrollRange& range, ScrollPart part);

// The top row that a thumb dragged to `thumbTop` stands for: the thumb's travel spread evenly
// over the top rows the list can have.
long long firstRowForThumb(const ScrollBarLayout& layout, const ScrollRange& range, int thumbTop);

}  // namespace core
