#pragma once
// The four states of automatic rotation, what each looks like, and what each event does.

#include <cstdint>

namespace core {

enum class RotationState {
  Empty,    // no entries
  Off,      // the user switched it off
  Running,  // the timers run
  Paused,   // the full-screen watch holds the timers off; the user's choice stays on
};

enum class RotationEvent {
  OnOff,            // the on/off button or its hot key
  FullScreenFound,  // a full-screen application took the foreground
  FullScreenGone,
  ListCleared,  // also when the last entry is removed
  IntervalChanged,
};

// The state the main window's members stand for. The timers decide between on and off, so a
// press while paused switches rotation on.
RotationState rotationState(std::int64_t entries, bool timersOn, bool rotationOn);

struct RotationLook {
  bool timersOn;  // the on/off button reads "Вкл." exactly then
  bool rotationOn;
  bool listControlsEnabled;
};
RotationLook rotationLook(RotationState state);

// What the handler of an event carries out, in this order.
struct RotationOutcome {
  RotationState to;
  bool switchTimers = false;  // timers, button caption and RotationOn take the new state's look
  bool drawEntry = false;     // a random entry is selected and its picture put in the preview
  bool switchListControls = false;
  bool resetCountdown = false;  // the countdown starts again from minutes x 60
  bool showCountdown = false;   // and the label shows it
};
RotationOutcome rotationOutcome(RotationState from, RotationEvent event);

// Start-up: rotation as stored when a list file was loaded; without one the list is empty.
RotationOutcome rotationAtStart(bool listLoaded, bool storedOn);

}  // namespace core
