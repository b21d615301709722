// The forward and backward steps of the selection, and the order button's caption.

#include <gtest/gtest.h>

#include "core/cp1251.h"
#include "core/rotation_steps.h"

namespace {

using core::Order;
using core::StepBy;

constexpr core::EntryIndex kDrawn = -100;  // the generator's next draw for the count
constexpr std::uint32_t kSeed = 7;

struct StepCase {
  Order order;
  StepBy by;
  core::EntryIndex selected;
  core::EntryIndex count;
  core::EntryIndex expected;
};

// Checks the step's result and that it drew from the generator exactly when it should.
void expectStep(const StepCase& c, core::EntryIndex result, core::RandomIndex& used) {
  core::RandomIndex reference(kSeed);
  if (c.expected == kDrawn) {
    EXPECT_EQ(result, reference(c.count));
  } else {
    EXPECT_EQ(result, c.expected);
  }
  EXPECT_EQ(used(1000), reference(1000)) << "draws taken";
}

TEST(RotationSteps, Forward) {
  const StepCase cases[] = {
      {Order::Down, StepBy::NextButton, 0, 3, 1},
      {Order::Down, StepBy::NextButton, 1, 3, 2},
      {Order::Down, StepBy::NextButton, 2, 3, 0},  // the last wraps to the first
      {Order::Down, StepBy::NextButton, -1, 3, 0},
      {Order::Down, StepBy::AppliedChange, 2, 3, 0},
      {Order::Down, StepBy::NextButton, 0, 1, 0},
      {Order::Random, StepBy::NextButton, 1, 1000, kDrawn},
      {Order::Random, StepBy::AppliedChange, -1, 1000, kDrawn},
      {Order::Random, StepBy::NextButton, 0, 1, kDrawn},  // of one entry: always entry 0
      {Order::Other, StepBy::NextButton, 4, 1000, kDrawn},
      {Order::Other, StepBy::AppliedChange, 4, 1000, 4},  // a change applies it again
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "order " << static_cast<int>(c.order) << ", by " << static_cast<int>(c.by)
                 << ", from " << c.selected << " of " << c.count);
    core::RandomIndex random(kSeed);
    expectStep(c, core::forwardStep(c.order, c.selected, c.count, random, c.by), random);
  }
}

TEST(RotationSteps, Backward) {
  const StepCase cases[] = {
      {Order::Down, StepBy::NextButton, 2, 3, 1},
      {Order::Down, StepBy::NextButton, 1, 3, 0},
      {Order::Down, StepBy::NextButton, 0, 3, 2},    // the first wraps to the last
      {Order::Down, StepBy::NextButton, -1, 3, -2},  // no selection stays without one
      {Order::Down, StepBy::NextButton, 0, 1, 0},
      {Order::Random, StepBy::NextButton, 1, 1000, kDrawn},
      {Order::Other, StepBy::NextButton, 1, 1000, kDrawn},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "order " << static_cast<int>(c.order) << ", from "
                                    << c.selected << " of " << c.count);
    core::RandomIndex random(kSeed);
    expectStep(c, core::backwardStep(c.order, c.selected, c.count, random), random);
  }
}

TEST(RotationSteps, TheOrderIsReadFromTheButtonCaptionAndToggled) {
  const std::string down = core::cp1251("Вниз");
  const std::string random = core::cp1251("Наугад");
  const struct {
    std::string caption;
    Order order;
    std::string toggled;
  } cases[] = {
      {down, Order::Down, random},
      {random, Order::Random, down},
      {core::cp1251("вниз"), Order::Other, down},
      {"Down", Order::Other, down},
      {"", Order::Other, down},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(core::orderOf(c.caption), c.order) << c.caption;
    EXPECT_EQ(core::toggledOrderCaption(c.caption), c.toggled) << c.caption;
  }
}

}  // namespace
