#!/usr/bin/env python3
"""Draws the program icon, a framed landscape at dusk, at 16, 32 and 48 pixels and writes them
as one .ico of 32-bit images. Usage: make_icon.py OUTPUT.ico"""
import struct
import sys

SIZES = (16, 32, 48)


def pixel(x, y, size):
    """BGRA of one pixel, (0, 0) top left; the same picture at every size."""
    u, v = x / (size - 1), y / (size - 1)
    edge = max(1, size // 16)
    if x < edge or y < edge or x >= size - edge or y >= size - edge:
        return (0x9A, 0x4E, 0x1F, 255)  # dark blue frame
    hill = 0.62 + 0.10 * (1 - abs(2 * ((u * 2) % 1) - 1))
    if v > hill:
        return (0x57, 0x8B, 0x2E, 255)  # green hills
    if (u - 0.7) ** 2 + (v - 0.35) ** 2 < 0.018:
        return (0x80, 0xD8, 0xFF, 255)  # the sun
    t = v / hill
    return (int(0xEB - 90 * t), int(0xCE - 60 * t), int(0x87 + 60 * t), 255)  # sky


def image(size):
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = b"".join(bytes(c for x in range(size) for c in pixel(x, y, size))
                    for y in reversed(range(size)))
    mask_row = ((size + 31) // 32) * 4
    return header + rows + bytes(mask_row * size)


def main():
    images = [image(s) for s in SIZES]
    out = struct.pack("<HHH", 0, 1, len(SIZES))
    offset = 6 + 16 * len(SIZES)
    for size, data in zip(SIZES, images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(sys.argv[1], "wb") as f:
        f.write(out + b"".join(images))


if __name__ == "__main__":
    main()
