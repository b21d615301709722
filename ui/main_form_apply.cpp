// The set-wallpaper command and the hand-over of a picture file to the desktop.

#include "core/rotation_steps.h"
#include "ui/main_form.h"
#include "ui/settings_form.h"

void TMainForm::mm_SetWallClick() {
  const core::EntryIndex selected = LstBx_Wallpapers->itemIndex();
  if (WallpaperPaths.empty() || selected < 0) return;
  // With no style chosen nothing is set, and the command goes on as if it had been.
  if (auto style = core::styleOfItem(options_->RdGrp_Where->itemIndex())) {
    SetDesktopWallpaper(WallpaperPaths.at(static_cast<std::size_t>(selected)), *style);
  }
  if (CurrentIndex != core::kNoEntry) {
    PreviousIndex = CurrentIndex;
    pm_backwall->setEnabled(true);
  }
  CurrentIndex = selected;
  const auto count = static_cast<core::EntryIndex>(WallpaperPaths.size());
  LstBx_Wallpapers->setItemIndex(core::forwardStep(core::orderOf(btn_path->text()), selected, count,
                                                   random_, core::StepBy::AppliedChange));
  RestartRotationPeriod();
  LstBx_WallpapersClick();
}

void TMainForm::SetDesktopWallpaper(const std::string& path, core::WallpaperStyle style) {
  // A path cut to the desktop's buffers would name another file, or none.
  if (!core::fitsDesktopPath(path)) return;
  gui::DesktopWallpaper& desktop = system_.desktopWallpaper();
  if (!settings().readBool("WALLPAPER", "AD", true)) {
    desktop.setFile(path, false);  // the running desktop only, in the style it has
    return;
  }
  if (desktop.setThroughActiveDesktop(path, style)) return;
  // No Active Desktop, or it refused: the same change through the system call, saved as the
  // Active Desktop apply would have saved it.
  desktop.saveStyle(style);
  desktop.setFile(path, true);
}
