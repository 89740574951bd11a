"""Cinder Quarry: a basalt quarry at sunset. Writes assets/stages/cinder_quarry/cinder_quarry.glb.

    blender -b -P art/stages/cinder_quarry.py

Layout (Blender's axes; the game sees -y as away from the camera): the fighters stand on the quarry's worn basalt
floor along y = 0; behind them a conveyor on rusted trestles carries ore across the pit, and beyond it the cut
faces rise in terraces of dark columns to the rim, where a winding tower and a furnace glow against an ember sky.
Near the camera lie ore heaps, a mine cart on its rails and a brazier. The floor runs to the horizon on every side
and the terraces ring the pit, so no camera position shows an edge. One looping clip, "Ambient" (24 s), runs the
conveyor, turns the tower's wheel, drifts the dust and flickers the brazier.

Palette: slate greys, ember orange, rust.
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

P = {
    "basalt": [(62, 60, 68), (54, 52, 60), (72, 68, 74)], "seam": (34, 32, 40),
    "gravel_deep": (70, 66, 66), "gravel_light": (104, 96, 92),
    "sky": [(0.0, (52, 40, 80)), (0.4, (120, 60, 80)), (0.7, (226, 110, 60)), (0.86, (250, 170, 90)),
            (1.0, (90, 70, 70))],
    "cliff": (58, 58, 68), "cliff_light": (84, 82, 92), "rust": (150, 74, 44), "iron": (48, 46, 52),
    "ore": (96, 84, 80), "ember": (255, 130, 50), "wood": (100, 74, 56), "belt": (36, 34, 38),
    "dust": (190, 160, 130), "rail": (110, 100, 96),
}


def materials():
    m = {}
    m["floor"] = sc.material("Basalt", texture=sc.image("basalt", tx.stone(128, P["basalt"], P["seam"], 4, rows=3,
                                                                           per_row=3)))
    m["gravel"] = sc.material("Gravel", texture=sc.image("gravel", tx.water(128, P["gravel_deep"],
                                                                            P["gravel_light"], 8)))
    m["sky"] = sc.material("Sky", texture=sc.image("sky", tx.gradient(128, P["sky"])), rough=1.0)
    for name in ("cliff", "cliff_light", "rust", "iron", "ore", "wood", "belt", "dust", "rail"):
        m[name] = sc.material(name, P[name])
    m["ember"] = sc.material("Ember", P["ember"], emission=(255, 120, 40))
    return m


def ground(m):
    b = sc.Builder("Floor", m)
    b.box((0, 4, -0.5), (140, 46, 1.0), m["floor"], uv_scale=5.0)
    r, n = 420, 24
    for i in range(n):
        a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
        corners = [(0, 0, -0.3), (r * math.cos(a0), r * math.sin(a0), -0.3), (r * math.cos(a1), r * math.sin(a1), -0.3)]
        b.quad(corners, m["gravel"], [(c[0] / 8, c[1] / 8) for c in corners])
    return b.make()


def terraces(m):
    """Cut faces of basalt columns in three terraces behind the fight, ringing the pit at a distance."""
    b = sc.Builder("Terraces", m)
    rng = np.random.default_rng(5)
    for level, (y, h) in enumerate(((-40, 6), (-58, 13), (-80, 22))):
        x = -200.0
        while x < 200:
            w = float(rng.uniform(1.6, 3.2))
            hh = h + float(rng.uniform(-2, 2))
            b.box((x + w / 2, y - level * 2, hh / 2), (w, 6, hh), m["cliff" if int(x) % 2 else "cliff_light"])
            x += w
    for x in (-120, 120):  # the pit's side walls, far out, close it to left and right
        b.box((x, -10, 10), (8, 120, 20), m["cliff"])
    return b.make()


def rim(m):
    """On the rim: the winding tower's frame, the furnace and chimneys."""
    b = sc.Builder("Rim", m)
    for dx in (-4, 4):
        b.box((30 + dx, -84, 36), (0.8, 0.8, 28), m["rust"], rotation=Matrix.Rotation(-dx * 0.02, 4, "Y"))
    b.box((30, -84, 50), (10, 1.0, 1.0), m["rust"])
    # The furnace stands a step behind the top terrace: sharing the plane of its columns' faces, which of the two
    # showed there would change with the order they are drawn in.
    b.box((-40, -87, 30), (14, 10, 16), m["iron"])
    b.box((-40, -81.9, 28), (6, 0.3, 5), m["ember"])
    for cx in (-46, -36):
        b.cylinder((cx, -88, 38), 1.4, 18, m["rust"], 10, top_radius=1.1)
    return b.make()


def conveyor(m):
    """The conveyor on trestles, and the ore it carries: sixteen loads spaced evenly along a belt that moves one
    spacing per loop, so the loop closes."""
    b = sc.Builder("Conveyor", m)
    b.box((0, -16, 6), (140, 2.4, 0.4), m["belt"])
    for x in range(-64, 65, 8):
        for dy in (-1.0, 1.0):
            b.box((x, -16 + dy, 3), (0.4, 0.4, 6), m["rust"])
        b.box((x, -16, 1.2), (0.3, 2.2, 0.3), m["rust"])
    b.make()
    loads = sc.empty("Ore", (0, -16, 6.6))
    count, spacing = 16, 8.75
    for k in range(count):
        lb = sc.Builder(f"Load{k}", m)
        lb.sphere((0, 0, 0), (1.4, 1.2, 0.8), m["ore"], 7, 4)
        load = lb.make(parent=loads)
        load.location = (-70 + k * spacing, 0, 0)
    sc.animate(loads, LOOP, lambda t: ((spacing * t / LOOP, -16, 6.6), (0, 0, 0)))


def wheel(m):
    b = sc.Builder("Wheel", m)
    for k in range(6):
        a = math.pi / 3 * k
        b.box((0, 0, 0), (7, 0.3, 0.3), m["iron"], rotation=Matrix.Rotation(a, 4, "Y"))
    b.cylinder((0, -0.2, 0), 3.6, 0.3, m["rust"], 18, rotation=Matrix.Rotation(math.pi / 2, 4, "X"))
    obj = b.make(location=(30, -84, 51))
    sc.animate(obj, LOOP, lambda t: ((30, -84, 51), (0, 360 * 2 * t / LOOP, 0)))


def dust(m):
    """Motes of dust drifting on slow loops across the pit."""
    rng = np.random.default_rng(9)
    for k in range(14):
        b = sc.Builder(f"Dust{k}", m)
        b.sphere((0, 0, 0), (0.5, 0.5, 0.5), m["dust"], 5, 3)
        cx, cy, cz = float(rng.uniform(-40, 40)), float(rng.uniform(-30, -8)), float(rng.uniform(3, 14))
        rx, rz, ph = float(rng.uniform(4, 10)), float(rng.uniform(0.5, 2)), float(rng.uniform(0, 6.28))
        mote = b.make(location=(cx, cy, cz))
        sc.animate(mote, LOOP, lambda t, cx=cx, cy=cy, cz=cz, rx=rx, rz=rz, ph=ph: (
            (cx + rx * math.sin(2 * math.pi * t / LOOP + ph), cy, cz + rz * math.sin(4 * math.pi * t / LOOP + ph)),
            (0, 0, 0)))


def foreground(m):
    b = sc.Builder("Props", m)
    for x, y, s in ((-20, 9, 2.2), (-17, 10.5, 1.5), (22, -6, 2.6), (-26, -5, 2.0)):
        b.sphere((x, y, 0), (s * 1.6, s * 1.2, s), m["ore"], 8, 4)
    for dy in (-0.7, 0.7):  # rails of the mine cart near the camera
        b.box((0, 11 + dy, 0.05), (140, 0.15, 0.1), m["rail"])
    for x in range(-68, 69, 2):
        b.box((x, 11, 0.0), (0.4, 2.2, 0.08), m["wood"])
    b.box((14, 11, 1.2), (3, 1.8, 1.6), m["rust"])
    b.cylinder((-8, 9, 0), 0.6, 1.2, m["iron"], 10, top_radius=0.8)
    return b.make()


def brazier(m):
    b = sc.Builder("Brazier", m)
    b.sphere((0, 0, 0), (1.0, 1.0, 0.7), m["ember"], 8, 4)
    obj = b.make(location=(-8, 9, 1.4))
    sc.animate(obj, LOOP, lambda t: ((-8, 9, 1.4 + 0.08 * math.sin(2 * math.pi * t * 2)),
                                     (0, 0, 30 * math.sin(2 * math.pi * t / 3))))


def main():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    m = materials()
    ground(m)
    terraces(m)
    rim(m)
    conveyor(m)
    wheel(m)
    dust(m)
    foreground(m)
    brazier(m)
    sc.sky_dome("Sky", 360, m["sky"])
    out = os.path.join(ROOT, "assets", "stages", "cinder_quarry")
    os.makedirs(out, exist_ok=True)
    sc.export(os.path.join(out, "cinder_quarry.glb"))


main()
