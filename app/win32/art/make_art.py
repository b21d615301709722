#!/usr/bin/env python3
"""Draws the main window's pictures and writes them as JPEGs by cjpeg: the logo (78 x 76), the
glossy header and footer band (12 x 34) and the about window's artwork (600 x 400), a dusk sky
over hills with the sun clear of the texts. Usage: make_art.py CJPEG OUTPUT_FOLDER"""
import math
import subprocess
import sys
from pathlib import Path


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def dusk(width, height, sun, sun_radius):
    """Rows of RGB pixels: sky from deep blue to orange, a sun with a soft glow, three hills."""
    sun_x, sun_y = sun[0] * width, sun[1] * height
    hills = [(0.72, 0.05, 1.3, 0.4, (70, 60, 110)), (0.80, 0.06, 0.9, 2.0, (44, 48, 86)),
             (0.90, 0.05, 0.6, 4.1, (26, 28, 50))]
    pixels = bytearray()
    for y in range(height):
        v = y / height
        sky = mix((28, 40, 100), (100, 84, 160), v / 0.45) if v < 0.45 else \
            mix((100, 84, 160), (240, 160, 110), (v - 0.45) / 0.35)
        for x in range(width):
            u = x / width
            distance = math.hypot(x - sun_x, y - sun_y)
            colour = (255, 228, 160) if distance < sun_radius else \
                mix(sky, (255, 236, 190), math.exp(-((distance - sun_radius) / (sun_radius * 1.5)) ** 2) * 0.45)
            for base, amplitude, period, phase, hill in hills:
                if v >= base + amplitude * math.sin(u * 2 * math.pi / period + phase):
                    colour = hill
            pixels += bytes(int(c) for c in colour)
    return pixels


def band(width, height):
    """Light grey at the top to near black at the bottom, with a bright gloss line."""
    pixels = bytearray()
    for y in range(height):
        shade = 215 - 205 * y / (height - 1)
        if y == 1:
            shade = 240
        pixels += bytes((int(shade), int(shade), min(255, int(shade) + 4))) * width
    return pixels


def write_jpeg(cjpeg, path, width, height, pixels):
    ppm = b"P6\n%d %d\n255\n" % (width, height) + bytes(pixels)
    subprocess.run([cjpeg, "-quality", "92", "-outfile", str(path)], input=ppm, check=True)


def main():
    cjpeg, out = sys.argv[1], Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    write_jpeg(cjpeg, out / "logo.jpg", 78, 76, dusk(78, 76, (0.6, 0.6), 11))
    write_jpeg(cjpeg, out / "band.jpg", 12, 34, band(12, 34))
    write_jpeg(cjpeg, out / "about.jpg", 600, 400, dusk(600, 400, (0.85, 0.45), 42))


if __name__ == "__main__":
    main()
