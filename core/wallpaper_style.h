#pragma once
// The three ways the desktop shows its wallpaper, and what the program hands the desktop.

#include <optional>
#include <string>

namespace core {

// The item index of the options dialog's style choice, and Active Desktop's own numbers.
enum class WallpaperStyle { Center = 0, Tile = 1, Stretch = 2 };

// The style of a choice's item index; none for -1 (nothing chosen).
std::optional<WallpaperStyle> styleOfItem(int itemIndex);

// WALLPAPER/WallpaperType as the choice shows it: below -1 is -1 (nothing), above 2 is 2.
int styleItemOfSetting(int stored);

// The user profile's two values (HKCU "Control Panel\Desktop") that keep a style the way the
// Active Desktop apply saves it.
struct DesktopStyleValues {
  const char* wallpaperStyle;
  const char* tileWallpaper;
};
DesktopStyleValues desktopStyleValues(WallpaperStyle style);

// Whether the desktop can take a path whole: its path buffers hold 260 characters with the
// terminating zero, and a path cut short would name another file or none. Counted in bytes,
// which are the characters of a single-byte code page and never fewer than them.
bool fitsDesktopPath(const std::string& path);

}  // namespace core
