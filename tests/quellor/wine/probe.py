"""Runs one update check under Wine through the test program quellor-probe.exe."""

import collections
import os
import pathlib
import subprocess
import tempfile
import time

Box = collections.namedtuple("Box", "caption icon buttons text")
# returned_ms: of the first call; later_returned_ms: of the calls after it, in order.
Run = collections.namedtuple("Run", "boxes returned_ms later_returned_ms released_ms opened")

PROGRAM_DIR = pathlib.Path(os.environ["WALLPAPER_PROGRAM_DIR"])
CROSS_DIR = pathlib.Path(os.environ["WALLPAPER_CROSS_DIR"])
LIBRARY = PROGRAM_DIR / "Plug-Ins" / "quellor.dll"
PROBE = CROSS_DIR / "tests" / "quellor" / "probe" / "quellor-probe.exe"
# The loader of the architecture under test, by its path (see tests/e2e/under-wine).
WINE = os.environ["WALLPAPER_WINE"]

# How long a browser may take to start after the check asked for one; the wait ends as soon as
# it has, so a generous bound costs nothing (10 s once proved too short in a CI run). A page may
# only be opened after Yes, so other answers wait the short time only, to catch a page opened by
# mistake.
BROWSER_START_SECONDS = 30.0
UNASKED_BROWSER_SECONDS = 1.0


def windows_path(path):
    return "Z:" + str(path.resolve()).replace("/", "\\")


def wine(*args, timeout=60, output=subprocess.DEVNULL):
    # Never hand Wine a pipe: a wineserver that it starts would keep the pipe open.
    return subprocess.run([WINE, *args], stdin=subprocess.DEVNULL, stdout=output,
                          stderr=subprocess.DEVNULL, timeout=timeout, check=False).returncode


def read_lines(path):
    return path.read_text(encoding="utf-8").splitlines() if path.exists() else []


def wait_for_browser(opened, seconds):
    deadline = time.monotonic() + seconds
    while not opened.exists() and time.monotonic() < deadline:
        time.sleep(0.05)
    time.sleep(0.2)  # a second address would follow at once


def check_stack(lines):
    """The caller removes iUpdate's arguments (cdecl); only the 32-bit probe can tell."""
    moved = [int(line.split("\t")[1]) for line in lines if line.startswith("stack\t")]
    if os.environ.get("WINEARCH") == "win32" and (not moved or any(moved)):
        raise AssertionError(f"iUpdate moved the caller's stack pointer by {moved} bytes")


def parse(lines):
    check_stack(lines)
    boxes, returned, released_ms = [], [], None
    for line in lines:
        kind, *fields = line.split("\t")
        if kind == "box":
            caption, icon, buttons, text = fields
            boxes.append(Box(caption, icon, tuple(buttons.split(",")), text))
        elif kind == "returned":
            returned.append(int(fields[0]))
        elif kind == "released":
            released_ms = int(fields[0])
    return boxes, returned[0] if returned else None, returned[1:], released_ms


def run_check(url, selector=0, own_build="280", quiet=0, answer="ok", on_freed=None,
              grace_seconds=5, timeout=90, calls=1):
    """Calls iUpdate `calls` times in a row. `on_freed` runs once the probe has freed the library
    after the calls, while it waits for the library and its threads to be gone."""
    with tempfile.TemporaryDirectory() as work:
        output = pathlib.Path(work, "probe.out")
        opened = pathlib.Path(work, "opened")
        env = dict(os.environ, QUELLOR_OPENED=str(opened))
        args = [WINE, str(PROBE), windows_path(LIBRARY), url, str(selector), own_build,
                str(quiet), answer, str(grace_seconds), str(calls)]
        errors = pathlib.Path(work, "probe.err")
        with output.open("w") as out, errors.open("w") as err:
            probe = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                     env=env)
        try:
            deadline = time.monotonic() + timeout
            while probe.poll() is None:
                if on_freed and "freed" in read_lines(output):
                    on_freed()
                    on_freed = None
                if time.monotonic() > deadline:
                    raise AssertionError(f"the probe did not end within {timeout} s")
                time.sleep(0.05)
        finally:
            if probe.poll() is None:
                probe.kill()
                probe.wait()
        if probe.returncode != 0:
            raise AssertionError(f"the probe ended with {probe.returncode}: "
                                 f"{errors.read_text(errors='replace')}")
        wait_for_browser(opened, BROWSER_START_SECONDS if answer == "yes" else
                         UNASKED_BROWSER_SECONDS)
        return Run(*parse(read_lines(output)), tuple(read_lines(opened)))
