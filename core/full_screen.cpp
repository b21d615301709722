/*
 * Tests a snapshot of the windows in front for a full-screen window. It then turns that result and
 * the settings into one watch step without touching the system.
 */
#include "core/full_screen.h"

namespace core {

bool IsFullScreenApp(const WindowsInFront& windows) {
  if (!windows.foreground) return false;
  const WindowPlace& front = *windows.foreground;
  const ScreenRect& screen = windows.desktop.rect;
  return front.rect.right == screen.right && front.rect.bottom == screen.bottom &&
         front.id != windows.desktop.id && front.id != windows.taskbar &&
         front.id != windows.calendar;
}

WatchStep watchStep(const WatchInputs& inputs) {
  WatchStep step;
  step.pausedByFullScreen = inputs.pausedByFullScreen;
  if (inputs.rotationOn)
    step.rotation = inputs.fullScreen ? RotationMove::Hold : RotationMove::Resume;
  // A full-screen window hides the calendar and sets the flag; once none is in front, a calendar
  // hidden this way is shown again and the flag is cleared.
  if (inputs.calendarOn && inputs.fullScreen) {
    step.calendar = CalendarMove::Hide;
    step.pausedByFullScreen = true;
  } else if (inputs.calendarOn && inputs.pausedByFullScreen) {
    step.calendar = CalendarMove::Show;
    step.pausedByFullScreen = false;
  }
  return step;
}

}  // namespace core
