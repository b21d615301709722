#pragma once
// Where the selection goes when the list is walked one step: by ">>" and "<<", and after a
// change has applied the selected entry.

#include <string>
#include <string_view>

#include "core/entry_index.h"
#include "core/random_index.h"

namespace core {

// The order of advance, held only as the caption of the order button.
enum class Order { Down, Random, Other };  // Other: a hand-edited settings file's text

std::string downCaption();    // "Вниз"
std::string randomCaption();  // "Наугад"
Order orderOf(std::string_view caption);
// The order button's caption after a press: "Вниз" becomes "Наугад", anything else "Вниз".
std::string toggledOrderCaption(std::string_view caption);

// Who takes the forward step; they differ only for an order of neither known text.
enum class StepBy { NextButton, AppliedChange };

// The entry to select after `selected` (-1 for none) in a list of `count` entries. An index
// outside the list means no selection.
EntryIndex forwardStep(Order order, EntryIndex selected, EntryIndex count, RandomIndex& random,
                       StepBy by);
EntryIndex backwardStep(Order order, EntryIndex selected, EntryIndex count, RandomIndex& random);

}  // namespace core
