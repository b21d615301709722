/*
 * Tests core::forwardStep for the step taken after a change is applied, and core::orderOf reading
 * the order from the caption's cp1251 bytes. A local wrapper fixes StepBy::AppliedChange, so each
 * case gives only the order, the selection, the count and a generator. Every case builds a new
 * RandomIndex from the same seed, so a Random case expects that generator's first draw.
 */
#include "core/rotation_steps.h"

#include <gtest/gtest.h>

#include <set>

#include "core/cp1251.h"

namespace {

// The step a change takes after applying the selected entry.
using AdvanceOrder = core::Order;

// Passes StepBy::AppliedChange for every call, so these cases cover only the step made after a
// change is applied.
core::EntryIndex forwardStep(AdvanceOrder order, core::EntryIndex selected, core::EntryIndex count,
                             core::RandomIndex& random) {
  return core::forwardStep(order, selected, count, random, core::StepBy::AppliedChange);
}

// Only the exact cp1251 bytes match; the lower-case and English captions also give Other.
TEST(ForwardStep, TheOrderIsTheCaptionAndAnythingElseIsNeither) {
  EXPECT_EQ(core::orderOf(core::cp1251("Вниз")), AdvanceOrder::Down);
  EXPECT_EQ(core::orderOf(core::cp1251("Наугад")), AdvanceOrder::Random);
  for (const char* other : {"", "Down", "Вниз", "вниз"}) {  // UTF-8 bytes are not the caption
    EXPECT_EQ(core::orderOf(other), AdvanceOrder::Other) << other;
  }
}

TEST(ForwardStep, DownWrapsRandomDrawsFromTheWholeListAndOtherStays) {
  struct Case {
    AdvanceOrder order;
    core::EntryIndex selected, count, expected;
  };
  constexpr std::uint32_t kSeed = 22;
  // A separate generator with the same seed gives the first draw for a count of 5, the same value
  // the case's own new generator will draw.
  const core::EntryIndex drawnOfFive = core::RandomIndex(kSeed)(5);
  const Case cases[] = {
      {AdvanceOrder::Down, 0, 3, 1},   {AdvanceOrder::Down, 1, 3, 2},
      {AdvanceOrder::Down, 2, 3, 0},  // the last wraps to the first
      {AdvanceOrder::Down, 0, 1, 0},  // one entry stays selected
      {AdvanceOrder::Down, -1, 3, 0},  {AdvanceOrder::Random, 4, 5, drawnOfFive},
      {AdvanceOrder::Random, 0, 1, 0}, {AdvanceOrder::Other, 1, 3, 1},
      {AdvanceOrder::Other, 2, 3, 2},
  };
  for (const Case& c : cases) {
    // A new generator for each case keeps the draws from building up across cases, so drawnOfFive
    // stays the expected value.
    core::RandomIndex random(kSeed);
    EXPECT_EQ(forwardStep(c.order, c.selected, c.count, random), c.expected)
        << "order " << static_cast<int>(c.order) << ", " << c.selected << " of " << c.count;
  }
}

// Forty draws over 3 entries, each starting from the last result, must stay in [0, 3) and must
// reach all three indices.
TEST(ForwardStep, RandomStepsMayComeBackToTheSameEntry) {
  core::RandomIndex random(7);
  std::set<core::EntryIndex> seen;
  core::EntryIndex selected = 0;
  for (int i = 0; i < 40; ++i) {
    core::EntryIndex next = forwardStep(AdvanceOrder::Random, selected, 3, random);
    ASSERT_GE(next, 0);
    ASSERT_LT(next, 3);
    seen.insert(next);
    selected = next;
  }
  EXPECT_EQ(seen.size(), 3u) << "every entry, the current one included, can be drawn";
}

}  // namespace
