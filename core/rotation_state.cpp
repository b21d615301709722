/*
 * Maps the main window's members onto one of four rotation states, gives each state's control
 * look, and for an event gives the next state plus the handler steps to carry out. Callers derive
 * the current state with rotationState, pass it with an event to rotationOutcome, then apply the
 * outcome's flags in their declared order; rotationAtStart plays the same part once at start-up.
 */
#include "core/rotation_state.h"

namespace core {

RotationState rotationState(std::int64_t entries, bool timersOn, bool rotationOn) {
  // An empty list outranks everything: with no entries the timers and the stored choice are
  // ignored.
  if (entries <= 0) return RotationState::Empty;
  if (timersOn) return RotationState::Running;
  return rotationOn ? RotationState::Paused : RotationState::Off;
}

RotationLook rotationLook(RotationState state) {
  switch (state) {
    case RotationState::Empty:
      return {false, false, false};
    case RotationState::Off:
      return {false, false, true};
    case RotationState::Running:
      return {true, true, true};
    case RotationState::Paused:
      return {false, true, true};
  }
  // Reached only for a value outside the four enumerators, which then looks like Empty.
  return {false, false, false};
}

RotationOutcome rotationOutcome(RotationState from, RotationEvent event) {
  RotationOutcome unchanged{from};
  switch (event) {
    case RotationEvent::OnOff:
      if (from == RotationState::Empty) return unchanged;
      if (from == RotationState::Running) {
        // Running goes to Off; Off and Paused both go to Running below and draw a fresh entry, the
        // countdown starting over either way.
        return {RotationState::Off, true, false, false, true, true};
      }
      return {RotationState::Running, true, true, false, true, true};
    case RotationEvent::FullScreenFound:
      if (from != RotationState::Running) return unchanged;
      return {RotationState::Paused, true, false, false, true, true};
    case RotationEvent::FullScreenGone:
      // The countdown was reset while paused and goes on from there.
      if (from != RotationState::Paused) return unchanged;
      return {RotationState::Running, true};
    case RotationEvent::ListCleared:
      // The label keeps its old text.
      return {RotationState::Empty, true, false, true, true, false};
    // Only the countdown restarts and shows; state, timers and entry stay as they are, in any
    // state, Empty included.
    case RotationEvent::IntervalChanged:
      return {from, false, false, false, true, true};
  }
  return unchanged;
}

RotationOutcome rotationAtStart(bool listLoaded, bool storedOn) {
  RotationState state = !listLoaded ? RotationState::Empty
                        : storedOn  ? RotationState::Running
                                    : RotationState::Off;
  // Every start outcome sets timers and list controls and resets the countdown, but draws no entry
  // and leaves the label as it is.
  return {state, true, false, true, true, false};
}

}  // namespace core
