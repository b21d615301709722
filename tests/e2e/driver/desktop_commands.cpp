// The desktop: holding it up, and reading its wallpaper.
#include <windows.h>

#include "commands.h"
#include "text.h"

namespace {

// A text value under HKCU "Control Panel\Desktop"; empty when there is none.
std::string desktop_setting(const wchar_t* name) {
  wchar_t value[MAX_PATH] = {};
  DWORD size = sizeof value - sizeof value[0];
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_QUERY_VALUE, &key) !=
      ERROR_SUCCESS)
    return {};
  LONG read = RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
  RegCloseKey(key);
  return read == ERROR_SUCCESS ? narrow(value) : std::string();
}

}  // namespace

namespace commands {

// Wine closes a virtual desktop a few seconds after the last process on it has gone; then
// the next program starts a new one (in its own process group, so stopping that program
// stops the desktop too). Holding it from the start keeps one desktop for a whole test run.
int hold_desktop(const Arguments& args) {
  args.expect_positional(0);
  GetDesktopWindow();  // attaches this process to the desktop, starting it when needed
  Sleep(INFINITE);
  return kDone;
}

int wallpaper(const Arguments& args) {
  args.expect_positional(0);
  wchar_t path[MAX_PATH] = {};
  SystemParametersInfoW(SPI_GETDESKWALLPAPER, MAX_PATH, path, 0);
  print_line("path=" + escape_value(narrow(path)));
  print_line("style=" + desktop_setting(L"WallpaperStyle"));
  print_line("tile=" + desktop_setting(L"TileWallpaper"));
  return kDone;
}

}  // namespace commands
