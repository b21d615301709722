"""CPU time of a running Unix process (a Wine program's), read from /proc, for the benchmarks
that leave the program alone under Wine."""

import time
from pathlib import Path


def cpu_ticks(pid):
    """utime + stime of the whole process, in clock ticks."""
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def wait_settled(pid, limit_s=90):
    """Waits until start-up is over: the CPU time stops growing for two seconds."""
    deadline = time.monotonic() + limit_s
    last, still_since = cpu_ticks(pid), time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.5)
        now = cpu_ticks(pid)
        if now > last + 1:
            last, still_since = now, time.monotonic()
        elif time.monotonic() - still_since >= 2:
            return
    raise RuntimeError(f"process {pid} did not settle within {limit_s} s")
