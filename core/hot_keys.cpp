/*
 * Splits a stored shortcut into the system's modifier flags and the key code that masking leaves.
 */
#include "core/hot_keys.h"

#include "core/settings_values.h"

namespace core {

HotKeyRegistration hotKeyRegistration(std::uint16_t shortcut) {
  // The key code keeps only the bits in this mask.
  constexpr std::uint16_t kKeyBits = 0x1FFF;
  unsigned modifiers = 0;
  if (shortcut & kShortCutAlt) modifiers |= kModAlt;
  if (shortcut & kShortCutShift) modifiers |= kModShift;
  if (shortcut & kShortCutCtrl) modifiers |= kModControl;
  return {modifiers, static_cast<unsigned>(shortcut & kKeyBits)};
}

}  // namespace core
