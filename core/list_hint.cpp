/*
 * Snaps the hint to the hovered row: cursorY 37 with itemHeight 16 gives row top 32 and hint y 29.
 */
#include "core/list_hint.h"

namespace core {

std::optional<HintSpot> listHintSpot(int pathWidth, int clientWidth, int cursorY, int itemHeight) {
  if (pathWidth <= clientWidth || itemHeight <= 0) return std::nullopt;
  return HintSpot{-1, cursorY / itemHeight * itemHeight - 3};
}

}  // namespace core
