#pragma once
// The program's system services for benchmarks: message boxes would stop the clock, so all of
// them are answered with OK.

#include <windows.h>

#include <string>

#include "gui/win32/win32_gui.h"

class QuietSystem : public win32::System {
 public:
  using win32::System::messageBox;
  int messageBox(const gui::Form*, const gui::MixedText&, const std::string&, unsigned) override {
    return IDOK;
  }
};
