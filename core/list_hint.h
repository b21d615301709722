#pragma once
// Where the full-path hint over a list entry goes, and whether it is needed at all.

#include <optional>

namespace core {

struct HintSpot {
  int x = 0;  // in the list's client coordinates
  int y = 0;
};

// None when the path fits the list as it is; otherwise over the entry's row, one pixel left of
// the client edge and three above the row's top, so the full path covers the short name.
std::optional<HintSpot> listHintSpot(int pathWidth, int clientWidth, int cursorY, int itemHeight);

}  // namespace core
