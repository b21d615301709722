"""The idle benchmark: wallpaper.exe with rotation on and a 10,000-entry list, and a bare
window with one one-second timer, each left alone for 60 s under Wine. Measures the Unix
process of each: resident memory (VmRSS) at the end and CPU time over the 60 s.

Run by scripts/bench idle, which prepares Wine: idle_bench.py <program folder> <bare_window.exe>
"""

import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from process_time import cpu_ticks, wait_settled  # noqa: E402

ENTRIES = 10_000
IDLE_S = 60


def bmp(width, height):
    """A small 24-bit bitmap file."""
    row = (width * 3 + 3) & ~3
    pixels = bytes(row * height)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    return header + info + pixels


def windows_path(path):
    return "Z:" + str(path).replace("/", "\\")


def prepare(folder, program_dir):
    """The program folder with a list of ENTRIES pictures (links to one file) and rotation on."""
    shutil.copytree(program_dir, folder / "program")
    pictures = folder / "pictures"
    pictures.mkdir()
    original = pictures / "picture.bmp"
    original.write_bytes(bmp(8, 6))
    lines = []
    for i in range(ENTRIES):
        path = pictures / f"holiday photo {i:05}.bmp"
        os.link(original, path)
        lines.append(windows_path(path))
    listed = folder / "pictures.wlt"
    listed.write_bytes(("\r\n".join(lines) + "\r\n").encode("ascii"))
    settings = f"[GENERAL]\r\nSplash=0\r\nTimer=1\r\nszSpisok={windows_path(listed)}\r\n"
    (folder / "program" / "wallpaper.ini").write_bytes(settings.encode("ascii"))
    return folder / "program" / "wallpaper.exe"


def start(exe):
    return subprocess.Popen([os.environ["WALLPAPER_WINE"], str(exe)], cwd=exe.parent,
                            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, start_new_session=True)


def cpu_ms(pid):
    """The CPU time of the process's threads in milliseconds, to the microsecond: an idle
    window uses less than a clock tick in a minute, too little for utime and stime to tell."""
    total = 0.0
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            text = (task / "sched").read_text()
        except OSError:  # a thread that has just ended
            continue
        for line in text.splitlines():
            if line.startswith("se.sum_exec_runtime"):
                total += float(line.split(":")[1])
    return total


def resident_kb(pid):
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1])
    raise RuntimeError(f"no VmRSS for process {pid}")


def main():
    program_dir, bare_exe = Path(sys.argv[1]).resolve(), Path(sys.argv[2]).resolve()
    with tempfile.TemporaryDirectory() as temp:
        folder = Path(temp)
        runs = {"wallpaper": start(prepare(folder, program_dir)), "bare-window": start(bare_exe)}
        try:
            for run in runs.values():
                wait_settled(run.pid)
            before = {name: (cpu_ticks(run.pid), cpu_ms(run.pid)) for name, run in runs.items()}
            time.sleep(IDLE_S)
            for run in runs.values():
                if run.poll() is not None:
                    raise RuntimeError(f"{run.args[1]} ended with {run.returncode}")
            ticks = {name: cpu_ticks(run.pid) - before[name][0] for name, run in runs.items()}
            cpu = {name: cpu_ms(run.pid) - before[name][1] for name, run in runs.items()}
            rss = {name: resident_kb(run.pid) for name, run in runs.items()}
        finally:
            for run in runs.values():
                if run.poll() is None:
                    os.killpg(run.pid, signal.SIGKILL)
                run.wait()
    for name in runs:
        print(f"{name:12} resident {rss[name] / 1024:7.1f} MB   cpu over {IDLE_S} s "
              f"{cpu[name]:8.1f} ms ({ticks[name]} clock ticks)")
    extra_mb = (rss["wallpaper"] - rss["bare-window"]) / 1024
    ratio = cpu["wallpaper"] / cpu["bare-window"]
    print(f"idle-extra-mb={extra_mb:.1f} idle-cpu/bare-window={ratio:.2f}")


if __name__ == "__main__":
    main()
