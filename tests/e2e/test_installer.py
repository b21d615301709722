"""The installer of the architecture under test (dist/, made by scripts/package), silent: the
files, the Start-menu shortcut and the uninstall entry land and the program starts from there;
the silent uninstaller ends the running program and removes all of it but the user's files."""

import os
import shutil
import subprocess
import unittest
import uuid
from pathlib import Path

import harness
from build_paths import WINE
from harness import PROGRAM_DIR, Driver, ProgramFolder

ROOT = Path(__file__).resolve().parents[2]
VERSION = (ROOT / "VERSION").read_text().split()[0]
ARCH = PROGRAM_DIR.name
INSTALLER = ROOT / "dist" / f"wallpaper-{VERSION}-{ARCH}-setup.exe"
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VarnokWallpaper"
RUN_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run"
RUN_VALUE = "Varnok Wallpaper 2008"
PROGRAM_FILES = ["wallpaper.exe", "help_russian.chm", "Plug-Ins/quellor.dll", "uninstall.exe"]


def setUpModule():
    if not INSTALLER.is_file():
        raise unittest.SkipTest(f"no {INSTALLER.name} in dist/: scripts/package makes it")
    harness.start_wine()


def tearDownModule():
    harness.stop_wine()


def reg(*args):
    """reg.exe of the prefix: (exit code, output)."""
    done = subprocess.run([WINE, "reg", *args], stdin=subprocess.DEVNULL, capture_output=True,
                          timeout=60, check=False)
    return done.returncode, done.stdout.decode("utf-8", "replace")


def reg_value(key, name):
    """The value's data as reg query prints it, None when the value is absent."""
    code, out = reg("query", key, "/v", name)
    if code != 0:
        return None
    # "    <name>    <type>    <data>"; the name may hold spaces.
    for line in out.splitlines():
        line = line.strip()
        if line.startswith(name + " "):
            _type, _, data = line[len(name):].strip().partition(" ")
            return data.strip()
    return None


def start_menu_folder():
    users = Path(os.environ["WINEPREFIX"]) / "drive_c" / "users"
    return next(users.glob("*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"))


class InstallerTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(os.environ["WINEPREFIX"]) / "drive_c" / f"install-{uuid.uuid4().hex}"
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)
        self.win_folder = harness.windows_path(self.folder)

    def install(self):
        # /D= comes last and unquoted, as NSIS reads it.
        setup = harness.start(INSTALLER, args=("/S", f"/D={self.win_folder}"))
        self.addCleanup(setup.stop)
        self.assertEqual(setup.wait_exit(120), 0, setup.output())

    def uninstall(self):
        uninstall = harness.start(self.folder / "uninstall.exe", args=("/S",))
        self.addCleanup(uninstall.stop)
        # The uninstaller runs on from a copy in the temporary folder.
        harness.wait_until(lambda: not (self.folder / "uninstall.exe").exists(), 60,
                           what="the uninstaller to finish")
        harness.wait_until(lambda: reg_value(UNINSTALL_KEY, "DisplayName") is None, 30,
                           what="the uninstall entry to go")

    def set_run_value(self, command):
        self.assertEqual(reg("add", RUN_KEY, "/v", RUN_VALUE, "/d", command, "/f")[0], 0)
        self.addCleanup(reg, "delete", RUN_KEY, "/v", RUN_VALUE, "/f")

    def test_silent_install_then_uninstall_keeps_the_users_files(self):
        self.install()
        for name in PROGRAM_FILES:
            self.assertTrue((self.folder / name).is_file(), name)
        shortcut = start_menu_folder() / "Varnok Wallpaper" / "Varnok Wallpaper.lnk"
        self.assertTrue(shortcut.is_file())
        self.assertEqual(reg_value(UNINSTALL_KEY, "DisplayVersion"), VERSION)
        self.assertEqual(reg_value(UNINSTALL_KEY, "InstallLocation"), self.win_folder)
        self.assertEqual(reg_value(UNINSTALL_KEY, "DisplayIcon"),
                         self.win_folder + "\\wallpaper.exe,0")
        self.assertGreater(int(reg_value(UNINSTALL_KEY, "EstimatedSize"), 16), 0)

        program = harness.start(self.folder / "wallpaper.exe")
        self.addCleanup(program.stop)
        Driver().wait_window(prefix="Varnok Wallpaper 2008", cls="TMainForm", timeout_ms=30000)
        (self.folder / "mine.wlt").write_bytes(b"C:\\pictures\\a.jpg\r\n")
        self.set_run_value(f'"{self.win_folder}\\wallpaper.exe"')

        self.uninstall()
        # The running program ended first, saving its settings, which a silent uninstall keeps.
        program.wait_exit(10)
        for name in PROGRAM_FILES:
            self.assertFalse((self.folder / name).exists(), name)
        self.assertFalse(shortcut.parent.exists())
        self.assertIsNone(reg_value(RUN_KEY, RUN_VALUE))
        self.assertEqual((self.folder / "mine.wlt").read_bytes(), b"C:\\pictures\\a.jpg\r\n")
        self.assertTrue((self.folder / "wallpaper.ini").is_file())

    def test_another_copy_keeps_running_and_keeps_its_start_with_windows_value(self):
        self.install()
        portable = ProgramFolder(["wallpaper.exe"])
        self.addCleanup(portable.remove)
        program = harness.start(portable.path("wallpaper.exe"))
        self.addCleanup(program.stop)
        Driver().wait_window(prefix="Varnok Wallpaper 2008", cls="TMainForm", timeout_ms=30000)
        other = f'"{portable.windows_path("wallpaper.exe")}"'
        self.set_run_value(other)
        self.uninstall()
        self.assertEqual(reg_value(RUN_KEY, RUN_VALUE), other)
        self.assertFalse(self.folder.exists())
        self.assertIsNone(program.process.poll())

if __name__ == "__main__":
    unittest.main(verbosity=2)  # the skip says why
