#include "core/entry_follow.h"

#include <gtest/gtest.h>

namespace {

using core::EntryIndex;
using core::kNoEntry;

TEST(EntryFollow, RemovalKeepsNamingTheSameEntryOrNoneWhenItGoes) {
  struct Case {
    EntryIndex index, removed, expected;
  };
  const Case cases[] = {
      {3, 1, 2},                // an earlier entry goes: one up
      {1, 3, 1},                // a later one goes: unchanged
      {2, 2, kNoEntry},         // its own entry goes
      {0, 0, kNoEntry},         //
      {kNoEntry, 0, kNoEntry},  // none stays none
      {2, kNoEntry, 2},         // nothing removed
  };
  for (const Case& c : cases) {
    EXPECT_EQ(core::followRemoval(c.index, c.removed), c.expected)
        << c.index << " after removing " << c.removed;
  }
}

// The list a b c d; `to` counts in the list without the moved entry.
TEST(EntryFollow, AMoveCarriesTheMovedEntryAndShiftsThoseBetween) {
  struct Case {
    EntryIndex index, from, to, expected;
  };
  const Case cases[] = {
      {0, 0, 3, 3},  // a to the end: b c d a
      {1, 0, 3, 0},  // b moves up
      {3, 0, 3, 2},  // d moves up
      {3, 3, 0, 0},  // d to the front: d a b c
      {0, 3, 0, 1},  //
      {2, 3, 0, 3},  //
      {1, 1, 1, 1},  // dropped on itself
      {2, 1, 1, 2},  //
      {0, 2, 1, 0},  // c before b: a c b d; a stays
      {1, 2, 1, 2},  // b moves down
      {kNoEntry, 0, 2, kNoEntry},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(core::followMove(c.index, c.from, c.to), c.expected)
        << c.index << " when " << c.from << " moves to " << c.to;
  }
}

}  // namespace
