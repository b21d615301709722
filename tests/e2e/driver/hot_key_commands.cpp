// A global hot key taken the way another program takes one, to see whether a combination is
// free and to hold one while the program starts.
#include <windows.h>

#include <cstdio>

#include "commands.h"
#include "text.h"

namespace commands {

// Prints "free" (registered and given back at once) or "taken"; with --hold prints "held" and
// keeps the combination until killed.
int hot_key(const Arguments& args) {
  args.expect_positional(2);
  auto modifiers = static_cast<UINT>(args.number(0));
  auto key = static_cast<UINT>(args.number(1));
  constexpr int kId = 1;
  if (!RegisterHotKey(nullptr, kId, modifiers, key)) {
    print_line("taken");
    return kDone;
  }
  if (!args.flag("hold")) {
    UnregisterHotKey(nullptr, kId);
    print_line("free");
    return kDone;
  }
  print_line("held");
  std::fflush(stdout);
  Sleep(INFINITE);
  return kDone;
}

}  // namespace commands
