#!/usr/bin/env python3
"""Draws the battle overlay's round marks: a hollow diamond for a round still to play, a gold one for a round won
and a crossed one for a round lost. Drawn with the input icons' supersampled shapes and in the interface kit's
colours (tools/ui/kit.py).

    art/ui/make_hud_icons.py            writes assets/ui/hud/*.png
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tools", "ui"))
import kit  # noqa: E402
from make_input_icons import png, render  # noqa: E402

SIZE = 64
ROOT = os.path.join(HERE, "..", "..", "assets", "ui", "hud")


def diamond(x, y):
    return abs(x) + abs(y)


def round_open(x, y):
    d = diamond(x, y)
    if 0.72 <= d <= 0.92:
        return kit.MUTED[:3] + [0.9]
    if d < 0.72:
        return kit.NIGHT[:3] + [0.55]
    return None


def round_won(x, y):
    if diamond(x, y) > 0.92:
        return None
    lift = 0.18 * max(0.0, y)  # lighter towards the top
    return [min(1.0, c + lift) for c in kit.GOLD[:3]] + [1.0]


def round_lost(x, y):
    d = diamond(x, y)
    if d > 0.92:
        return None
    if d <= 0.62 and (abs(x - y) < 0.13 or abs(x + y) < 0.13):  # a thin cross over a dark mark
        return kit.DANGER[:3] + [1.0]
    if d >= 0.76:
        return kit.DANGER[:3] + [0.85]
    return kit.RAISED[:3] + [0.95]


def main():
    os.makedirs(ROOT, exist_ok=True)
    for name, shade in (("round_open", round_open), ("round_won", round_won), ("round_lost", round_lost)):
        png(os.path.join(ROOT, name + ".png"), render(shade, SIZE), SIZE)


if __name__ == "__main__":
    main()
