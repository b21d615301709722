"""The desktop calendar under Wine, read back from screenshots: each colour setting where it
belongs, nothing fuchsia ever on screen, clicks on see-through pixels reaching the window
beneath, the drag with the left button and the place kept for the next start, and a place off
every monitor brought back.

Wine draws the colour-keyed (see-through) pixels of a layered window black on its virtual
desktop rather than showing the desktop beneath, and the pixels around them wrongly; Windows
shows the wallpaper. So the colours are checked with solid backgrounds, and the see-through
parts only for never showing fuchsia."""

import subprocess
import time
import unittest

import harness
from picture_files import read_ppm
from wallpaper_app import WallpaperTest, ini_text

FUCHSIA = (255, 0, 255)
SIZE = (185, 167)


def setUpModule():
    harness.start_wine()


def tearDownModule():
    harness.stop_wine()


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=10)


class Calendar(WallpaperTest):
    def start(self, **calendar):
        """Starts hidden in the notification area, so only the calendar stands on the desktop."""
        self.folder.write("wallpaper.ini", ini_text({
            "GENERAL": {"Splash": "0", "Minimize": "1"},
            "WALLPAPER": {"OnStart": "0", "OnExit": "0"},
            "CALENDAR": {"Calendar": "1", **calendar}}))
        self.app.start(shown=False)
        self.calendar = self.driver.wait_window(title="Calendar", cls="TCalendarForm")
        harness.wait_until(lambda: self.driver.visible(self.calendar), what="the calendar")
        return self.driver.rect(self.calendar)

    def shot(self):
        time.sleep(0.5)  # the first paint
        path = self.folder.path("shot.ppm")
        harness.screenshot(path)
        return read_ppm(path)

    def colours_in(self, pixel, left, top, right, bottom):
        return {pixel(x, y) for x in range(left, right) for y in range(top, bottom)}

    def test_each_colour_setting_paints_its_own_part(self):
        left, top, right, bottom = self.start(
            Color1="255", Color2="clYellow", Color3="clGreen", Color4="clWhite",
            Color5="clSilver", Color6="clTeal", Color7="clMaroon", Color8="$00FFFF00")
        self.assertEqual((right - left, bottom - top), SIZE)
        self.assertEqual((left, top), (700, 100))
        pixel = self.shot()
        title = self.colours_in(pixel, left, top, right, top + 22)
        self.assertEqual(pixel(left + 2, top + 2), (255, 0, 0), "title band")
        self.assertIn((255, 255, 0), title, "month and year")
        month = self.colours_in(pixel, left, top + 44, right, top + 140)
        self.assertEqual(pixel(left + 2, top + 60), (0, 128, 0), "month background")
        self.assertIn((255, 255, 255), month, "the month's days")
        self.assertIn((192, 192, 192), month, "the neighbouring months' days")
        self.assertIn((0, 128, 128), month, "weekend marks")
        self.assertIn((0, 0, 255), self.colours_in(pixel, left, top + 26, right, top + 42),
                      "day names keep their design colour")
        clock = self.colours_in(pixel, left, top + 148, right, bottom)
        self.assertEqual(pixel(left + 2, bottom - 2), (128, 0, 0), "time panel")
        self.assertIn((0, 255, 255), clock, "clock")
        self.assertNotIn(FUCHSIA, self.colours_in(pixel, left, top, right, bottom))

    def test_the_clock_ticks_every_second(self):
        left, top, right, bottom = self.start(Color7="clBlack")
        first = self.colours_and_places(self.shot(), left, bottom - 20, right, bottom)
        time.sleep(1.2)
        self.assertNotEqual(self.colours_and_places(self.shot(), left, bottom - 20, right, bottom),
                            first)

    def colours_and_places(self, pixel, left, top, right, bottom):
        return [pixel(x, y) for y in range(top, bottom) for x in range(left, right)]

    def test_default_colours_show_no_fuchsia(self):
        left, top, right, bottom = self.start()
        pixel = self.shot()
        self.assertNotIn(FUCHSIA, self.colours_in(pixel, left, top, right, bottom))
        self.assertNotEqual(pixel(left + 2, top + 2), FUCHSIA)

    def test_a_left_drag_moves_it_a_right_press_does_not_and_the_next_start_restores_it(self):
        left, top, _, _ = self.start()
        xdotool("mousemove", left + 92, top + 11, "click", "3")
        time.sleep(0.5)
        self.assertEqual(self.driver.rect(self.calendar)[:2], (left, top))

        xdotool("mousemove", left + 92, top + 11, "mousedown", "1")
        for step in range(1, 11):
            xdotool("mousemove", left + 92 - 20 * step, top + 11 + 15 * step)
            time.sleep(0.05)
        xdotool("mouseup", "1")
        moved = harness.wait_until(
            lambda: (lambda r: r[:2] == (left - 200, top + 150) and r)(
                self.driver.rect(self.calendar)), what="the calendar to follow the mouse")

        self.app.exit("yes")
        self.assertEqual(self.app.program.wait_exit(15), 0)
        saved = self.app.ini()["CALENDAR"]
        self.assertEqual((saved["Left"], saved["Top"]), (str(moved[0]), str(moved[1])))

        self.app.start(shown=False)
        calendar = self.driver.wait_window(title="Calendar", cls="TCalendarForm")
        harness.wait_until(lambda: self.driver.visible(calendar), what="the calendar")
        self.assertEqual(self.driver.rect(calendar), moved)

    def test_a_click_on_a_see_through_pixel_reaches_the_window_beneath(self):
        beneath = harness.start(harness.DRIVER, args=["corner-window", "400", "300"])
        self.addCleanup(beneath.stop)
        harness.wait_until(lambda: beneath.output().strip(), what="the window beneath")
        left, top, _, _ = self.start(Left="700", Top="500")  # shown over it, after it
        # A pixel of the title band, and one of the never painted margin under the band.
        xdotool("mousemove", left + 10, top + 10, "click", "1")
        xdotool("mousemove", left + 2, top + 24, "click", "1")
        harness.wait_until(lambda: b"click" in beneath.output(), what="a click beneath")
        time.sleep(0.3)
        clicks = [line for line in beneath.output().decode().splitlines() if "click" in line]
        self.assertEqual(clicks, [f"click {left + 2} {top + 24}"])

    def test_a_place_off_every_monitor_comes_back_and_a_place_partly_on_stays(self):
        left, top, right, bottom = self.start(Left="5000", Top="-3000")
        self.assertTrue(0 <= left and right <= 1024 and 0 <= top and bottom <= 768,
                        (left, top, right, bottom))
        self.assertEqual((right - left, bottom - top), SIZE)
        self.app.stop()
        self.assertEqual(self.start(Left="950", Top="700")[:2], (950, 700))


if __name__ == "__main__":
    unittest.main()
