#!/usr/bin/env python3
"""Draws the input icons of the move shop and the tutorial: four directions (and the two diagonals that moves
use) on a dark key cap, and the six attack buttons as coloured discs with one to six pips. Pure Python (zlib and
struct), so it needs no picture library; shapes are supersampled 4x for smooth edges.

    art/ui/make_input_icons.py            writes assets/ui/icons/*.png
"""
import math
import os
import struct
import zlib

SIZE = 96
SS = 4  # supersampling
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "ui", "icons")

CAP = (0.176, 0.188, 0.259)
EDGE = (0.30, 0.32, 0.42)
INK = (0.949, 0.953, 0.976)
# One colour per attack button, in the order of the touch pad's buttons.
BUTTONS = [(0.976, 0.498, 0.157), (0.878, 0.247, 0.247), (0.278, 0.714, 0.780),
           (1.0, 0.80, 0.30), (0.55, 0.78, 0.35), (0.70, 0.50, 0.90)]


def png(path, pixels, size=SIZE):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def render(shade, size=SIZE):
    """shade(x, y) -> (r, g, b, a) or None, at unit coordinates -1..1 (y up)."""
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    x = ((px + (sx + 0.5) / SS) / size) * 2 - 1
                    y = 1 - ((py + (sy + 0.5) / SS) / size) * 2
                    c = shade(x, y)
                    if c:
                        a = c[3]
                        for i in range(3):
                            acc[i] += c[i] * a
                        acc[3] += a
            n = SS * SS
            a = acc[3] / n
            rgb = [acc[i] / acc[3] if acc[3] else 0 for i in range(3)]
            row += [round(min(1, v) * 255) for v in rgb] + [round(a * 255)]
        rows.append(row)
    return rows


def rounded_square(x, y, half=0.9, radius=0.28):
    dx, dy = max(abs(x) - (half - radius), 0), max(abs(y) - (half - radius), 0)
    return math.hypot(dx, dy) <= radius


def arrow(angle):
    c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    def inside(x, y):
        # Rotate the point into the arrow's frame, which points along +x.
        u, v = x * c + y * s, -x * s + y * c
        head = u >= 0.05 and u <= 0.62 and abs(v) <= (0.62 - u) * 0.95
        shaft = -0.55 <= u <= 0.1 and abs(v) <= 0.15
        return head or shaft
    def shade(x, y):
        if not rounded_square(x, y):
            return None
        if not rounded_square(x, y, 0.82, 0.22):
            return EDGE + (1,)
        return (INK + (1,)) if inside(x, y) else (CAP + (1,))
    return shade


def button(index):
    color = BUTTONS[index]
    pips = index + 1
    spots = [(0.32 * math.cos(2 * math.pi * k / pips + math.pi / 2), 0.32 * math.sin(2 * math.pi * k / pips + math.pi / 2))
             for k in range(pips)] if pips > 1 else [(0, 0)]
    def shade(x, y):
        r = math.hypot(x, y)
        if r > 0.92:
            return None
        if r > 0.84:
            return tuple(v * 0.6 for v in color) + (1,)
        if any(math.hypot(x - px, y - py) <= 0.13 for px, py in spots):
            return INK + (1,)
        light = 1.1 - 0.25 * (1 - y) / 2
        return tuple(min(1, v * light) for v in color) + (1,)
    return shade


def main():
    os.makedirs(ROOT, exist_ok=True)
    for name, angle in [("right", 0), ("up", 90), ("left", 180), ("down", 270), ("down_right", 315),
                        ("down_left", 225)]:
        png(os.path.join(ROOT, "arrow_%s.png" % name), render(arrow(angle)))
    for i in range(6):
        png(os.path.join(ROOT, "button%d.png" % (i + 1)), render(button(i)))


if __name__ == "__main__":
    main()
