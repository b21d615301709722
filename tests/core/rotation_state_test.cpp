// The four rotation states, how the main window's members stand for them, and their events.

#include <gtest/gtest.h>

#include "core/rotation_state.h"

namespace core {

// Defined inside core so EXPECT_EQ finds it by argument-dependent lookup; it compares all six
// members.
bool operator==(const RotationOutcome& a, const RotationOutcome& b) {
  return a.to == b.to && a.switchTimers == b.switchTimers && a.drawEntry == b.drawEntry &&
         a.switchListControls == b.switchListControls && a.resetCountdown == b.resetCountdown &&
         a.showCountdown == b.showCountdown;
}

// Lets googletest print a failing outcome member by member instead of as raw bytes; it too must
// live in core to be found.
void PrintTo(const RotationOutcome& o, std::ostream* out) {
  *out << "{to " << static_cast<int>(o.to) << ", timers " << o.switchTimers << ", draw "
       << o.drawEntry << ", controls " << o.switchListControls << ", reset " << o.resetCountdown
       << ", show " << o.showCountdown << "}";
}

}  // namespace core

namespace {

using core::RotationEvent;
using core::RotationOutcome;
using S = core::RotationState;

// Zero entries give Empty whatever the flags. Otherwise the timers win: on means Running even if
// the choice is off. With the timers off, the choice gives Paused or Off.
TEST(RotationState, FollowsTheEntriesThenTheTimersThenTheUsersChoice) {
  const struct {
    std::int64_t entries;
    bool timersOn, rotationOn;
    S expected;
  } cases[] = {
      {0, false, false, S::Empty}, {0, true, true, S::Empty},   {3, false, false, S::Off},
      {3, true, true, S::Running}, {3, false, true, S::Paused}, {3, true, false, S::Running},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(core::rotationState(c.entries, c.timersOn, c.rotationOn), c.expected)
        << c.entries << " entries, timers " << c.timersOn << ", choice " << c.rotationOn;
  }
}

// The reverse mapping: Running has both flags on, Paused only the choice, and the list controls
// are enabled in every state except Empty.
TEST(RotationState, EachStateLooksAsItSays) {
  const struct {
    S state;
    bool timersOn, rotationOn, listControls;
  } cases[] = {
      {S::Empty, false, false, false},
      {S::Off, false, false, true},
      {S::Running, true, true, true},
      {S::Paused, false, true, true},
  };
  for (const auto& c : cases) {
    core::RotationLook look = core::rotationLook(c.state);
    EXPECT_EQ(look.timersOn, c.timersOn) << static_cast<int>(c.state);
    EXPECT_EQ(look.rotationOn, c.rotationOn) << static_cast<int>(c.state);
    EXPECT_EQ(look.listControlsEnabled, c.listControls) << static_cast<int>(c.state);
  }
}

TEST(RotationState, Events) {
  //                                to, timers, draw, controls, reset, show
  const RotationOutcome switchOn{S::Running, true, true, false, true, true};
  const RotationOutcome switchOff{S::Off, true, false, false, true, true};
  const RotationOutcome pause{S::Paused, true, false, false, true, true};
  const RotationOutcome resume{S::Running, true, false, false, false, false};
  const RotationOutcome cleared{S::Empty, true, false, true, true, false};
  // Moves to the state and leaves every other member at its default, meaning nothing else happens.
  auto same = [](S s) { return RotationOutcome{s}; };
  // Interval changes keep the state and only reset and show the countdown, whatever the state.
  auto countdownReset = [](S s) { return RotationOutcome{s, false, false, false, true, true}; };
  const struct {
    S from;
    RotationEvent event;
    RotationOutcome expected;
  } cases[] = {
      {S::Empty, RotationEvent::OnOff, same(S::Empty)},
      {S::Off, RotationEvent::OnOff, switchOn},
      {S::Running, RotationEvent::OnOff, switchOff},
      {S::Paused, RotationEvent::OnOff, switchOn},  // the timers decide, not the choice
      {S::Running, RotationEvent::FullScreenFound, pause},
      {S::Off, RotationEvent::FullScreenFound, same(S::Off)},
      {S::Paused, RotationEvent::FullScreenFound, same(S::Paused)},
      {S::Empty, RotationEvent::FullScreenFound, same(S::Empty)},
      {S::Paused, RotationEvent::FullScreenGone, resume},
      {S::Off, RotationEvent::FullScreenGone, same(S::Off)},
      {S::Running, RotationEvent::FullScreenGone, same(S::Running)},
      {S::Empty, RotationEvent::ListCleared, cleared},
      {S::Off, RotationEvent::ListCleared, cleared},
      {S::Running, RotationEvent::ListCleared, cleared},
      {S::Paused, RotationEvent::ListCleared, cleared},
      {S::Empty, RotationEvent::IntervalChanged, countdownReset(S::Empty)},
      {S::Off, RotationEvent::IntervalChanged, countdownReset(S::Off)},
      {S::Running, RotationEvent::IntervalChanged, countdownReset(S::Running)},
      {S::Paused, RotationEvent::IntervalChanged, countdownReset(S::Paused)},
  };
  // A full-screen window pauses only Running and its end resumes only Paused. Clearing the list
  // leads to Empty from every state.
  for (const auto& c : cases) {
    EXPECT_EQ(core::rotationOutcome(c.from, c.event), c.expected)
        << "from " << static_cast<int>(c.from) << " on event " << static_cast<int>(c.event);
  }
}

// Without a loaded list the stored choice is ignored and the state is Empty. Each start-up
// switches the timers and list controls and resets the countdown, without drawing an entry or
// showing the countdown.
TEST(RotationState, StartUp) {
  const struct {
    bool listLoaded, storedOn;
    S expected;
  } cases[] = {
      {true, true, S::Running},
      {true, false, S::Off},
      {false, true, S::Empty},
      {false, false, S::Empty},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(core::rotationAtStart(c.listLoaded, c.storedOn),
              (RotationOutcome{c.expected, true, false, true, true, false}))
        << "list " << c.listLoaded << ", stored " << c.storedOn;
  }
}

}  // namespace
