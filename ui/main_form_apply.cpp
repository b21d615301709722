// Applying the selected entry as the wallpaper.

#include "core/rotation_steps.h"
#include "ui/main_form.h"

// Stand-in until the desktop side lands: a change moves the selection on as a real one does,
// without touching the desktop.
void TMainForm::mm_SetWallClick() {
  const core::EntryIndex selected = LstBx_Wallpapers->itemIndex();
  if (WallpaperPaths.empty() || selected < 0) return;
  LstBx_Wallpapers->setItemIndex(core::forwardStep(core::orderOf(btn_path->text()), selected,
                                                   LstBx_Wallpapers->count(), random_,
                                                   core::StepBy::AppliedChange));
  RestartRotationPeriod();
  LstBx_WallpapersClick();
}
