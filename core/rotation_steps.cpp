/*
 * Works out where the list selection moves for one step forward or back, reading the order from
 * the order button's caption and drawing random indices through the RandomIndex passed in.
 */
#include "core/rotation_steps.h"

#include "core/cp1251.h"

namespace core {

std::string downCaption() { return cp1251("Вниз"); }

std::string randomCaption() { return cp1251("Наугад"); }

Order orderOf(std::string_view caption) {
  // Both captions come from cp1251, so the caption passed in must be in that code page to match.
  if (caption == downCaption()) return Order::Down;
  if (caption == randomCaption()) return Order::Random;
  return Order::Other;
}

std::string toggledOrderCaption(std::string_view caption) {
  return orderOf(caption) == Order::Down ? randomCaption() : downCaption();
}

EntryIndex forwardStep(Order order, EntryIndex selected, EntryIndex count, RandomIndex& random,
                       StepBy by) {
  switch (order) {
    case Order::Down:
      // Down wraps: with 5 entries, index 4 goes to 0, and -1 goes to 0.
      return selected == count - 1 ? 0 : selected + 1;
    case Order::Random:
      return random(count);
    case Order::Other:
      break;
  }
  return by == StepBy::NextButton ? random(count) : selected;
}

EntryIndex backwardStep(Order order, EntryIndex selected, EntryIndex count, RandomIndex& random) {
  if (order != Order::Down) return random(count);
  // From no selection this asks for -2, which leaves the list without one.
  return selected == 0 ? count - 1 : selected - 1;
}

}  // namespace core
