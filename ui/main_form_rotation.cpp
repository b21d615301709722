// Automatic rotation: the change and countdown timers, on and off, the order of advance, the
// next and previous buttons, the interval, and the way back to the previous wallpaper.

#include <exception>

#include "core/cp1251.h"
#include "core/rotation_steps.h"
#include "ui/main_form.h"

void TMainForm::bindRotationEvents() {
  btn_ED_Timer->onClick = [this] { btn_ED_TimerClick(); };
  btn_path->onClick = [this] { btn_pathClick(); };
  btn_right->onClick = [this] { btn_rightClick(); };
  btn_left->onClick = [this] { btn_leftClick(); };
  pm_backwall->onClick = [this] { pm_backwallClick(); };
  SpnEdt_Min->onChange = [this] { SpnEdt_MinChange(); };
  Tmr_ChangeWallpaper->onTimer = [this] { Tmr_ChangeWallpaperTimer(); };
  Tmr_ChangeWallpaperTime->onTimer = [this] { Tmr_ChangeWallpaperTimeTimer(); };
}

core::RotationState TMainForm::rotationState() const {
  return core::rotationState(static_cast<std::int64_t>(WallpaperPaths.size()),
                             Tmr_ChangeWallpaper->enabled(), RotationOn);
}

void TMainForm::showCountdown() { lbl_time->setText(std::to_string(SecondsLeft)); }

void TMainForm::carryOut(const core::RotationOutcome& outcome) {
  const core::RotationLook look = core::rotationLook(outcome.to);
  std::exception_ptr pictureError;
  if (outcome.switchTimers) {
    btn_ED_Timer->setText(core::cp1251(look.timersOn ? "Вкл." : "Выкл."));
    Tmr_ChangeWallpaper->setEnabled(look.timersOn);
    Tmr_ChangeWallpaperTime->setEnabled(look.timersOn);
  }
  if (outcome.drawEntry) {
    selectRandomEntry();
    // Straight into the preview, unchecked: a picture that fails is reported once rotation has
    // been switched on all the same.
    try {
      img_Preview->loadFromFile(
          WallpaperPaths.at(static_cast<std::size_t>(LstBx_Wallpapers->itemIndex())));
    } catch (...) {
      pictureError = std::current_exception();
    }
  }
  if (outcome.switchTimers) RotationOn = look.rotationOn;
  if (outcome.switchListControls) setListControlsEnabled(look.listControlsEnabled);
  if (outcome.resetCountdown) SecondsLeft = SpnEdt_Min->value() * 60;
  if (outcome.showCountdown) showCountdown();
  if (pictureError) std::rethrow_exception(pictureError);
}

void TMainForm::btn_ED_TimerClick() {
  const core::RotationState state = rotationState();
  if (state == core::RotationState::Empty) return;
  Tmr_ChangeWallpaper->setInterval(static_cast<std::uint32_t>(SpnEdt_Min->value()) * 60000u);
  carryOut(core::rotationOutcome(state, core::RotationEvent::OnOff));
}

void TMainForm::SpnEdt_MinChange() {
  Tmr_ChangeWallpaper->setInterval(static_cast<std::uint32_t>(SpnEdt_Min->value()) * 60000u);
  carryOut(core::rotationOutcome(rotationState(), core::RotationEvent::IntervalChanged));
}

void TMainForm::RestartRotationPeriod() {
  if (!Tmr_ChangeWallpaper->enabled()) return;
  Tmr_ChangeWallpaper->setEnabled(false);
  Tmr_ChangeWallpaper->setEnabled(true);
  // The countdown timer keeps its phase; its next tick shows the new count.
  SecondsLeft = SpnEdt_Min->value() * 60;
}

void TMainForm::btn_pathClick() {
  if (!WallpaperPaths.empty()) btn_path->setText(core::toggledOrderCaption(btn_path->text()));
  LstBx_WallpapersClick();
}

void TMainForm::btn_rightClick() {
  LstBx_Wallpapers->setItemIndex(
      core::forwardStep(core::orderOf(btn_path->text()), LstBx_Wallpapers->itemIndex(),
                        LstBx_Wallpapers->count(), random_, core::StepBy::NextButton));
  LstBx_WallpapersClick();
}

void TMainForm::btn_leftClick() {
  LstBx_Wallpapers->setItemIndex(core::backwardStep(core::orderOf(btn_path->text()),
                                                    LstBx_Wallpapers->itemIndex(),
                                                    LstBx_Wallpapers->count(), random_));
  LstBx_WallpapersClick();
}

// Goes back to the entry applied before the last one, to look at it; applying it is the
// user's next step.
void TMainForm::pm_backwallClick() {
  if (PreviousIndex < 0) return;
  LstBx_Wallpapers->setItemIndex(PreviousIndex);
  LstBx_WallpapersClick();
}

void TMainForm::Tmr_ChangeWallpaperTimer() { mm_SetWallClick(); }

void TMainForm::Tmr_ChangeWallpaperTimeTimer() {
  --SecondsLeft;
  showCountdown();
}
