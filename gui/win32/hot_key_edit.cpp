// The system's hot key control, and the frame of a group of controls.

#include <windows.h>
// After windows.h: it needs its types.
#include <commctrl.h>

#include <cstdint>

#include "core/settings_values.h"
#include "gui/win32/child_window.h"

namespace win32 {
namespace {

// The control keeps the key in the low byte and HOTKEYF_* in the high byte.
std::uint16_t shortCutOf(WORD value) {
  BYTE modifiers = HIBYTE(value);
  auto shortcut = static_cast<std::uint16_t>(LOBYTE(value));
  if (modifiers & HOTKEYF_SHIFT) shortcut |= core::kShortCutShift;
  if (modifiers & HOTKEYF_CONTROL) shortcut |= core::kShortCutCtrl;
  if (modifiers & HOTKEYF_ALT) shortcut |= core::kShortCutAlt;
  return shortcut;
}

WORD controlValueOf(std::uint16_t shortcut) {
  BYTE modifiers = 0;
  if (shortcut & core::kShortCutShift) modifiers |= HOTKEYF_SHIFT;
  if (shortcut & core::kShortCutCtrl) modifiers |= HOTKEYF_CONTROL;
  if (shortcut & core::kShortCutAlt) modifiers |= HOTKEYF_ALT;
  return MAKEWORD(LOBYTE(shortcut), modifiers);
}

class HotKeyEdit : public ChildWindow<gui::HotKeyEdit> {
 public:
  explicit HotKeyEdit(const gui::ControlArgs& args) {
    adopt(createChild(HOTKEY_CLASSW, WS_TABSTOP, WS_EX_CLIENTEDGE, args));
    // A key alone or with Shift alone is refused, and nothing is put in its place.
    SendMessageW(hwnd_, HKM_SETRULES, HKCOMB_NONE | HKCOMB_S, 0);
  }
  std::uint16_t hotKey() const override {
    return shortCutOf(static_cast<WORD>(SendMessageW(hwnd_, HKM_GETHOTKEY, 0, 0)));
  }
  void setHotKey(std::uint16_t shortcut) override {
    SendMessageW(hwnd_, HKM_SETHOTKEY, controlValueOf(shortcut), 0);
  }
};

class GroupBox : public TextChildWindow<gui::GroupBox> {
 public:
  explicit GroupBox(const gui::ControlArgs& args) {
    adoptText(createChild(L"BUTTON", BS_GROUPBOX | WS_CLIPSIBLINGS, 0, args), args);
  }
};

}  // namespace

std::unique_ptr<gui::HotKeyEdit> makeHotKeyEdit(const gui::ControlArgs& args) {
  return std::make_unique<HotKeyEdit>(args);
}

std::unique_ptr<gui::GroupBox> makeGroupBox(const gui::ControlArgs& args) {
  return std::make_unique<GroupBox>(args);
}

}  // namespace win32
