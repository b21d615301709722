#pragma once
// The desktop calendar's window and controls over Win32, and what they share: colours as the
// settings keep them, fonts without smoothed edges, and painting through a memory bitmap.

#include <windows.h>

#include <functional>
#include <memory>

#include "gui/factory.h"

namespace win32 {

std::unique_ptr<gui::DesktopForm> makeDesktopForm(const gui::FormArgs& args, HWND owner);
std::unique_ptr<gui::MonthCalendar> makeMonthCalendar(const gui::ControlArgs& args);
std::unique_ptr<gui::CaptionPanel> makeCaptionPanel(const gui::ControlArgs& args);

constexpr COLORREF kSeeThrough = RGB(255, 0, 255);

// System colours through the system; "none" is see-through.
COLORREF colorRef(gui::Color color);

// "MS Sans Serif" at a pixel height, drawn without anti-aliasing or ClearType: a smoothed edge
// would be blended with the fuchsia behind it and show as a pink halo over the wallpaper.
HFONT crispFont(int height, bool bold);

// Paints a window's client area into a bitmap first and copies it in one go, so nothing flickers.
void paintBuffered(HWND hwnd, const std::function<void(HDC dc, const RECT& area)>& paint);

// The mouse button of a WM_*BUTTONDOWN message, false for other messages.
bool mouseDownButton(UINT message, gui::MouseButton& button);

}  // namespace win32
