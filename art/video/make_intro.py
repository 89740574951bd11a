#!/usr/bin/env python3
"""Makes the intro movie assets/video/intro.ogv: a night harbour sky, a lantern line that opens across it, sparks that
rise, and the word mark fading in, with a low swell and a bell. The frames are drawn here as plain pixels; ffmpeg lays
the title over them, synthesises the sound and encodes Theora with Vorbis."""
import math
import os
import random
import shutil
import subprocess
import sys
import tempfile

WIDTH, HEIGHT, FPS, SECONDS = 480, 270, 24, 4
NIGHT = (12, 13, 20)
HORIZON = (40, 34, 52)
EMBER = (249, 127, 40)
ROOT = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(ROOT, "..", ".."))
OUT = os.path.join(REPO, "assets", "video", "intro.ogv")
FONT = os.path.join(REPO, "assets", "fonts", "BebasNeue-Bold.otf")


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def frame(index, sparks):
    t = index / (FPS * SECONDS)
    rows = []
    line_y = int(HEIGHT * 0.62)
    half = int((WIDTH / 2) * min(1.0, t * 2.2))
    lit = {}
    for s in sparks:
        age = t * SECONDS - s[2]
        if age < 0:
            continue
        x = int(s[0] + math.sin(age * 3 + s[3]) * 6)
        y = int(line_y - age * s[1])
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            glow = max(0.0, 1.0 - age / 2.5)
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    lit[(x + dx, y + dy)] = max(lit.get((x + dx, y + dy), 0), glow * (1.0 if dx == dy == 0 else 0.5))
    for y in range(HEIGHT):
        base = mix(NIGHT, HORIZON, max(0.0, 1 - abs(y - line_y) / (HEIGHT * 0.6)))
        row = bytearray()
        for x in range(WIDTH):
            c = base
            d = abs(y - line_y)
            if abs(x - WIDTH // 2) <= half and d <= 12:
                c = mix(c, EMBER, (1 - d / 12) ** 2 * (1.0 if d < 2 else 0.6))
            g = lit.get((x, y))
            if g:
                c = mix(c, EMBER, g)
            row += bytes(c)
        rows.append(bytes(row))
    return b"P6\n%d %d\n255\n" % (WIDTH, HEIGHT) + b"".join(rows)


def main():
    if not shutil.which("ffmpeg"):
        sys.exit("make_intro: ffmpeg is needed")
    random.seed(7)
    sparks = [(random.uniform(WIDTH * 0.2, WIDTH * 0.8), random.uniform(20, 60), random.uniform(0.6, 3.2),
               random.uniform(0, 6)) for _ in range(60)]
    with tempfile.TemporaryDirectory() as work:
        for i in range(FPS * SECONDS):
            with open(os.path.join(work, "f%03d.ppm" % i), "wb") as f:
                f.write(frame(i, sparks))
        os.makedirs(os.path.dirname(OUT), exist_ok=True)
        title = ("drawtext=fontfile=%s:text=VELLMOR:fontsize=72:fontcolor=0xF2F3F9:x=(w-text_w)/2:y=h*0.62-text_h-14"
                 ":alpha='clip((t-1.2)/1.0,0,1)'" % FONT)
        sound = ("aevalsrc='0.25*sin(2*PI*55*t)*min(t/1.5,1)*max(0,1-(t-3)/1)+"
                 "0.3*sin(2*PI*660*t)*exp(-3*max(t-1.2,0))*gte(t,1.2)':s=22050:d=%d" % SECONDS)
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-framerate", str(FPS), "-i",
                        os.path.join(work, "f%03d.ppm"), "-f", "lavfi", "-i", sound, "-vf", title, "-c:v",
                        "libtheora", "-q:v", "6", "-c:a", "libvorbis", "-q:a", "2", "-ac", "1", "-shortest",
                        "-fflags", "+bitexact", "-flags:v", "+bitexact", "-flags:a", "+bitexact", OUT], check=True)
    print("made", os.path.relpath(OUT, REPO), os.path.getsize(OUT), "bytes")


if __name__ == "__main__":
    main()
