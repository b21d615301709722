#pragma once
// The seven global hot keys: how a stored shortcut becomes the system's registration arguments.

#include <cstdint>

namespace core {

// Ids 0 to 6: set wallpaper, previous wallpaper, minimise, restore, exit, screen saver,
// rotation on or off.
inline constexpr int kHotKeyCount = 7;

// The system's modifier flags for a hot key registration; the Windows key is never one.
inline constexpr unsigned kModAlt = 0x0001;
inline constexpr unsigned kModControl = 0x0002;
inline constexpr unsigned kModShift = 0x0004;

struct HotKeyRegistration {
  unsigned modifiers = 0;
  unsigned virtualKey = 0;
  bool operator==(const HotKeyRegistration& other) const {
    return modifiers == other.modifiers && virtualKey == other.virtualKey;
  }
};

HotKeyRegistration hotKeyRegistration(std::uint16_t shortcut);

}  // namespace core
