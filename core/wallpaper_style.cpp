/*
 * Translates between the dialog's style item, the stored setting and the desktop's two registry
 * values, and checks whether a path fits the desktop's buffers.
 */
#include "core/wallpaper_style.h"

#include <algorithm>

namespace core {
namespace {
constexpr int kNoItem = -1;
constexpr int kLastItem = static_cast<int>(WallpaperStyle::Stretch);
constexpr std::size_t kDesktopPathBuffer = 260;
}  // namespace

std::optional<WallpaperStyle> styleOfItem(int itemIndex) {
  if (itemIndex < 0 || itemIndex > kLastItem) return std::nullopt;
  return static_cast<WallpaperStyle>(itemIndex);
}

// A stored 5 shows as item 2 and -7 as -1; values from -1 to 2 stay.
int styleItemOfSetting(int stored) { return std::clamp(stored, kNoItem, kLastItem); }

DesktopStyleValues desktopStyleValues(WallpaperStyle style) {
  switch (style) {
    case WallpaperStyle::Tile:
      return {"0", "1"};
    case WallpaperStyle::Stretch:
      return {"2", "0"};
    case WallpaperStyle::Center:
      break;
  }
  // Center gets "0" for both values.
  return {"0", "0"};
}

// A 259-byte path fits and a 260-byte one does not, leaving room for the zero.
bool fitsDesktopPath(const std::string& path) { return path.size() < kDesktopPathBuffer; }

}  // namespace core
