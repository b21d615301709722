#pragma once
// Keeps an index naming the same entry while the list around it changes, so that the current
// and previous wallpaper stay the pictures that were applied.

#include "core/entry_index.h"

namespace core {

// After entry `removed` is taken out: kNoEntry when it was this entry.
EntryIndex followRemoval(EntryIndex index, EntryIndex removed);

// After entry `from` is taken out and put back at `to` of the shortened list.
EntryIndex followMove(EntryIndex index, EntryIndex from, EntryIndex to);

}  // namespace core
