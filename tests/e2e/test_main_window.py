"""The main window under Wine: where the side menus open, the notification-area icon and hiding
to it, the full-path hint over the list, help, the about window, and the captions of the other
windows read right outside a Russian locale."""

import subprocess
import unittest

import harness
import picture_files
from wallpaper_app import TITLE, TRAY_ICON, WallpaperTest, cp1251, ini_text

LEFT_PANEL_WIDTH = 125
SIDE_BUTTONS = [("Список", 84), ("Файлы", 116), ("Обои", 148), ("Разное", 180)]
HELP_MISSING = "Error 0x00000001! Refer to developer!"
HINT_COLOUR = (228, 233, 240)
LONG_NAME = "a picture with a name much too long for the list box to show whole.bmp"
LB_GETTOPINDEX, LB_GETCURSEL = 0x018E, 0x0188
ROWS_SHOWN = 201 // 13
BAR_FRAME, BAR_TRACK = (150, 150, 158), (22, 22, 24)


def setUpModule():
    harness.start_wine()


def tearDownModule():
    harness.stop_wine()


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=10)


class MainWindow(WallpaperTest):
    def start_with_list(self, paths):
        self.folder.write("list.wlt", b"".join(cp1251(p) + b"\r\n" for p in paths))
        self.folder.write("wallpaper.ini", ini_text({
            "GENERAL": {"szSpisok": self.folder.windows_path("list.wlt"), "Splash": "0"},
            "WALLPAPER": {"OnStart": "0"}}))
        self.app.start()

    def open_menu(self):
        menu = self.driver.wait_window(title="", cls="#32768")
        harness.wait_until(lambda: self.driver.visible(menu), what="the menu to open")
        return menu

    def close_menu(self, menu):
        xdotool("key", "Escape")
        harness.wait_until(lambda: not self.shown(menu), what="the menu to close")

    def shown(self, hwnd):
        try:
            return self.driver.visible(hwnd)
        except AssertionError:  # gone
            return False

    def test_side_menus_open_right_of_the_left_panel_level_with_their_buttons(self):
        self.app.start()
        left, top, _, _ = self.driver.rect(self.app.window)
        for text, button_top in SIDE_BUTTONS:
            with self.subTest(text):
                self.driver.click(self.app.button(text))
                menu = self.open_menu()
                menu_left, menu_top, _, _ = self.driver.rect(menu)
                # The title bar is not counted: the outer top plus the button's lower edge.
                self.assertEqual((menu_left, menu_top),
                                 (left + LEFT_PANEL_WIDTH, top + button_top + 25))
                self.close_menu(menu)

    def test_captions_of_every_window_read_right_outside_a_russian_locale(self):
        self.app.start()
        for cls, caption in [("TSettingsForm", "Настройки"), ("TAboutForm", "О программе..."),
                             ("TPreViewForm", "Просмотр")]:
            with self.subTest(cls):
                self.driver.wait_window(title=caption, cls=cls)
        for text in ("Список", "Файлы", "Обои", "Разное", "Установить"):
            self.app.button(text)

    def taskbar_button_shown(self):
        """Whether the virtual desktop's taskbar shows a button for the main window; Wine's
        taskbar numbers each button with the handle of its window."""
        tray = self.driver.wait_window(prefix="", cls="Shell_TrayWnd")
        return any(c.visible for c in self.driver.children(tray) if c.id == self.app.window)

    def test_hiding_leaves_only_the_icon_and_its_menu_restores_the_window(self):
        self.app.start()
        harness.wait_until(self.taskbar_button_shown, what="the taskbar button")
        self.driver.close(self.app.window)
        harness.wait_until(lambda: not self.driver.visible(self.app.window),
                           what="the window to hide")
        harness.wait_until(lambda: not self.taskbar_button_shown(),
                           what="the taskbar button to go")
        xdotool("mousemove", *TRAY_ICON, "click", "3")
        menu = self.open_menu()
        self.assertFalse(self.driver.visible(self.app.window), "a right click only opens the menu")
        left, top, _, _ = self.driver.rect(menu)
        xdotool("mousemove", str(left + 20), str(top + 11), "click", "1")  # "Восстановить"
        harness.wait_until(lambda: self.driver.visible(self.app.window),
                           what="the window to come back")
        harness.wait_until(self.taskbar_button_shown, what="the taskbar button to come back")

    def test_the_icon_comes_back_when_the_shell_restarts(self):
        self.app.start()
        self.driver.run("remove-tray-icon", hex(self.app.window), "1")  # the program's icon id
        xdotool("mousemove", *TRAY_ICON, "click", "3")
        with self.assertRaises(AssertionError, msg="the icon is gone"):
            self.driver.wait_window(title="", cls="#32768", timeout_ms=1000)
        self.driver.run("taskbar-created", hex(self.app.window))
        harness.wait_until(lambda: self.try_tray_menu(), what="the icon's menu")

    def try_tray_menu(self):
        xdotool("mousemove", *TRAY_ICON, "click", "3")
        try:
            menu = self.driver.wait_window(title="", cls="#32768", timeout_ms=1000)
        except AssertionError:
            return False
        left, top, _, _ = self.driver.rect(menu)
        xdotool("mousemove", str(left + 20), str(top + 11), "click", "1")  # "Восстановить"
        return True

    def point_at_entry(self, index):
        left, top, right, _ = self.driver.rect(self.app.list_box())
        xdotool("mousemove", str(left + 20), str(top + index * 13 + 6))
        xdotool("mousemove", str(left + 22), str(top + index * 13 + 7))
        return left, top

    def hint_window(self, timeout_ms=2000):
        try:
            return self.driver.wait_window(prefix="", cls="THintWindow", timeout_ms=timeout_ms)
        except AssertionError:
            return None

    def test_a_long_path_shows_over_its_row_and_a_short_one_shows_no_hint(self):
        short = harness.linux_path("C:\\a.bmp")
        short.write_bytes(picture_files.bmp(8, 6, (90, 140, 200)))
        self.addCleanup(short.unlink)
        long_path = self.picture(LONG_NAME)
        self.start_with_list(["C:\\a.bmp", long_path])
        self.driver.no_message_box(300)

        left, top = self.point_at_entry(1)
        hint = harness.wait_until(
            lambda: (lambda h: h if h and self.driver.visible(h) else None)(self.hint_window()),
            what="the hint")
        self.assertEqual(self.driver.caption(hint), long_path)
        hint_left, hint_top, _, _ = self.driver.rect(hint)
        self.assertEqual((hint_left, hint_top), (left - 1, top + 13 - 3))
        shot = self.folder.path("hint.ppm")
        harness.screenshot(shot)
        # Inside the frame, above the text: the hint colour.
        self.assertEqual(picture_files.read_ppm(shot)(hint_left + 4, hint_top + 1), HINT_COLOUR)

        self.point_at_entry(0)
        harness.wait_until(lambda: not self.driver.visible(hint), what="the hint to go")
        self.driver.no_message_box(1000)  # longer than the hint's pause
        self.assertFalse(self.driver.visible(hint), "the short path fits the list")

    def test_a_long_list_scrolls_by_its_own_dark_bar_and_a_short_one_has_none(self):
        count = 40
        self.start_with_list([self.picture(f"picture {n:02}.bmp") for n in range(count)])
        list_box = self.app.list_box()
        harness.wait_until(lambda: len(self.app.list_items().items) == count, what="the list")
        left, top, right, bottom = self.driver.rect(list_box)
        bar_x = right - 8

        def top_row():
            return self.driver.send(list_box, LB_GETTOPINDEX)

        def screen():
            shot = self.folder.path("bar.ppm")
            harness.screenshot(shot)
            return picture_files.read_ppm(shot)

        def thumb_shown_at(thumb_top, thumb_bottom):
            pixel = screen()
            return (pixel(bar_x, thumb_top), pixel(bar_x, thumb_bottom)) == (BAR_FRAME, BAR_FRAME)

        # The thumb follows the list as a selection scrolls it: down on the lower arrow, then
        # just below the upper one with the dark track above the lower arrow.
        self.driver.select(list_box, count - 1)
        harness.wait_until(lambda: thumb_shown_at(bottom - 17, bottom - 17),
                           what="the thumb at the bottom")
        self.driver.select(list_box, 0)
        harness.wait_until(lambda: thumb_shown_at(top + 16, top + 16), what="the thumb at the top")
        self.assertEqual(screen()(bar_x, bottom - 20), BAR_TRACK)

        xdotool("mousemove", str(bar_x), str(bottom - 8), "click", "1")
        harness.wait_until(lambda: top_row() == 1, what="a row down by the lower arrow")
        self.assertEqual(self.driver.send(list_box, LB_GETCURSEL), 0,
                         "a press on the bar selects no entry")
        xdotool("mousemove", str(bar_x), str(bottom - 20), "click", "1")
        harness.wait_until(lambda: top_row() == 1 + ROWS_SHOWN, what="a view down by the track")

        xdotool("mousemove", str(left + 20), str(top + 50), "click", "--repeat", "10", "4")
        harness.wait_until(lambda: top_row() == 0, what="the wheel back to the top")
        harness.wait_until(lambda: thumb_shown_at(top + 16, top + 16),
                           what="the thumb to follow the wheel")

        xdotool("mousemove", str(bar_x), str(top + 30), "mousedown", "1")
        xdotool("mousemove", str(bar_x), str(bottom + 60))
        xdotool("mouseup", "1")
        harness.wait_until(lambda: top_row() == count - ROWS_SHOWN, what="the thumb dragged down")
        harness.wait_until(lambda: thumb_shown_at(bottom - 17, bottom - 17),
                           what="the thumb down on the lower arrow")

        self.start_with_list([self.picture("a.bmp"), self.picture("b.bmp")])
        harness.wait_until(lambda: len(self.app.list_items().items) == 2, what="the short list")
        _, _, right, bottom = self.driver.rect(self.app.list_box())
        self.assertEqual(screen()(right - 8, bottom - 8), HINT_COLOUR, "the list's colour, no bar")

    def test_help_opens_the_file_beside_the_program_or_says_it_is_missing(self):
        self.app.start(russian=True)  # the help viewer reads the file's title in code page 1251
        self.app.command("pm_contents")
        box = self.driver.answer("ok", expect_text=HELP_MISSING)
        self.assertEqual((box.caption, len(box.buttons), box.icon), (TITLE, 1, "error"))

        self.folder.copy(harness.PROGRAM_DIR / "help_russian.chm")
        self.app.command("pm_contents")
        viewer = self.driver.wait_window(title="Varnok Wallpaper 2008 - Справка", cls="HH Parent",
                                         timeout_ms=20000)
        self.addCleanup(self.driver.close, viewer)
        self.driver.no_message_box(500)

    def test_about_window_shows_the_build_the_makers_and_their_links(self):
        self.app.start()
        self.app.command("pm_about")
        about = self.driver.wait_window(title="О программе...", cls="TAboutForm")
        harness.wait_until(lambda: self.driver.visible(about), what="the about window")
        texts = [c.text for c in self.driver.children(about) if c.cls == "Static"]
        self.assertEqual(texts, [
            "Build 280", "Программирование: команда Varnok", "E-mail: programmer@example.com",
            "ICQ: 100000001", "Дизайн: студия Varnok", "E-mail: designer@example.com",
            "ICQ: 100000002", "Site: www.example.com"])
        left, top, right, bottom = self.driver.rect(about)
        self.assertGreaterEqual((right - left, bottom - top), (599, 398))
        self.assertFalse(self.driver.enabled(self.app.window), "the about window is modal")
        self.driver.close(about)
        harness.wait_until(lambda: not self.driver.visible(about), what="the about window to close")
        harness.wait_until(lambda: self.driver.enabled(self.app.window),
                           what="the main window to take input again")


if __name__ == "__main__":
    unittest.main()
