// The full-screen watch: while a full-screen application has the foreground, rotation is held
// and the desktop calendar is taken off the screen; both come back when it leaves.

#include <string>

#include "core/cp1251.h"
#include "core/full_screen.h"
#include "desktop/calendar_form.h"
#include "ui/main_form.h"
#include "ui/settings_form.h"

void TMainForm::tmr_FullscreenTimer() {
  core::WindowsInFront windows = system_.windowsInFront();
  windows.calendar = calendar_->form().windowId();
  const core::WatchStep step = core::watchStep(
      {core::IsFullScreenApp(windows), RotationOn, options_->CalendarOn, PausedByFullScreen});
  if (step.rotation == core::RotationMove::Hold) {
    btn_ED_Timer->setText(core::cp1251("Выкл."));
    Tmr_ChangeWallpaper->setEnabled(false);
    Tmr_ChangeWallpaperTime->setEnabled(false);
    SecondsLeft = SpnEdt_Min->value() * 60;
    lbl_time->setText(std::to_string(SecondsLeft));
  } else if (step.rotation == core::RotationMove::Resume) {
    btn_ED_Timer->setText(core::cp1251("Вкл."));
    // Running timers keep their periods; held ones start fresh ones.
    for (gui::Timer* timer : {Tmr_ChangeWallpaper.get(), Tmr_ChangeWallpaperTime.get()}) {
      if (!timer->enabled()) timer->setEnabled(true);
    }
  }
  if (step.calendar == core::CalendarMove::Hide) calendar_->form().hide();
  if (step.calendar == core::CalendarMove::Show) calendar_->form().show();
  PausedByFullScreen = step.pausedByFullScreen;
}

// Minimising hides the program's windows; the calendar stays on the desktop when switched on,
// even while the watch holds it, whose next step hides it again.
void TMainForm::ShowCalendarWithoutActivation() {
  if (options_->ChckBx_Calendar->checked()) calendar_->form().showWithoutActivation();
}
