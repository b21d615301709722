"""Where the build put the Windows binaries of the architecture under test, and the Wine
loader that runs them; set by ctest and under-wine (tests/CMakeLists.txt)."""

import os
from pathlib import Path

PROGRAM_DIR = Path(os.environ.get("WALLPAPER_PROGRAM_DIR", ""))
CROSS_DIR = Path(os.environ.get("WALLPAPER_CROSS_DIR", ""))
DRIVER = CROSS_DIR / "tests" / "driver.exe"
# Called by its path: /usr/bin/wine may pick a loader of the other architecture.
WINE = os.environ.get("WALLPAPER_WINE", "")
