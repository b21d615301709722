"""The program's update checks under Wine: the real quellor.dll beside the real program, asking
a local server that stands in for the maker's as the system's web proxy. The program's own
address stays the maker's."""

import os
import sys
import tempfile
import unittest
from pathlib import Path

import harness
from wallpaper_app import COMMANDS, WallpaperTest

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "quellor" / "wine"))
from local_servers import VersionFileServer  # noqa: E402

VERSION_FILE = "http://www.example.com/download/update.ver"
UP_TO_DATE = "У вас самая последняя версия программы."
NEWER = "Доступна новая версия Varnok Wallpaper 2008 (Build 281). Открыть страничку программы?"
WM_TIMER = 0x0113


def timer_id(name):
    """The id the program's window layer gives a timer: FNV-1a of its name."""
    value = 2166136261
    for byte in name.encode():
        value = ((value ^ byte) * 16777619) & 0xFFFFFFFF
    return value or 1


def setUpModule():
    harness.start_wine()


def tearDownModule():
    harness.stop_wine()


class UpdateSchedule(WallpaperTest):
    def setUp(self):
        super().setUp()
        self.server = VersionFileServer()
        self.server.body = b"WallpaperBuild 280\r\n"
        self.server.__enter__()
        self.addCleanup(self.server.__exit__)
        # WinINet's preconfigured access takes the proxy from the environment when the
        # registry names none.
        os.environ["http_proxy"] = self.server.proxy()
        self.addCleanup(os.environ.pop, "http_proxy")

    def with_library(self):
        self.folder.copy(harness.PROGRAM_DIR / "Plug-Ins", "Plug-Ins")

    def asked(self):
        # Wine names the default port in the address it hands a proxy.
        return [path.replace("www.example.com:80/", "www.example.com/")
                for path, _ in self.server.requests]

    def test_without_the_library_nothing_is_asked(self):
        self.app.start()
        self.driver.no_message_box(2000)
        self.app.command("pm_update")
        self.driver.no_message_box(1000)
        self.assertEqual(self.asked(), [])

    def test_up_to_date_is_silent_at_start_and_said_from_the_menu(self):
        self.with_library()
        self.app.start()
        self.driver.no_message_box(1500)
        self.assertEqual(self.asked(), [VERSION_FILE])
        self.app.command("pm_update")
        self.driver.answer("ok", expect_text=UP_TO_DATE)
        self.assertEqual(self.asked(), [VERSION_FILE] * 2)

    def test_newer_build_is_asked_before_the_window_shows_and_again_each_day(self):
        self.with_library()
        self.server.body = b"WallpaperBuild 281\r\n"
        self.app.start(shown=False)
        box = self.driver.message_box()
        self.assertEqual(box.text, NEWER)
        self.assertFalse(self.driver.visible(self.app.window), "start-up waits for the answer")
        self.driver.answer("no")
        harness.wait_until(lambda: self.driver.visible(self.app.window), what="the main window")
        self.driver.post(self.app.window, WM_TIMER, timer_id("Tmr_Update"))
        self.driver.answer("no", expect_text=NEWER)
        self.assertEqual(self.asked(), [VERSION_FILE] * 2)

    def test_the_library_is_found_from_another_current_folder(self):
        self.with_library()
        with tempfile.TemporaryDirectory() as elsewhere:
            self.app.start(cwd=elsewhere)
            self.driver.no_message_box(1500)
        self.assertEqual(self.asked(), [VERSION_FILE])


if __name__ == "__main__":
    unittest.main(verbosity=2)
