#pragma once
// Which entry the selection moves to after a wallpaper change, by the order the order button's
// caption holds.

#include <string>

#include "core/entry_index.h"
#include "core/random_index.h"

namespace core {

// "Вниз" walks down the list, "Наугад" draws at random; any other caption (a hand-edited
// settings file) is neither.
enum class AdvanceOrder { Down, Random, Other };

AdvanceOrder advanceOrderOf(const std::string& orderCaption);

// The selection after `selected` among `count` entries: down wraps from the last entry to the
// first (and goes from none to the first), random draws from the whole list, Other stays.
EntryIndex forwardStep(AdvanceOrder order, EntryIndex selected, EntryIndex count,
                       RandomIndex& random);

}  // namespace core
