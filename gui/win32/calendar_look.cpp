/*
 * Maps the settings' colour numbers to COLORREFs, keeps the calendar's unsmoothed fonts and names
 * the button of a mouse-down message.
 */
#include <cstdint>
#include <map>
#include <utility>

#include "gui/win32/calendar_controls.h"

namespace win32 {

COLORREF colorRef(gui::Color color) {
  constexpr gui::Color kNone = 0x1FFFFFFF;
  const auto bits = static_cast<std::uint32_t>(color);
  // High bit set: the low byte is a system colour index, so 0x80000005 is GetSysColor(5).
  if (bits & 0x80000000u) return GetSysColor(static_cast<int>(bits & 0xFFu));
  if (color == kNone) return kSeeThrough;
  return bits & 0x00FFFFFFu;
}

HFONT crispFont(int height, bool bold) {
  // One font per height and weight, made on first use and kept for the program's life; callers
  // share it and must not delete it.
  static std::map<std::pair<int, bool>, HFONT> fonts;
  HFONT& font = fonts[{height, bold}];
  if (!font) {
    font = CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       NONANTIALIASED_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
  }
  return font;
}

bool mouseDownButton(UINT message, gui::MouseButton& button) {
  switch (message) {
    case WM_LBUTTONDOWN:
      button = gui::MouseButton::Left;
      return true;
    case WM_RBUTTONDOWN:
      button = gui::MouseButton::Right;
      return true;
    case WM_MBUTTONDOWN:
      button = gui::MouseButton::Middle;
      return true;
    default:
      return false;
  }
}

}  // namespace win32
