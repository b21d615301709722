/*
 * Checks that hotKeyRegistration splits a 16-bit shortcut into the system's modifier flags and the
 * low-byte key code, and that startupCommand wraps the program path in double quotes.
 */
#include "core/hot_keys.h"

#include <gtest/gtest.h>

#include "core/startup_entry.h"

namespace {

// In the high byte 0x8000 is Alt, 0x4000 Ctrl and 0x2000 Shift; with all three set the flags are
// 0x0007.
TEST(HotKeyRegistration, ModifierBitsBecomeTheSystemsFlagsAndTheKeyKeepsItsCode) {
  struct Case {
    std::uint16_t shortcut;
    core::HotKeyRegistration expected;
  } cases[] = {
      {0xC057, {core::kModControl | core::kModAlt, 0x57}},    // Ctrl+Alt+W
      {0x607B, {core::kModShift | core::kModControl, 0x7B}},  // Shift+Ctrl+F12
      {0xE031, {0x0007, 0x31}},                               // Shift+Ctrl+Alt+1
      {0x8070, {core::kModAlt, 0x70}},                        // Alt+F1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(core::hotKeyRegistration(c.shortcut), c.expected) << std::hex << c.shortcut;
  }
}

TEST(StartupCommand, ThePathIsQuotedSoSpacesCannotSplitIt) {
  EXPECT_EQ(core::startupCommand("C:\\Program Files\\Varnok\\wallpaper.exe"),
            "\"C:\\Program Files\\Varnok\\wallpaper.exe\"");
}

}  // namespace
