// The full-screen watch carried out on the main window, the calendar and the options.

#include "desktop/calendar_form.h"
#include "tests/support/main_form_fixture.h"

namespace {

// Fixture with a one-entry list, the full-screen watch and the calendar switched on, and rotation
// on or off according to the argument.
class FullScreenWatchTest : public MainFormTest {
 protected:
  void startWatching(bool rotation = true) {
    storeList("C:\\one.wlt", "C:\\a.jpg\r\n");
    system.ini["GENERAL"]["Timer"] = rotation ? "1" : "0";
    system.ini["GENERAL"]["FullScreen"] = "1";
    system.ini["CALENDAR"]["Calendar"] = "1";
    start();
  }
  // Puts window 7 in front, covering 0, 0 to 1024, 768. Clearing the foreground below leaves no
  // window in front.
  void fullScreenInFront() { system.inFront.foreground = core::WindowPlace{7, {0, 0, 1024, 768}}; }
  void nothingInFront() { system.inFront.foreground.reset(); }
  // Each call runs one tick of the watch timer; the tests step it by hand.
  void step() { main().tmr_Fullscreen->onTimer(); }
  fake::Timer& timer(std::unique_ptr<gui::Timer>& t) { return static_cast<fake::Timer&>(*t); }
  fake::Form& calendar() { return static_cast<fake::Form&>(program->calendarForm()->form()); }
};

TEST_F(FullScreenWatchTest, TheOptionSwitchesTheWatchAtStart) {
  startWatching();
  EXPECT_TRUE(main().tmr_Fullscreen->enabled());
  // The watch ticks once a second.
  EXPECT_EQ(main().tmr_Fullscreen->interval(), 1000u);
  EXPECT_TRUE(calendar().visible());
  EXPECT_TRUE(options().CalendarOn);
}

// While a full-screen window is in front, rotation is held. The button shows Off, both timers
// stop, and the countdown is set to the full 3 minutes, 180 seconds, while RotationOn keeps the
// user's choice. Once the window goes, rotation restarts with one new timer period, and later
// steps leave the running timers as they are.
TEST_F(FullScreenWatchTest, HoldsRotationAndHidesTheCalendarThenBringsBothBack) {
  startWatching();
  main().SpnEdt_Min->setValue(3);
  fullScreenInFront();
  step();
  EXPECT_EQ(main().btn_ED_Timer->text(), kOff);
  EXPECT_FALSE(main().Tmr_ChangeWallpaper->enabled());
  EXPECT_FALSE(main().Tmr_ChangeWallpaperTime->enabled());
  EXPECT_EQ(main().SecondsLeft, 180);
  EXPECT_EQ(main().lbl_time->text(), "180");
  EXPECT_TRUE(main().RotationOn) << "the user's choice stays";
  EXPECT_FALSE(calendar().visible());
  EXPECT_TRUE(main().PausedByFullScreen);

  main().SecondsLeft = 5;
  step();
  EXPECT_EQ(main().lbl_time->text(), "180") << "every step sets the full interval again";

  const int starts = timer(main().Tmr_ChangeWallpaper).periodsStarted;
  nothingInFront();
  step();
  EXPECT_EQ(main().btn_ED_Timer->text(), kOn);
  EXPECT_TRUE(main().Tmr_ChangeWallpaperTime->enabled());
  EXPECT_EQ(timer(main().Tmr_ChangeWallpaper).periodsStarted, starts + 1) << "a fresh period";
  EXPECT_TRUE(calendar().visible());
  EXPECT_FALSE(main().PausedByFullScreen);

  step();
  EXPECT_EQ(timer(main().Tmr_ChangeWallpaper).periodsStarted, starts + 1)
      << "running periods go on";
  EXPECT_EQ(timer(main().Tmr_ChangeWallpaperTime).periodsStarted, starts + 1);
}

// If the user had rotation off, it stays off after the hold ends, but the calendar is still shown
// again.
TEST_F(FullScreenWatchTest, RotationSwitchedOffByTheUserIsLeftAlone) {
  startWatching(false);
  fullScreenInFront();
  step();
  nothingInFront();
  step();
  EXPECT_EQ(main().btn_ED_Timer->text(), kOff);
  EXPECT_FALSE(main().Tmr_ChangeWallpaper->enabled());
  EXPECT_TRUE(calendar().visible()) << "the calendar still comes back";
}

// If the calendar option is switched off during the hold, the calendar stays hidden and
// PausedByFullScreen stays set. The next step after the option returns shows it and clears the
// flag.
TEST_F(FullScreenWatchTest, ACalendarSwitchedOffWhileHiddenStaysHiddenAndOwed) {
  startWatching();
  fullScreenInFront();
  step();
  options().CalendarOn = false;
  nothingInFront();
  step();
  EXPECT_FALSE(calendar().visible());
  EXPECT_TRUE(main().PausedByFullScreen);
  options().CalendarOn = true;
  step();
  EXPECT_TRUE(calendar().visible());
  EXPECT_FALSE(main().PausedByFullScreen);
}

// Minimise and restore show the calendar without activating it, counted by shownWithoutActivation,
// even during a hold; the next step hides it again. Once the calendar check box is cleared,
// neither shows it, so the count stays at 2.
TEST_F(FullScreenWatchTest, MinimiseAndRestoreShowTheCalendarWithoutActivationEvenWhileHeld) {
  startWatching();
  fullScreenInFront();
  step();
  app.minimize();
  EXPECT_TRUE(calendar().visible());
  EXPECT_EQ(calendar().shownWithoutActivation, 1);
  step();
  EXPECT_FALSE(calendar().visible()) << "the next step hides it again";
  main().pm_RestoreClick();
  EXPECT_EQ(calendar().shownWithoutActivation, 2);

  options().ChckBx_Calendar->setChecked(false);
  app.minimize();
  main().pm_RestoreClick();
  EXPECT_EQ(calendar().shownWithoutActivation, 2);
}

// The calendar's own window in front, at a corner rectangle, does not hold rotation or hide the
// calendar.
TEST_F(FullScreenWatchTest, TheCalendarInTheCornerWithTheFocusDoesNotHideItself) {
  startWatching();
  system.inFront.foreground = core::WindowPlace{calendar().windowId(), {839, 601, 1024, 768}};
  step();
  EXPECT_TRUE(calendar().visible());
  EXPECT_EQ(main().btn_ED_Timer->text(), kOn);
}

// Without settings, the watch timer and the calendar are both off.
TEST_F(FullScreenWatchTest, TheWatchIsOffByDefault) {
  start();
  EXPECT_FALSE(main().tmr_Fullscreen->enabled());
  EXPECT_FALSE(options().CalendarOn);
  EXPECT_FALSE(calendar().visible());
}

}  // namespace
