"""The desktop calendar's cost at rest: wallpaper.exe left alone for 60 s under Wine with the
calendar shown, then for 60 s with it hidden, both minimised to the notification area. Measures
the CPU time of the program's Unix process over each 60 s.

Run by scripts/bench calendar, which prepares Wine: calendar_cpu_bench.py <program folder>
Prints "calendar-cpu/hidden=R".
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from process_time import cpu_ticks, wait_settled  # noqa: E402

RUN_S = 60
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_over_a_run(program_dir, shown):
    with tempfile.TemporaryDirectory() as temp:
        folder = Path(temp) / "program"
        shutil.copytree(program_dir, folder)
        (folder / "wallpaper.ini").write_bytes(
            b"[GENERAL]\r\nSplash=0\r\nMinimize=1\r\n[WALLPAPER]\r\nOnStart=0\r\nOnExit=0\r\n"
            b"[CALENDAR]\r\nCalendar=" + (b"1" if shown else b"0") + b"\r\n")
        run = subprocess.Popen([os.environ["WALLPAPER_WINE"], str(folder / "wallpaper.exe")],
                               cwd=folder, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, start_new_session=True)
        try:
            wait_settled(run.pid)
            before = cpu_ticks(run.pid)
            time.sleep(RUN_S)
            if run.poll() is not None:
                raise RuntimeError(f"wallpaper.exe ended with {run.returncode}")
            return cpu_ticks(run.pid) - before
        finally:
            if run.poll() is None:
                os.killpg(run.pid, signal.SIGKILL)
            run.wait()


def main():
    program_dir = Path(sys.argv[1]).resolve()
    shown = cpu_over_a_run(program_dir, True)
    hidden = cpu_over_a_run(program_dir, False)
    for name, ticks in (("shown", shown), ("hidden", hidden)):
        print(f"calendar {name:6} cpu over {RUN_S} s {ticks / TICKS:6.2f} s")
    print(f"calendar-cpu/hidden={shown / max(hidden, 1):.2f}")


if __name__ == "__main__":
    main()
