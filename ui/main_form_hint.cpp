// The full-path hint over the wallpaper list, which shows file names only.

#include "core/list_hint.h"
#include "ui/main_form.h"

namespace {
constexpr int kHintReshowMs = 100;
}  // namespace

void TMainForm::ApplicationShowHint(std::string& hintText, bool& canShow, gui::HintInfo& info) {
  canShow = true;
  if (info.control != LstBx_Wallpapers.get()) return;
  if (info.mouseCaptured) {
    canShow = false;
    return;
  }
  // Quick, so the hint follows the pointer from one entry to the next.
  info.reshowTimeout = kHintReshowMs;
  const gui::ListBox& list = *LstBx_Wallpapers;
  std::int64_t entry = list.itemAtPos(info.cursor.x, info.cursor.y);
  if (entry < 0 || static_cast<std::size_t>(entry) >= WallpaperPaths.size()) {
    canShow = false;
    return;
  }
  hintText = WallpaperPaths[static_cast<std::size_t>(entry)];
  auto spot = core::listHintSpot(list.textWidth(hintText), list.clientWidth(), info.cursor.y,
                                 list.itemHeight());
  if (!spot) {
    canShow = false;
    return;
  }
  info.position = list.clientToScreen({spot->x, spot->y});
  info.maxWidth = info.screenWidth - info.position.x;
}
