/*
 * Tests how the style list's item index, the stored style setting, the two profile strings saved
 * for each WallpaperStyle and the desktop path length limit map onto one another.
 */
#include "core/wallpaper_style.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using core::WallpaperStyle;

TEST(WallpaperStyle, ItemIndexGivesTheStyleAndNothingChosenGivesNone) {
  EXPECT_EQ(core::styleOfItem(0), WallpaperStyle::Center);
  EXPECT_EQ(core::styleOfItem(1), WallpaperStyle::Tile);
  EXPECT_EQ(core::styleOfItem(2), WallpaperStyle::Stretch);
  EXPECT_EQ(core::styleOfItem(-1), std::nullopt);
  EXPECT_EQ(core::styleOfItem(3), std::nullopt);
}

// Stored values below -1 become -1 (nothing chosen) and values above 2 become 2, so -5 gives -1
// and 7 gives 2.
TEST(WallpaperStyle, StoredTypeIsHeldWithinTheChoice) {
  const std::pair<int, int> cases[] = {{-5, -1}, {-1, -1}, {0, 0}, {2, 2}, {7, 2}};
  for (auto [stored, item] : cases) EXPECT_EQ(core::styleItemOfSetting(stored), item) << stored;
}

TEST(WallpaperStyle, ProfileValuesAreThoseTheActiveDesktopApplySaves) {
  struct Case {
    WallpaperStyle style;
    std::string wallpaperStyle, tileWallpaper;
  };
  // Only Stretch has WallpaperStyle 2 and only Tile has TileWallpaper 1; Center leaves both at 0.
  const Case cases[] = {{WallpaperStyle::Center, "0", "0"},
                        {WallpaperStyle::Tile, "0", "1"},
                        {WallpaperStyle::Stretch, "2", "0"}};
  for (const Case& c : cases) {
    core::DesktopStyleValues values = core::desktopStyleValues(c.style);
    EXPECT_EQ(values.wallpaperStyle, c.wallpaperStyle);
    EXPECT_EQ(values.tileWallpaper, c.tileWallpaper);
  }
}

TEST(WallpaperStyle, APathOf260CharactersOrMoreDoesNotFitTheDesktop) {
  // Builds a path of exactly `length` characters: 3 for the drive prefix, length - 7 letters and 4
  // for the extension. The length must therefore be at least 7. A length of 259 fits, and 260 is
  // the first that does not.
  auto pathOf = [](std::size_t length) { return "C:\\" + std::string(length - 7, 'a') + ".bmp"; };
  EXPECT_TRUE(core::fitsDesktopPath(pathOf(259)));
  EXPECT_FALSE(core::fitsDesktopPath(pathOf(260)));
  EXPECT_FALSE(core::fitsDesktopPath(pathOf(1000)));
}

}  // namespace
