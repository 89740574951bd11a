"""bar_fight, the backdrop of the menus: the Brass Kettle, a roadside tavern by the railway, at night. Writes
assets/stages/bar_fight/bar_fight.glb and the passing train, assets/stages/bar_fight/train.glb.

    blender -b -P art/stages/bar_fight.py

The tavern's plank porch is the floor (y = 0 runs along it); behind it the railway crosses the whole view on an
embankment, with a small halt, telegraph poles, fields and low hills under a night sky. The track's three marks
are empty nodes named for the game's space: "TrainLeft" and "TrainRight" (the ends, 130 units either side) and
"TrainStation" (the halt), at rail height. Ambient clip (24 s): the tavern's sign swings and the chimney smokes.

The train is a locomotive and three carriages, about 58 units long. The train driver places it with the Euler
angles (0, 90, 180) going left to right and (0, -90, 180) going right to left, so the model is built for that: in
the game's space it faces +z with its roof towards -y (upside down), and those angles stand it on its wheels
heading along the track. Its origin is at rail height, in the middle of the train.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
ROOT = os.path.dirname(ART)
sys.path[:0] = [os.path.join(ART, "lib")]

import bpy  # noqa: E402
import numpy as np  # noqa: E402
from mathutils import Matrix  # noqa: E402

import scenery as sc  # noqa: E402
import textures as tx  # noqa: E402

LOOP = 24.0
TRACK_Y, RAIL_Z = -14.0, 1.2

P = {
    "plank": [(120, 82, 56), (108, 74, 52), (130, 90, 60)], "gap": (44, 30, 26),
    "sky": [(0.0, (12, 14, 38)), (0.5, (26, 32, 74)), (0.85, (60, 58, 104)), (0.93, (96, 80, 110)),
            (1.0, (30, 34, 50))],
    "star": (255, 240, 210),
    "wall": (150, 96, 58), "trim": (76, 48, 34), "roof": (52, 44, 58), "window": (255, 190, 100),
    "brass": (222, 176, 80), "stone": (98, 96, 104), "rail": (70, 70, 78), "sleeper": (70, 50, 40),
    "field": (40, 62, 44), "field2": (56, 74, 46), "hill": (30, 40, 60), "pole": (60, 46, 40),
    "smoke": (120, 116, 130), "barrel": (110, 72, 46),
    "engine": (40, 72, 60), "engine_trim": (196, 150, 60), "carriage": (120, 40, 40), "carriage_roof": (48, 46, 54),
    "wheel": (30, 30, 34), "lamp": (255, 236, 170),
}


def materials():
    m = {}
    m["porch"] = sc.material("Porch", texture=sc.image("porch", tx.planks(256, P["plank"], P["gap"], 17)))
    m["sky"] = sc.material("Sky", texture=sc.image("sky", tx.night_sky(256, 128, P["sky"], P["star"], 23)), rough=1.0)
    for name in ("wall", "trim", "roof", "brass", "stone", "rail", "sleeper", "field", "field2", "hill", "pole",
                 "smoke", "barrel", "engine", "engine_trim", "carriage", "carriage_roof", "wheel"):
        m[name] = sc.material(name, P[name])
    m["window"] = sc.material("Window", P["window"], emission=(230, 150, 60))
    m["lamp"] = sc.material("Lamp", P["lamp"], emission=(250, 220, 150))
    return m


def tavern(m):
    b = sc.Builder("Tavern", m)
    b.box((0, 8, -0.4), (180, 36, 0.8), m["porch"], uv_scale=5.0)
    # The tavern's front stands at the right, its porch posts and lit windows facing the track.
    b.box((30, 12, 5), (26, 10, 10), m["wall"])
    b.prism_roof((30, 12, 10), (28, 12, 6), m["roof"])
    for x in (21, 27, 33, 39):
        b.box((x, 6.9, 4), (2.6, 0.2, 3.0), m["window"])
        b.box((x, 6.85, 4), (3.0, 0.15, 3.4), m["trim"])
    b.box((30, 6.9, 1.6), (2.4, 0.2, 3.2), m["trim"])
    for x in (18, 24, 36, 42):
        b.box((x, 5.0, 2.5), (0.4, 0.4, 5.0), m["trim"])
    b.box((30, 5.0, 5.1), (26, 3.6, 0.3), m["roof"])
    b.box((24, 12, 12.5), (1.6, 1.6, 4), m["stone"])  # the chimney
    for x, y in ((10, 5), (11.2, 6), (-12, 4), (-30, 3)):
        b.cylinder((x, y, 0), 0.7, 1.6, m["barrel"], 12, top_radius=0.65)
    # The embankment, sleepers and rails, running far past both ends of the view.
    b.box((0, TRACK_Y, RAIL_Z / 2 - 0.4), (600, 10, RAIL_Z + 0.4), m["stone"])
    for k in range(-150, 151):
        b.box((k * 2.0, TRACK_Y, RAIL_Z - 0.05), (0.6, 4.2, 0.2), m["sleeper"])
    for dy in (-1.1, 1.1):
        b.box((0, TRACK_Y + dy, RAIL_Z + 0.15), (600, 0.2, 0.3), m["rail"])
    # The halt: a platform and a shelter with a lamp.
    b.box((-6, TRACK_Y + 6, RAIL_Z / 2), (24, 3, RAIL_Z), m["stone"])
    b.box((-6, TRACK_Y + 6.8, 3.5), (6, 1.4, 0.3), m["roof"])
    for x in (-8.5, -3.5):
        b.box((x, TRACK_Y + 7.2, 2.3), (0.3, 0.3, 2.4), m["trim"])
    b.box((-6, TRACK_Y + 6.3, 3.2), (0.5, 0.5, 0.5), m["lamp"])
    for x in range(-140, 141, 20):  # telegraph poles beyond the line
        b.box((x, TRACK_Y - 7, 5), (0.4, 0.4, 10), m["pole"])
        b.box((x, TRACK_Y - 7, 9.4), (2.4, 0.3, 0.3), m["pole"])
    # Fields and hills to the horizon.
    rng = np.random.default_rng(5)
    for k in range(12):
        b.box((float(rng.uniform(-300, 300)), -60 - k * 22, -0.5), (float(rng.uniform(80, 200)), 20, 1.0),
              m["field" if k % 2 else "field2"])
    b.box((0, -200, -1), (900, 300, 1), m["field"])
    for i in range(30):
        x0 = -440 + i * 30
        h0 = 14 + 10 * math.sin(i * 0.8) * math.sin(i * 0.3 + 1)
        h1 = 14 + 10 * math.sin((i + 1) * 0.8) * math.sin((i + 1) * 0.3 + 1)
        b.quad([(x0, -280, -1), (x0 + 30, -280, -1), (x0 + 30, -280, h1), (x0, -280, h0)], m["hill"],
               [(0, 0), (1, 0), (1, 1), (0, 1)])
    return b.make()


def moving(m):
    b = sc.Builder("Sign", m)
    b.box((0, 0, -0.9), (3.2, 0.2, 1.4), m["trim"])
    b.box((0, -0.12, -0.9), (2.6, 0.05, 0.9), m["brass"])
    sign = b.make(location=(17, 4.6, 4.6))
    sc.animate(sign, LOOP, lambda t: ((17, 4.6, 4.6), (6 * math.sin(2 * math.pi * t / 4), 0, 0)))
    for i in range(5):
        pb = sc.Builder(f"Smoke{i}", m)
        pb.sphere((0, 0, 0), (0.9, 0.9, 0.7), m["smoke"], 8, 5)
        puff = pb.make()

        def rise(t, i=i):
            u = ((t / 6.0) + i / 5) % 1.0
            return (24 + 3 * u, 12 - 1.5 * u, 14.5 + 7 * u), (0, 0, 40 * u)
        sc.animate(puff, LOOP, rise)
    # The train's marks, named for the game's space (its x runs the other way from Blender's).
    for name, x in (("TrainLeft", 130.0), ("TrainRight", -130.0), ("TrainStation", 6.0)):
        sc.empty(name, (x, TRACK_Y, RAIL_Z + 0.3))


def train(m):
    """Built upright facing -y (Blender's), then turned upside down about its length (see the header)."""
    b = sc.Builder("Train", m)
    cars = [("engine", 16.0), ("carriage", 13.0), ("carriage", 13.0), ("carriage", 13.0)]
    total = sum(l for _, l in cars) + 1.0 * (len(cars) - 1)
    y = -total / 2
    for kind, l in cars:
        cy = y + l / 2
        if kind == "engine":
            b.cylinder((0, cy - 1.5, 2.5 - (l - 5) / 2), 1.6, l - 5, m["engine"], 14,  # lying along the train
                       rotation=Matrix.Rotation(math.pi / 2, 4, "X"))
            b.box((0, cy + l / 2 - 2.5, 2.8), (3.4, 5, 4.2), m["engine"])
            b.box((0, cy + l / 2 - 2.5, 5.0), (3.8, 5.4, 0.3), m["carriage_roof"])
            b.cylinder((0, cy - l / 2 + 2.5, 3.4), 0.5, 1.8, m["wheel"], 10)
            b.box((0, cy - l / 2 + 0.2, 1.6), (3.2, 0.6, 1.2), m["engine_trim"])
            b.box((0, cy - l / 2 + 0.1, 3.0), (0.8, 0.3, 0.8), m["lamp"])
            for k in range(4):
                b.cylinder((1.4, cy - l / 2 + 2 + k * 3.2, 0.2), 0.9, 0.3, m["wheel"], 12,
                           rotation=Matrix.Rotation(math.pi / 2, 4, "Y"))
                b.cylinder((-1.7, cy - l / 2 + 2 + k * 3.2, 0.2), 0.9, 0.3, m["wheel"], 12,
                           rotation=Matrix.Rotation(math.pi / 2, 4, "Y"))
        else:
            b.box((0, cy, 2.6), (3.4, l, 3.6), m["carriage"])
            b.box((0, cy, 4.55), (3.7, l + 0.3, 0.35), m["carriage_roof"])
            for k in range(5):
                for sx in (1, -1):
                    b.box((sx * 1.72, cy - l / 2 + 1.6 + k * 2.45, 3.0), (0.1, 1.5, 1.2), m["window"])
            for k in (-1, 1):
                for sx in (1.4, -1.7):
                    b.cylinder((sx, cy + k * (l / 2 - 2), 0.2), 0.7, 0.3, m["wheel"], 10,
                               rotation=Matrix.Rotation(math.pi / 2, 4, "Y"))
        y += l + 1.0
    obj = b.make()
    obj.rotation_euler = (0, math.pi, 0)  # upside down, as the train driver expects
    return obj


def main():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    m = materials()
    tavern(m)
    moving(m)
    sc.sky_dome("Sky", 380, m["sky"], u_repeat=4)
    out = os.path.join(ROOT, "assets", "stages", "bar_fight")
    os.makedirs(out, exist_ok=True)
    sc.export(os.path.join(out, "bar_fight.glb"))
    bpy.ops.wm.read_factory_settings(use_empty=True)
    m = materials()
    train(m)
    sc.export(os.path.join(out, "train.glb"))


main()
