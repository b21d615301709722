"""The full-screen watch under Wine: a borderless window whose lower right corner is the
screen's, in front, holds rotation and takes the calendar off the desktop within a second; both
come back when it closes. With the watch off it changes nothing."""

import time
import unittest

import harness
from wallpaper_app import WallpaperTest, cp1251, ini_text

ON, OFF = "Вкл.", "Выкл."


def setUpModule():
    harness.start_wine()


def tearDownModule():
    harness.stop_wine()


class FullScreenWatch(WallpaperTest):
    def start(self, watch):
        listed = self.folder.write("one.wlt", cp1251(self.picture("a.bmp")) + b"\r\n")
        self.folder.write("wallpaper.ini", ini_text({
            "GENERAL": {"Splash": "0", "FullScreen": watch, "Timer": "1", "TimerInterval": "2",
                        "szSpisok": harness.windows_path(listed)},
            "WALLPAPER": {"OnStart": "0", "OnExit": "0"},
            "CALENDAR": {"Calendar": "1"}}))
        self.app.start()
        self.calendar = self.driver.wait_window(title="Calendar", cls="TCalendarForm")
        harness.wait_until(lambda: self.driver.visible(self.calendar), what="the calendar")
        self.assertEqual(self.rotation_button(), ON)

    def rotation_button(self):
        texts = [c.text for c in self.driver.children(self.app.window) if c.cls == "Button"]
        return ON if ON in texts else OFF if OFF in texts else None

    def countdown(self):
        return {c.text for c in self.driver.children(self.app.window) if c.cls == "Static"}

    def full_screen_application(self):
        window = harness.start(harness.DRIVER, args=["corner-window", "200", "120"])
        self.addCleanup(window.stop)
        harness.wait_until(lambda: window.output().strip(), what="the corner window")
        return window

    def within(self, seconds, condition, what):
        return harness.wait_until(condition, timeout_s=seconds, what=what)

    def test_a_window_in_the_lower_right_corner_holds_rotation_and_hides_the_calendar(self):
        self.start(watch="1")
        application = self.full_screen_application()
        started = time.monotonic()
        self.within(1.5, lambda: not self.driver.visible(self.calendar), "the calendar to go")
        self.within(1.5, lambda: self.rotation_button() == OFF, "rotation to be held")
        self.assertLess(time.monotonic() - started, 2.5)
        self.assertIn("120", self.countdown(), "the full interval in seconds")
        time.sleep(1.5)  # held: the countdown stays at the full interval
        self.assertIn("120", self.countdown())
        self.assertFalse(self.driver.visible(self.calendar))

        application.stop()
        self.within(2, lambda: self.driver.visible(self.calendar), "the calendar to come back")
        self.within(2, lambda: self.rotation_button() == ON, "rotation to come back")

    def test_with_the_watch_off_the_window_changes_nothing(self):
        self.start(watch="0")
        self.full_screen_application()
        time.sleep(2.5)
        self.assertTrue(self.driver.visible(self.calendar))
        self.assertEqual(self.rotation_button(), ON)


if __name__ == "__main__":
    unittest.main()
