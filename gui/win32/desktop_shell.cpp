#include "core/errors.h"
#include "gui/win32/controls.h"
#include "gui/win32/win32_gui.h"

namespace win32 {
namespace {

constexpr char kRunKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

class DesktopShell : public gui::DesktopShell {
 public:
  // The icons are the shell's "Progman" window; a desktop without that shell has none to hide.
  void setIconsVisible(bool visible) override {
    if (HWND icons = FindWindowA("Progman", nullptr))
      ShowWindow(icons, visible ? SW_SHOW : SW_HIDE);
  }
  void setStartupValue(const std::string& name, const std::string& command) override {
    HKEY run = nullptr;
    bool written =
        RegOpenKeyExA(HKEY_CURRENT_USER, kRunKey, 0, KEY_SET_VALUE, &run) == ERROR_SUCCESS;
    if (written) {
      written = RegSetValueExA(run, name.c_str(), 0, REG_SZ,
                               reinterpret_cast<const BYTE*>(command.c_str()),
                               static_cast<DWORD>(command.size() + 1)) == ERROR_SUCCESS;
      RegCloseKey(run);
    }
    if (!written) throw core::AppError("Failed to set data for '" + name + "'");
  }
  void deleteStartupValue(const std::string& name) override {
    HKEY run = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kRunKey, 0, KEY_SET_VALUE, &run) != ERROR_SUCCESS) return;
    RegDeleteValueA(run, name.c_str());
    RegCloseKey(run);
  }
  void startScreenSaver(const gui::Form& owner) override {
    SendMessageA(windowOf(&owner), WM_SYSCOMMAND, SC_SCREENSAVE, 0);
  }
};

// Keys that share their scan code with another key and differ from it by the extended flag;
// without it "/" of the keypad and of the main keys would get one name.
bool isExtendedKey(std::uint8_t virtualKey) {
  switch (virtualKey) {
    case VK_DIVIDE:
    case VK_NUMLOCK:
    case VK_RCONTROL:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN:
    case VK_APPS:
      return true;
    default:
      return false;
  }
}

// The keyboard layout's name of the key's scan code.
class KeyboardLayoutNames : public core::KeyNames {
 public:
  std::string keyName(std::uint8_t virtualKey) const override {
    UINT scanCode = MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC);
    if (scanCode == 0) return {};
    constexpr UINT kExtendedFlag = 1u << 24;
    UINT keyData = (scanCode << 16) | (isExtendedKey(virtualKey) ? kExtendedFlag : 0);
    char name[64] = {};
    int length = GetKeyNameTextA(static_cast<LONG>(keyData), name, sizeof name);
    return std::string(name, static_cast<std::size_t>(length > 0 ? length : 0));
  }
};

}  // namespace

std::unique_ptr<gui::DesktopShell> makeDesktopShell() { return std::make_unique<DesktopShell>(); }

std::unique_ptr<core::KeyNames> makeKeyNames() { return std::make_unique<KeyboardLayoutNames>(); }

}  // namespace win32
