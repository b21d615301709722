"""wallpaper.exe under Wine: automatic rotation. A one-minute change, the countdown label, its
timers going on inside a message box, the minutes arrows, and the exit save of rotation."""

import re
import time
import unittest

import harness
from wallpaper_app import CONFIRM_EXIT, WallpaperTest, cp1251, ini_text

WM_KEYDOWN = 0x0100
VK_UP, VK_DOWN = 0x26, 0x28
LEFT_PANEL_WIDTH = 125


def setUpModule():
    harness.start_wine()


def tearDownModule():
    harness.stop_wine()


class Rotation(WallpaperTest):
    def start_with_list(self, count, **general):
        pictures = [self.picture(f"p{i}.bmp") for i in range(count)]
        self.folder.write("pictures.wlt", b"".join(cp1251(p) + b"\r\n" for p in pictures))
        keys = {"Splash": "0", "szSpisok": self.folder.windows_path("pictures.wlt"), **general}
        self.folder.write("wallpaper.ini", ini_text({"GENERAL": keys}))
        self.app.start()
        self.label = self.countdown_label()

    def countdown_label(self):
        """The number in the left panel: the only static there whose text is a number."""
        window_left = self.driver.rect(self.app.window)[0]
        for child in self.driver.children(self.app.window):
            if child.cls.lower() == "static" and re.fullmatch(r"-?\d+", child.text):
                if self.driver.rect(child.handle)[0] - window_left < LEFT_PANEL_WIDTH:
                    return child.handle
        self.fail("no countdown label")

    def countdown(self):
        return int(self.driver.caption(self.label))

    def selected(self):
        return self.app.list_items().selected

    def test_a_one_minute_rotation_changes_inside_a_message_box_too(self):
        self.start_with_list(3, TimerInterval="1", Path="Вниз")
        self.assertEqual(self.countdown(), 60)
        self.driver.click(self.app.button("Выкл."))
        switched_on = time.monotonic()
        self.app.button("Вкл.")
        first = self.selected()
        self.assertIn(first, (0, 1, 2))
        harness.wait_until(lambda: self.countdown() <= 57, timeout_s=6, what="the countdown")
        self.assertEqual(self.selected(), first)

        # The exit question stays open over the change: both timers tick in its message loop.
        harness.wait_until(lambda: self.countdown() <= 10, timeout_s=60, what="the countdown")
        self.app.command("pm_Exit")
        self.driver.message_box()
        harness.wait_until(lambda: self.selected() == (first + 1) % 3, timeout_s=20,
                           what="the change")
        changed_after = time.monotonic() - switched_on
        self.assertEqual(self.driver.wallpaper().path, self.folder.windows_path(f"p{first}.bmp"))
        self.assertGreater(changed_after, 58)
        self.assertLess(changed_after, 66)
        harness.wait_until(lambda: 55 <= self.countdown() < 60, timeout_s=3,
                           what="the countdown to start again")
        self.driver.answer("no", expect_text=CONFIRM_EXIT)
        self.assertEqual(self.selected(), (first + 1) % 3)

    def test_the_countdown_ticks_while_a_message_box_is_open_and_exit_keeps_rotation_on(self):
        self.start_with_list(2, TimerInterval="2", Timer="1")
        self.app.command("pm_Exit")
        self.driver.message_box()
        shown = self.countdown()
        harness.wait_until(lambda: self.countdown() <= shown - 2, timeout_s=5,
                           what="the countdown under the box")
        self.driver.answer("yes", expect_text=CONFIRM_EXIT)
        self.assertEqual(self.app.program.wait_exit(15), 0)
        general = self.app.ini()["GENERAL"]
        self.assertEqual((general["Timer"], general["TimerInterval"]), ("1", "2"))

    def test_the_minutes_arrows_restart_the_countdown_but_not_past_a_bound(self):
        self.start_with_list(2, TimerInterval="1", Timer="1")
        minutes = self.driver.find_child(self.app.window, cls="Edit")
        harness.wait_until(lambda: self.countdown() <= 58, timeout_s=5, what="the countdown")
        self.driver.post(minutes, WM_KEYDOWN, VK_DOWN)  # already at 1
        time.sleep(1.5)
        self.assertLess(self.countdown(), 58, "a press at the bound changes nothing")

        self.driver.post(minutes, WM_KEYDOWN, VK_UP)
        harness.wait_until(lambda: self.countdown() >= 119, timeout_s=3,
                           what="the countdown of two minutes")
        self.assertEqual(self.driver.caption(minutes), "2")


if __name__ == "__main__":
    unittest.main()
