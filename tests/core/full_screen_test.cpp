/*
 * Tests three decisions, each through a parameter table run by one TEST_P. IsFullScreenApp judges
 * a snapshot of the foreground window, the desktop, the taskbar and the program's calendar window.
 * watchStep maps four flags to a rotation move, a calendar move and the next paused flag.
 * keptOnScreen moves a window that is on no monitor back into a 1024 by 740 work area.
 */
#include "core/full_screen.h"

#include <gtest/gtest.h>

#include "core/screen_place.h"

namespace {

using core::CalendarMove;
using core::RotationMove;

// Distinct ids for the desktop, the taskbar and an ordinary window on a 1024 by 768 screen.
constexpr core::WindowId kDesktop = 1, kTaskbar = 2, kApp = 3;
constexpr core::ScreenRect kScreen{0, 0, 1024, 768};

// Builds a snapshot with the given foreground window, a desktop covering kScreen, the taskbar, and
// no calendar window (the last member is left empty).
core::WindowsInFront inFront(core::WindowId id, core::ScreenRect rect) {
  return {core::WindowPlace{id, rect}, {kDesktop, kScreen}, kTaskbar, {}};
}

struct FrontCase {
  const char* what;
  core::WindowsInFront windows;
  bool fullScreen;
};

class FullScreenTest : public testing::TestWithParam<FrontCase> {};

// The cases show that only the right and bottom edges matter. A window from (900,700) to
// (1024,768) counts, but one reaching (1028,772) or stopping at bottom 740 does not. The desktop,
// the taskbar, the program's own calendar (id 9) and a missing foreground window never count.
TEST_P(FullScreenTest, ComparesTheLowerRightCornerOnly) {
  EXPECT_EQ(core::IsFullScreenApp(GetParam().windows), GetParam().fullScreen) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FullScreenTest,
    testing::Values(
        FrontCase{"borderless window over the screen", inFront(kApp, kScreen), true},
        FrontCase{"small window in the lower right corner", inFront(kApp, {900, 700, 1024, 768}),
                  true},
        FrontCase{"maximised window with its frame past the edges",
                  inFront(kApp, {-4, -4, 1028, 772}), false},
        FrontCase{"maximised window above the taskbar", inFront(kApp, {0, 0, 1024, 740}), false},
        FrontCase{"the desktop in front", inFront(kDesktop, kScreen), false},
        FrontCase{"the taskbar in front", inFront(kTaskbar, {0, 740, 1024, 768}), false},
        FrontCase{"no foreground window", {std::nullopt, {kDesktop, kScreen}, kTaskbar, {}}, false},
        FrontCase{
            "no taskbar", {core::WindowPlace{kApp, kScreen}, {kDesktop, kScreen}, {}, {}}, true},
        FrontCase{"the program's calendar in the corner",
                  {core::WindowPlace{9, {839, 601, 1024, 768}}, {kDesktop, kScreen}, kTaskbar, 9},
                  false},
        FrontCase{"a window reaching the corner of a second screen",
                  inFront(kApp, {1024, 0, 2048, 768}), false}));

struct StepCase {
  core::WatchInputs in;  // full screen, RotationOn, CalendarOn, PausedByFullScreen
  core::WatchStep out;   // rotation, calendar, PausedByFullScreen after
};

class WatchStepTest : public testing::TestWithParam<StepCase> {};

// The sixteen rows cover every input. Under full screen, each switched-on feature is held or
// hidden, and the paused flag becomes calendarOn or the old flag. Otherwise rotation resumes if it
// is on, and the calendar is shown only if it is on and was paused, which clears the flag. For
// example, {false, false, true, true} gives None, Show, false.
TEST_P(WatchStepTest, DecidesRotationThenCalendar) {
  const core::WatchInputs& in = GetParam().in;
  core::WatchStep step = core::watchStep(in);
  EXPECT_EQ(step, GetParam().out) << "full screen " << in.fullScreen << ", rotation "
                                  << in.rotationOn << ", calendar " << in.calendarOn << ", paused "
                                  << in.pausedByFullScreen;
}

INSTANTIATE_TEST_SUITE_P(
    EveryInput, WatchStepTest,
    testing::Values(
        StepCase{{true, true, true, false}, {RotationMove::Hold, CalendarMove::Hide, true}},
        StepCase{{true, true, true, true}, {RotationMove::Hold, CalendarMove::Hide, true}},
        StepCase{{true, true, false, false}, {RotationMove::Hold, CalendarMove::None, false}},
        StepCase{{true, true, false, true}, {RotationMove::Hold, CalendarMove::None, true}},
        StepCase{{true, false, true, false}, {RotationMove::None, CalendarMove::Hide, true}},
        StepCase{{true, false, true, true}, {RotationMove::None, CalendarMove::Hide, true}},
        StepCase{{true, false, false, false}, {RotationMove::None, CalendarMove::None, false}},
        StepCase{{true, false, false, true}, {RotationMove::None, CalendarMove::None, true}},
        StepCase{{false, true, true, false}, {RotationMove::Resume, CalendarMove::None, false}},
        StepCase{{false, true, true, true}, {RotationMove::Resume, CalendarMove::Show, false}},
        StepCase{{false, true, false, false}, {RotationMove::Resume, CalendarMove::None, false}},
        // Switched off while hidden: the calendar stays away and the flag waits.
        StepCase{{false, true, false, true}, {RotationMove::Resume, CalendarMove::None, true}},
        StepCase{{false, false, true, false}, {RotationMove::None, CalendarMove::None, false}},
        StepCase{{false, false, true, true}, {RotationMove::None, CalendarMove::Show, false}},
        StepCase{{false, false, false, false}, {RotationMove::None, CalendarMove::None, false}},
        StepCase{{false, false, false, true}, {RotationMove::None, CalendarMove::None, true}}));

// The window rectangle, whether it touches any monitor, and the rectangle expected back.
struct PlaceCase {
  const char* what;
  core::ScreenRect window;
  bool onSomeMonitor;
  core::ScreenRect kept;
};

class KeptOnScreen : public testing::TestWithParam<PlaceCase> {};

TEST_P(KeptOnScreen, BringsBackOnlyWhatIsLost) {
  const PlaceCase& c = GetParam();
  // Work area 0..1024 by 0..740. A window on no monitor keeps its size and is moved in only on the
  // sides where it is out. So {3000, 100, 3185, 267}, 185 wide, ends at right 1024 with left 839.
  // A window touching a monitor is returned unchanged, even when partly off screen.
  core::ScreenRect kept = core::keptOnScreen(c.window, c.onSomeMonitor, {0, 0, 1024, 740});
  EXPECT_EQ(std::make_tuple(kept.left, kept.top, kept.right, kept.bottom),
            std::make_tuple(c.kept.left, c.kept.top, c.kept.right, c.kept.bottom))
      << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Places, KeptOnScreen,
    testing::Values(
        PlaceCase{"on screen", {700, 100, 885, 267}, true, {700, 100, 885, 267}},
        PlaceCase{"partly off screen", {950, 700, 1135, 867}, true, {950, 700, 1135, 867}},
        PlaceCase{"right of every monitor", {3000, 100, 3185, 267}, false, {839, 100, 1024, 267}},
        PlaceCase{"below and left", {-900, 2000, -715, 2167}, false, {0, 573, 185, 740}},
        PlaceCase{"above", {200, -500, 385, -333}, false, {200, 0, 385, 167}}));

}  // namespace
