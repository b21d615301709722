#pragma once
// The program's hints: one hint window for the whole run, asked for by the control under the
// pointer and shaped by the application's show-hint handler.

#include <windows.h>

#include "gui/widgets.h"

namespace win32 {

// A control's mouse messages; the control gives its own hint text, if any.
void hintMouseMessage(HWND control, const gui::Control* owner, UINT message, LPARAM lParam);

}  // namespace win32
