/*
 * Treats a move as a removal followed by an insertion at `to`, and each of these shifts the index.
 */
#include "core/entry_follow.h"

namespace core {

EntryIndex followRemoval(EntryIndex index, EntryIndex removed) {
  if (index == kNoEntry || removed < 0) return index;
  if (index == removed) return kNoEntry;
  return index > removed ? index - 1 : index;
}

EntryIndex followMove(EntryIndex index, EntryIndex from, EntryIndex to) {
  if (index == kNoEntry) return index;
  if (index == from) return to;
  EntryIndex shortened = followRemoval(index, from);
  // For example, index 5 with from 2 and to 4: the removal gives 4, which is at or past 4, so the
  // result is 5.
  return shortened >= to ? shortened + 1 : shortened;
}

}  // namespace core
