"""The options dialog and the global hot keys under Wine: stored combinations registered for the
main window and answering real key presses, a combination another process holds at start-up,
Apply twice, a cleared row released, the log-on value written and deleted, the settings file
written. Wine has no "Progman" window, so hiding the desktop icons shows nothing here."""

import subprocess
import time
import unittest

import harness
from build_paths import WINE
from wallpaper_app import CONFIRM_EXIT, WallpaperTest, xdotool, ini_text

REFUSED = "Error 0x00000002! Refer to developer!"
RUN_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run"
RUN_NAME = "Varnok Wallpaper 2008"
MOD_ALT, MOD_CONTROL, MOD_SHIFT = 1, 2, 4
CTRL_ALT = MOD_CONTROL | MOD_ALT
HKM_SETHOTKEY = 0x0401
BM_GETCHECK = 0x00F0
VK_OEM_2, VK_DIVIDE = 0xBF, 0x6F
QUIET = {"GENERAL": {"Splash": "0"}, "WALLPAPER": {"OnStart": "0", "OnExit": "0"}}


def setUpModule():
    harness.start_wine()


def tearDownModule():
    harness.stop_wine()


def hot_key_state(modifiers, key):
    """"free" or "taken", as another process finds the combination."""
    return harness.Driver().run("hot-key", str(modifiers), str(key))[0]


def run_value():
    """The log-on value's data, or None when there is none."""
    result = subprocess.run([WINE, "reg", "query", RUN_KEY, "/v", RUN_NAME],
                            stdin=subprocess.DEVNULL, capture_output=True, timeout=60)
    for line in result.stdout.decode("latin-1").splitlines():
        if RUN_NAME in line and "REG_SZ" in line:
            return line.split("REG_SZ", 1)[1].strip()
    return None


def delete_run_value():
    subprocess.run([WINE, "reg", "delete", RUN_KEY, "/v", RUN_NAME, "/f"],
                   stdin=subprocess.DEVNULL, capture_output=True, timeout=60)


class Options(WallpaperTest):
    def start_with(self, hot_keys, shown=True):
        self.folder.write("wallpaper.ini", ini_text({**QUIET, "HOTKEYS": hot_keys}))
        return self.app.start(shown=shown)

    def open_dialog(self):
        self.app.command("pm_settings")
        dialog = self.driver.wait_window(prefix="", cls="TSettingsForm")
        harness.wait_until(lambda: self.driver.visible(dialog), what="the options dialog")
        return dialog

    def press(self, keys):
        xdotool("key", keys)

    def wait_shown(self, shown):
        harness.wait_until(lambda: self.driver.visible(self.app.window) == shown,
                           what=f"the main window {'shown' if shown else 'hidden'}")

    def test_stored_combinations_are_registered_and_answer_real_key_presses(self):
        self.start_with({"Hotkey2": "Ctrl+Alt+M", "Hotkey3": "Ctrl+Alt+R"})
        self.assertEqual(hot_key_state(CTRL_ALT, ord("M")), "taken")
        self.assertEqual(hot_key_state(CTRL_ALT, ord("R")), "taken")
        self.assertEqual(hot_key_state(CTRL_ALT, ord("Q")), "free")
        self.press("ctrl+alt+m")
        self.wait_shown(False)
        self.press("ctrl+alt+r")
        self.wait_shown(True)

    def test_the_exit_key_while_the_dialog_is_open_ends_the_program(self):
        self.start_with({"Hotkey4": "Ctrl+Alt+X"})
        self.open_dialog()
        self.press("ctrl+alt+x")
        self.driver.answer("yes", expect_text=CONFIRM_EXIT)
        self.assertEqual(self.app.program.wait_exit(15), 0)
        self.assertEqual(hot_key_state(CTRL_ALT, ord("X")), "free")

    def test_a_combination_held_elsewhere_at_start_up_is_said_once_and_the_others_work(self):
        holder = harness.start(harness.DRIVER, args=["hot-key", str(CTRL_ALT), str(ord("W")),
                                                     "--hold"])
        self.addCleanup(holder.stop)
        harness.wait_until(lambda: holder.output().strip(), timeout_s=30,
                           what="the holder to take Ctrl+Alt+W")
        self.assertEqual(holder.output().strip(), b"held")
        self.start_with({"Hotkey0": "Ctrl+Alt+W", "Hotkey2": "Ctrl+Alt+M"}, shown=False)
        box = self.driver.answer("ok", expect_text=REFUSED)
        self.assertEqual(box.caption, RUN_NAME)
        self.assertEqual(box.icon, "error")
        self.driver.no_message_box(for_ms=1500)
        self.wait_shown(True)
        self.assertIsNone(self.app.program.process.poll(), "the program runs on")
        self.press("ctrl+alt+m")
        self.wait_shown(False)

    def test_apply_twice_succeeds_and_a_cleared_row_is_released(self):
        self.start_with({"Hotkey0": "Ctrl+Alt+W", "Hotkey6": "Shift+Ctrl+F12"})
        dialog = self.open_dialog()
        apply = self.driver.find_child(dialog, cls="Button", text="Применить")
        self.driver.click(apply)
        self.driver.click(apply)
        self.driver.no_message_box(for_ms=1500)
        self.assertEqual(hot_key_state(CTRL_ALT, ord("W")), "taken")
        self.assertEqual(hot_key_state(MOD_SHIFT | MOD_CONTROL, 0x7B), "taken")

        editors = [c.handle for c in self.driver.children(dialog) if c.cls == "msctls_hotkey32"]
        self.driver.send(editors[6], HKM_SETHOTKEY, 0, 0)
        self.driver.click(apply)
        harness.wait_until(lambda: hot_key_state(MOD_SHIFT | MOD_CONTROL, 0x7B) == "free",
                           what="the cleared row's combination to be released")
        self.assertEqual(hot_key_state(CTRL_ALT, ord("W")), "taken")
        # The settings file is written after the hot keys are registered.
        hot_keys = harness.wait_until(
            lambda: (keys := (self.app.ini() or {}).get("HOTKEYS", {})).get("Hotkey6") == "" and keys,
            what="the hot keys written")
        self.assertEqual(hot_keys["Hotkey0"], "Ctrl+Alt+W")
        self.assertEqual(hot_keys["Hotkey6"], "")

    def test_keys_named_by_the_keyboard_layout_are_written_and_read_back_as_themselves(self):
        self.start_with({})
        dialog = self.open_dialog()
        editors = [c.handle for c in self.driver.children(dialog) if c.cls == "msctls_hotkey32"]
        hotkeyf_control_alt = 0x06
        for editor, key in ((editors[0], VK_OEM_2), (editors[2], VK_DIVIDE)):
            self.driver.send(editor, HKM_SETHOTKEY, (hotkeyf_control_alt << 8) | key, 0)
        self.driver.click(self.driver.find_child(dialog, cls="Button", text="Применить"))
        harness.wait_until(lambda: self.app.ini().get("HOTKEYS", {}).get("Hotkey2"),
                           what="the hot keys written")
        texts = self.app.ini()["HOTKEYS"]
        self.assertNotEqual(texts["Hotkey0"], texts["Hotkey2"], "two keys, two names")
        self.driver.click(self.driver.find_child(dialog, cls="Button", text="OK"))
        self.app.exit()
        self.app.program.wait_exit(15)

        self.app.start()
        self.assertEqual(hot_key_state(CTRL_ALT, VK_OEM_2), "taken")
        self.assertEqual(hot_key_state(CTRL_ALT, VK_DIVIDE), "taken")

    def test_esc_closes_the_dialog_without_writing(self):
        self.start_with({})
        dialog = self.open_dialog()
        self.press("Escape")
        harness.wait_until(lambda: not self.driver.visible(dialog), what="Esc to close the dialog")
        self.assertNotIn("StartWithWin", self.app.ini()["GENERAL"])
        self.app.command("pm_settings")
        harness.wait_until(lambda: self.driver.visible(dialog), what="the dialog again")

    def test_the_log_on_value_appears_and_goes_and_the_settings_are_written(self):
        delete_run_value()
        self.addCleanup(delete_run_value)
        self.start_with({})
        dialog = self.open_dialog()
        autorun = self.driver.find_child(dialog, cls="Button",
                                         text="Запускаться при старте Windows")
        self.driver.click(autorun)
        harness.wait_until(lambda: self.driver.send(autorun, BM_GETCHECK, 0, 0) == 1,
                           what="the box ticked")
        self.driver.click(self.driver.find_child(dialog, cls="Button", text="OK"))
        harness.wait_until(lambda: not self.driver.visible(dialog), what="OK to close the dialog")
        quoted = '"' + self.folder.windows_path("wallpaper.exe") + '"'
        harness.wait_until(lambda: run_value() == quoted, what="the quoted log-on value")
        settings = self.app.ini()
        self.assertEqual(settings["GENERAL"]["StartWithWin"], "1")
        self.assertEqual(settings["WALLPAPER"]["WallpaperType"], "2")
        self.assertEqual(settings["CALENDAR"]["Color1"], "clGradientActiveCaption")
        self.assertEqual(settings["HOTKEYS"]["Hotkey0"], "")

        dialog = self.open_dialog()
        self.driver.click(autorun)
        self.driver.click(self.driver.find_child(dialog, cls="Button", text="Применить"))
        harness.wait_until(lambda: run_value() is None, what="the log-on value to go")
        harness.wait_until(
            lambda: (self.app.ini() or {}).get("GENERAL", {}).get("StartWithWin") == "0",
            what="the settings written again")


if __name__ == "__main__":
    unittest.main()
