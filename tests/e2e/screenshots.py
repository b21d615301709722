"""The README's screenshots: the main window with a list of pictures and a preview, and the
about window, cut from the virtual desktop. Usage: screenshots.py PICTURE.jpg OUTPUT_FOLDER"""

import subprocess
import sys
import time
from pathlib import Path

import harness
from wallpaper_app import Wallpaper, cp1251, ini_text

# More than the list shows, so its scroll bar is in the picture too.
NAMES = ["Закат над холмами.jpg", "Вечер.jpg", "Сумерки в горах.jpg", "Холмы.jpg", "Dusk.jpg",
         "Долина.jpg", "Туман.jpg", "Перевал.jpg", "Луна.jpg", "Озеро.jpg", "Рассвет.jpg",
         "Степь.jpg", "Sunset.jpg", "Поле.jpg", "Берег.jpg", "Сосны.jpg", "Облака.jpg",
         "Тишина.jpg", "Ночь.jpg", "Hills.jpg"]


def cut(driver, hwnd, output):
    left, top, right, bottom = driver.rect(hwnd)
    time.sleep(1)  # let Wine finish painting
    whole = output.with_suffix(".full.png")
    harness.screenshot(whole)
    subprocess.run(["convert", str(whole), "-crop", f"{right - left}x{bottom - top}+{left}+{top}",
                    "+repage", str(output)], check=True)
    whole.unlink()


def main():
    picture, out = Path(sys.argv[1]), Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    harness.start_wine()
    folder = harness.ProgramFolder(["wallpaper.exe"])
    try:
        paths = []
        for name in NAMES:
            folder.copy(picture, name)
            paths.append(folder.windows_path(name))
        folder.write("Пейзажи.wlt", b"".join(cp1251(p) + b"\r\n" for p in paths))
        folder.write("wallpaper.ini", ini_text({
            "GENERAL": {"szSpisok": folder.windows_path("Пейзажи.wlt"), "Splash": "0"},
            "WALLPAPER": {"OnStart": "0"}}))
        driver = harness.Driver()
        app = Wallpaper(driver, folder).start(russian=True)
        app.command("pm_about")
        about = driver.wait_window(title="О программе...", cls="TAboutForm")
        harness.wait_until(lambda: driver.visible(about), what="the about window")
        cut(driver, about, out / "about_window.png")
        driver.close(about)
        harness.wait_until(lambda: not driver.visible(about), what="the about window to close")
        driver.select(app.list_box(), 0)
        cut(driver, app.window, out / "main_window.png")
        app.stop()
    finally:
        folder.remove()
        harness.stop_wine()


if __name__ == "__main__":
    main()
