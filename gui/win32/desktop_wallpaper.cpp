// The wallpaper handed to the desktop: through the shell's Active Desktop object, or through
// SystemParametersInfoA with the style written where the desktop reads it.

#include <windows.h>
// After windows.h: it needs its types.
#include <wininet.h>
// After wininet.h: IActiveDesktop is declared only where wininet.h came first.
#include <objbase.h>
#include <shlobj.h>

#include "gui/win32/com_scope.h"
#include "gui/win32/win32_gui.h"

namespace win32 {
namespace {

constexpr CLSID kActiveDesktop = {
    0x75048700, 0xEF1F, 0x11D0, {0x98, 0x88, 0x00, 0x60, 0x97, 0xDE, 0xAC, 0xF9}};
constexpr IID kIActiveDesktop = {
    0xF490EB00, 0x1240, 0x11D1, {0x98, 0x88, 0x00, 0x60, 0x97, 0xDE, 0xAC, 0xF9}};
constexpr int kPathBuffer = MAX_PATH;
constexpr char kDesktopKey[] = "Control Panel\\Desktop";

void setString(HKEY key, const char* name, const char* value) {
  RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                 static_cast<DWORD>(lstrlenA(value) + 1));
}

class DesktopWallpaper : public gui::DesktopWallpaper {
 public:
  bool setThroughActiveDesktop(const std::string& path, core::WallpaperStyle style) override {
    wchar_t widePath[kPathBuffer];
    if (!MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, path.c_str(), -1, widePath, kPathBuffer)) {
      return false;
    }
    ComScope com;
    IActiveDesktop* desktop = nullptr;
    if (FAILED(CoCreateInstance(kActiveDesktop, nullptr, CLSCTX_INPROC_SERVER, kIActiveDesktop,
                                reinterpret_cast<void**>(&desktop))) ||
        !desktop) {
      return false;
    }
    WALLPAPEROPT options{sizeof(WALLPAPEROPT), static_cast<DWORD>(style)};
    // Options before the file, both before the one apply that saves and shows them.
    bool applied = SUCCEEDED(desktop->SetWallpaperOptions(&options, 0)) &&
                   SUCCEEDED(desktop->SetWallpaper(widePath, 0)) &&
                   SUCCEEDED(desktop->ApplyChanges(AD_APPLY_ALL | AD_APPLY_FORCE));
    desktop->Release();
    return applied;
  }

  void saveStyle(core::WallpaperStyle style) override {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kDesktopKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS) {
      return;
    }
    core::DesktopStyleValues values = core::desktopStyleValues(style);
    setString(key, "WallpaperStyle", values.wallpaperStyle);
    setString(key, "TileWallpaper", values.tileWallpaper);
    RegCloseKey(key);
  }

  void setFile(const std::string& path, bool saved) override {
    UINT flags = saved ? SPIF_UPDATEINIFILE | SPIF_SENDWININICHANGE : SPIF_SENDWININICHANGE;
    SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, const_cast<char*>(path.c_str()), flags);
  }
};

}  // namespace

std::unique_ptr<gui::DesktopWallpaper> makeDesktopWallpaper() {
  return std::make_unique<DesktopWallpaper>();
}

}  // namespace win32
