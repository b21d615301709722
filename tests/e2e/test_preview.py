"""wallpaper.exe under Wine: the preview window opened by a click on the preview area, its
windowed and full-screen forms, a full-screen picture as sharp as its file, Enter, Esc and the
close box."""

import unittest

import harness
import picture_files
from wallpaper_app import WallpaperTest, ini_text, xdotool

PREVIEW = "Просмотр"
SCREEN = (0, 0, 1024, 768)
WINDOWED = (112, 84, 912, 684)  # 800 x 600, centred
MAIN_PREVIEW_SIZE = (439, 326)


def setUpModule():
    harness.start_wine()


def tearDownModule():
    harness.stop_wine()


def centre(rect):
    left, top, right, bottom = rect
    return (left + right) // 2, (top + bottom) // 2


class PreviewWindow(WallpaperTest):
    def setUp(self):
        super().setUp()
        # A screen-sized checkerboard is drawn pixel for pixel in full screen, and only if it was
        # decoded again at that size: the first decode is for the window's design size.
        self.folder.write("fine.bmp", picture_files.checkerboard_bmp(1024, 768))
        self.folder.write("list.wlt", self.folder.windows_path("fine.bmp").encode() + b"\r\n")
        self.folder.write("wallpaper.ini", ini_text({"GENERAL": {
            "Splash": "0", "szSpisok": self.folder.windows_path("list.wlt")}}))
        self.app.start()

    def open_preview(self):
        """Clicks the main window's preview area as a user would; gives the preview window."""
        pictures = [c.handle for c in self.driver.children(self.app.window)
                    if c.cls == "WallpaperPicture"]
        area = next(h for h in pictures if _size(self.driver.rect(h)) == MAIN_PREVIEW_SIZE)
        xdotool("mousemove", *centre(self.driver.rect(area)), "click", 1)
        preview = self.driver.wait_window(title=PREVIEW, cls="TPreViewForm")
        harness.wait_until(lambda: self.driver.visible(preview) and
                           self.driver.rect(preview) == WINDOWED, what="the windowed preview")
        self.assertFalse(self.driver.enabled(self.app.window), "the preview is modal")
        return preview

    def double_click(self, preview):
        xdotool("mousemove", *centre(self.driver.rect(preview)),
                "click", "--repeat", 2, "--delay", 80, 1)

    def assert_closed(self, preview):
        harness.wait_until(lambda: not self.driver.visible(preview), what="the preview to close")
        harness.wait_until(lambda: self.driver.enabled(self.app.window),
                           what="the main window to take input again")

    def test_double_clicks_switch_to_a_sharp_full_screen_and_back(self):
        preview = self.open_preview()

        self.double_click(preview)
        harness.wait_until(lambda: self.driver.rect(preview) == SCREEN, what="full screen")
        shot = self.folder.path("full.ppm")
        harness.screenshot(shot)
        pixel = picture_files.read_ppm(shot)
        wrong = [(x, y) for y in range(300, 364) for x in range(400, 464)
                 if pixel(x, y) != ((255,) * 3 if (x + y) % 2 == 0 else (0,) * 3)]
        self.assertEqual(wrong[:5], [], f"{len(wrong)} of 4096 pixels differ from the file's")

        self.double_click(preview)
        harness.wait_until(lambda: self.driver.rect(preview) == WINDOWED,
                           what="the windowed form again")

    def full_screen_then_another_program(self):
        """Opens the preview full screen, then another program's window over it."""
        preview = self.open_preview()
        self.double_click(preview)
        harness.wait_until(lambda: self.driver.rect(preview) == SCREEN, what="full screen")
        other = harness.start(harness.CROSS_DIR / "tests" / "sample_app.exe",
                              cwd=self.folder.path("."))
        self.addCleanup(other.stop)
        self.driver.wait_window(title="Образец драйвера")
        self.assertEqual(self.driver.rect(preview), SCREEN, "leaving keeps the form")
        return preview

    def test_coming_back_from_another_program_gives_the_windowed_form(self):
        preview = self.full_screen_then_another_program()
        xdotool("mousemove", 700, 600, "click", 1)
        harness.wait_until(lambda: self.driver.rect(preview) == WINDOWED,
                           what="the windowed form on coming back")

    def test_a_picture_damaged_meanwhile_is_reported_once_and_the_form_stays(self):
        preview = self.full_screen_then_another_program()
        self.folder.write("fine.bmp", b"BM damaged")
        xdotool("mousemove", 700, 600, "click", 1)
        box = self.driver.answer("ok", owner_pid=self.driver.pid(preview))
        self.assertIn("fine.bmp", box.text)
        # Closing the box activates the preview again, which must not report again.
        self.driver.no_message_box(2000, owner_pid=self.driver.pid(preview))
        self.assertEqual(self.driver.rect(preview), SCREEN)

    def test_enter_sets_the_wallpaper_esc_and_the_close_box_only_close_and_each_opening_is_windowed(
            self):
        fine = self.folder.windows_path("fine.bmp")
        for close, wallpaper in (("Escape", "start.bmp"), ("close box", "start.bmp"),
                                 ("Return", "fine.bmp")):
            with self.subTest(close):
                preview = self.open_preview()
                self.double_click(preview)
                harness.wait_until(lambda: self.driver.rect(preview) == SCREEN,
                                   what="full screen")
                if close == "close box":
                    self.driver.close(preview)
                else:
                    xdotool("key", close)
                self.assert_closed(preview)
                self.assertEqual(self.driver.wallpaper().path,
                                 self.folder.windows_path(wallpaper))
        self.assertEqual(self.driver.wallpaper().path, fine)


def _size(rect):
    left, top, right, bottom = rect
    return right - left, bottom - top


if __name__ == "__main__":
    unittest.main()
