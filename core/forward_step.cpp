/*
 * Maps the order caption to an order by exact match against the two known captions, then picks the
 * next selection.
 */
#include "core/forward_step.h"

#include "core/cp1251.h"

namespace core {

AdvanceOrder advanceOrderOf(const std::string& orderCaption) {
  // Converted once, on the first call.
  static const std::string down = cp1251("Вниз");
  static const std::string random = cp1251("Наугад");
  if (orderCaption == down) return AdvanceOrder::Down;
  if (orderCaption == random) return AdvanceOrder::Random;
  return AdvanceOrder::Other;
}

EntryIndex forwardStep(AdvanceOrder order, EntryIndex selected, EntryIndex count,
                       RandomIndex& random) {
  switch (order) {
    case AdvanceOrder::Down:
      // With count 5, selection 4 wraps to 0 and 2 moves to 3.
      return selected == count - 1 ? 0 : selected + 1;
    case AdvanceOrder::Random:
      return random(count);
    case AdvanceOrder::Other:
      break;
  }
  return selected;
}

}  // namespace core
