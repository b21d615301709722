"""Setting the wallpaper under Wine: every trigger of the set command, the style the options
dialog shows, Active Desktop on and off, and the built-in start picture written as start.bmp at
start and at exit. Wine's Active Desktop object refuses every call, so these runs take the
program's fallback: the system call, with the style saved the way Active Desktop saves it."""

import struct
import subprocess
import unittest

import harness
import picture_files
from wallpaper_app import WallpaperTest, cp1251, ini_text

BM_GETCHECK = 0x00F0
START_SIZE = (1280, 1024)


def setUpModule():
    harness.start_wine()


def tearDownModule():
    harness.stop_wine()


class SetWallpaper(WallpaperTest):
    def start_with_list(self, names, **wallpaper_options):
        """Starts with a list of small bitmaps and the start picture off unless asked for."""
        pictures = [self.picture(name) for name in names]
        self.folder.write("three.wlt", b"".join(cp1251(p) + b"\r\n" for p in pictures))
        options = {"OnStart": "0", "OnExit": "0", **wallpaper_options}
        self.folder.write("wallpaper.ini", ini_text({
            "GENERAL": {"szSpisok": self.folder.windows_path("three.wlt")},
            "WALLPAPER": options}))
        self.app.start()
        return pictures

    def wait_for_wallpaper(self, path):
        return harness.wait_until(
            lambda: (lambda w: w.path == path and w)(self.driver.wallpaper()),
            what=f"{path} as the wallpaper")

    def test_every_trigger_sets_the_selected_entry_and_moves_down(self):
        a, b, c = self.start_with_list(["a.bmp", "b.bmp", "c.bmp"])
        self.driver.select(self.app.list_box(), 0)

        self.driver.click(self.app.button("Установить"))
        self.wait_for_wallpaper(a)
        self.assertEqual(self.app.list_items().selected, 1)

        self.app.command("pm_setwall")
        self.wait_for_wallpaper(b)
        self.assertEqual(self.app.list_items().selected, 2)

        self.app.double_click_item(0)
        self.wait_for_wallpaper(a)
        self.assertEqual(self.app.list_items().selected, 1)

        self.app.click_tray_icon()
        self.wait_for_wallpaper(b)
        self.assertEqual(self.app.list_items().selected, 2)
        self.assertFalse(self.folder.path("start.bmp").exists())

    def test_a_double_click_on_the_tray_icon_sets_once_and_restores_the_window(self):
        a, _, _ = self.start_with_list(["a.bmp", "b.bmp", "c.bmp"])
        self.driver.select(self.app.list_box(), 0)
        self.driver.close(self.app.window)
        harness.wait_until(lambda: not self.driver.visible(self.app.window),
                           what="the window to hide")
        self.app.click_tray_icon(times=2)
        harness.wait_until(lambda: self.driver.visible(self.app.window),
                           what="the window to come back")
        self.wait_for_wallpaper(a)
        self.assertEqual(self.app.list_items().selected, 1, "one set, not two")

    def test_the_style_is_the_dialogs_live_choice_and_is_saved_with_the_file(self):
        a, b = self.start_with_list(["a.bmp", "b.bmp"], WallpaperType="1")
        self.driver.select(self.app.list_box(), 0)
        self.driver.click(self.app.button("Установить"))
        self.assertEqual(self.wait_for_wallpaper(a), harness.Wallpaper(a, "0", "1"))

        # Chosen in the options dialog and not applied: the next change uses it all the same.
        options = self.driver.wait_window(prefix="", cls="TSettingsForm")
        stretch = self.driver.find_child(options, cls="Button", text="Растянуть")
        self.driver.click(stretch)
        harness.wait_until(lambda: self.driver.send(stretch, BM_GETCHECK) == 1,
                           what="the stretch choice")
        self.driver.click(self.app.button("Установить"))
        self.assertEqual(self.wait_for_wallpaper(b), harness.Wallpaper(b, "2", "0"))
        self.assertEqual(self.app.ini()["WALLPAPER"]["WallpaperType"], "1")

    def test_with_active_desktop_off_the_desktop_keeps_its_style(self):
        a, b = self.start_with_list(["a.bmp", "b.bmp"], WallpaperType="1")
        self.driver.select(self.app.list_box(), 0)
        self.driver.click(self.app.button("Установить"))
        self.assertEqual(self.wait_for_wallpaper(a), harness.Wallpaper(a, "0", "1"))
        self.app.stop()

        self.folder.write("wallpaper.ini", ini_text({
            "GENERAL": {"szSpisok": self.folder.windows_path("three.wlt")},
            "WALLPAPER": {"OnStart": "0", "OnExit": "0", "AD": "0", "WallpaperType": "2"}}))
        self.app.start()
        self.driver.select(self.app.list_box(), 1)
        self.driver.click(self.app.button("Установить"))
        self.assertEqual(self.wait_for_wallpaper(b), harness.Wallpaper(b, "0", "1"))


class StartPicture(WallpaperTest):
    def assert_start_bmp(self):
        """start.bmp is the 24-bit 1280 x 1024 bitmap of the built-in JPEG, pixel for pixel
        within the rounding two JPEG decoders may differ by."""
        data = self.folder.read("start.bmp")
        width, height = START_SIZE
        stride = width * 3
        magic, size, offset = struct.unpack_from("<2sI4xI", data)
        header, w, h, planes, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
        self.assertEqual((magic, size, offset, header), (b"BM", len(data), 54, 40))
        self.assertEqual((w, h, planes, bits, compression), (width, height, 1, 24, 0))
        self.assertEqual(len(data), 54 + stride * height)

        reference = self.folder.path("reference.ppm")
        subprocess.run(["djpeg", "-pnm", "-outfile", str(reference),
                        str(harness.CROSS_DIR / "pictures" / "start.jpg")], check=True)
        expected = picture_files.read_ppm(reference)
        for x, y in ((0, 0), (640, 300), (870, 635), (100, 1000), (1279, 1023)):
            at = 54 + (height - 1 - y) * stride + x * 3  # rows bottom-up, B G R
            seen = (data[at + 2], data[at + 1], data[at])
            self.assertTrue(all(abs(s - e) <= 6 for s, e in zip(seen, expected(x, y))),
                            f"({x}, {y}): {seen} where {expected(x, y)} belongs")

    def test_start_writes_start_bmp_and_sets_it_stretched(self):
        self.folder.write("wallpaper.ini", ini_text({"WALLPAPER": {"WallpaperType": "0"}}))
        self.app.start()
        start_bmp = self.folder.windows_path("start.bmp")
        wallpaper = harness.wait_until(
            lambda: (lambda w: w.path == start_bmp and w)(self.driver.wallpaper()),
            what="start.bmp as the wallpaper")
        self.assertEqual((wallpaper.style, wallpaper.tile), ("2", "0"))
        self.assert_start_bmp()

    def test_exit_writes_and_sets_it_when_the_exit_switch_is_on(self):
        self.folder.write("wallpaper.ini", ini_text({"WALLPAPER": {"OnStart": "0"}}))
        self.app.start()
        self.assertFalse(self.folder.path("start.bmp").exists())
        self.app.exit("yes")
        self.assertEqual(self.app.program.wait_exit(30), 0)
        self.assertEqual(self.driver.wallpaper().path, self.folder.windows_path("start.bmp"))
        self.assert_start_bmp()


if __name__ == "__main__":
    unittest.main()
