// The full-screen watch: while a full-screen application has the foreground, rotation is held
// and the desktop calendar is taken off the screen; both come back when it leaves.

#include "core/full_screen.h"
#include "core/rotation_state.h"
#include "desktop/calendar_form.h"
#include "ui/main_form.h"
#include "ui/settings_form.h"

void TMainForm::tmr_FullscreenTimer() {
  core::WindowsInFront windows = system_.windowsInFront();
  windows.calendar = calendar_->form().windowId();
  const core::WatchStep step = core::watchStep(
      {core::IsFullScreenApp(windows), RotationOn, options_->CalendarOn, PausedByFullScreen});
  if (step.rotation == core::RotationMove::Hold) {
    carryOut(core::rotationOutcome(rotationState(), core::RotationEvent::FullScreenFound));
    // Every step of the hold starts the interval again, also once it is paused.
    SecondsLeft = SpnEdt_Min->value() * 60;
    showCountdown();
  } else if (step.rotation == core::RotationMove::Resume) {
    // Held timers start fresh periods; running ones keep theirs.
    carryOut(core::rotationOutcome(rotationState(), core::RotationEvent::FullScreenGone));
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
