#pragma once
// The full-screen watch: whether a full-screen application has the foreground, and what one
// step of the watch does about rotation and the desktop calendar.

#include <cstdint>
#include <optional>

namespace core {

using WindowId = std::uintptr_t;

struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct WindowPlace {
  WindowId id = 0;
  ScreenRect rect;
};

// What the test looks at, gathered from the system in one go.
struct WindowsInFront {
  std::optional<WindowPlace> foreground;
  // The program manager's window; without one, the desktop window with the screen's rectangle.
  WindowPlace desktop;
  std::optional<WindowId> taskbar;
  // The program's own desktop calendar never counts: in the screen's corner with the focus, it
  // would hide itself.
  std::optional<WindowId> calendar;
};

// True when the foreground window's lower right corner is the desktop's, and it is neither the
// desktop, the taskbar nor the calendar. Without a foreground window the answer is false.
bool IsFullScreenApp(const WindowsInFront& windows);

struct WatchInputs {
  bool fullScreen = false;
  bool rotationOn = false;
  bool calendarOn = false;
  bool pausedByFullScreen = false;
};

enum class RotationMove { None, Hold, Resume };
enum class CalendarMove { None, Hide, Show };

struct WatchStep {
  RotationMove rotation = RotationMove::None;  // carried out first
  CalendarMove calendar = CalendarMove::None;
  bool pausedByFullScreen = false;  // the flag after the step
  bool operator==(const WatchStep& other) const {
    return rotation == other.rotation && calendar == other.calendar &&
           pausedByFullScreen == other.pausedByFullScreen;
  }
};

// Hold: rotation timers off, the button reads off, the countdown back at the full interval.
// Resume: the button reads on and the timers run, keeping the periods of timers that already do.
WatchStep watchStep(const WatchInputs& inputs);

}  // namespace core
