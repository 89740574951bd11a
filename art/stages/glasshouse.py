"""The Glasshouse: an overgrown greenhouse at noon. Writes assets/stages/glasshouse/glasshouse.glb.

    blender -b -P art/stages/glasshouse.py

Layout (Blender's axes; the game sees -y as away from the camera): the fighters stand on a terracotta tile floor
along y = 0, in the nave of a white iron glasshouse whose arched ribs march along x. Behind them raised beds of
leaves and palms, a pond with a fountain, then the far glass wall; beyond it the garden's lawn runs to the horizon
under a noon sky dome. Near the camera stand potted plants and a watering cart. The tiles and lawn run far past
every camera position. One looping clip, "Ambient" (24 s), turns the ceiling fans, stirs the leaves, sways the
hanging baskets and moves the light shafts.

Palette: white iron, sage and leaf greens, terracotta, noon blue.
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
    "tile": [(184, 98, 70), (170, 88, 62), (196, 110, 78)], "grout": (120, 92, 78),
    "lawn_deep": (82, 124, 70), "lawn_light": (118, 160, 90),
    "sky": [(0.0, (70, 130, 200)), (0.5, (130, 180, 226)), (0.85, (206, 226, 236)), (1.0, (150, 170, 150))],
    "iron": (236, 238, 232), "glass": (178, 214, 206), "leaf": (70, 132, 72), "leaf_light": (120, 170, 88),
    "sage": (140, 168, 132), "terracotta": (190, 96, 62), "soil": (92, 66, 52), "water": (90, 150, 160),
    "wood": (140, 100, 70), "trunk": (120, 96, 70), "flower": (232, 120, 120), "shaft": (255, 248, 220),
    "stone": [(176, 172, 160), (160, 156, 146), (190, 186, 174)], "mortar": (120, 116, 108),
}


def materials():
    m = {}
    m["floor"] = sc.material("Tiles", texture=sc.image("tiles", tx.stone(128, P["tile"], P["grout"], 9, rows=4,
                                                                          per_row=4)))
    m["lawn"] = sc.material("Lawn", texture=sc.image("lawn", tx.water(128, P["lawn_deep"], P["lawn_light"], 3)))
    m["stone"] = sc.material("Stone", texture=sc.image("stone", tx.stone(128, P["stone"], P["mortar"], 5)))
    m["sky"] = sc.material("Sky", texture=sc.image("sky", tx.gradient(128, P["sky"])), rough=1.0)
    for name in ("iron", "leaf", "leaf_light", "sage", "terracotta", "soil", "water", "wood", "trunk", "flower"):
        m[name] = sc.material(name, P[name], double=name.startswith("leaf"))
    m["glass"] = sc.material("Glass", P["glass"], emission=(30, 40, 38), double=True)
    m["shaft"] = sc.material("Shaft", P["shaft"], emission=(60, 58, 46), double=True)
    return m


def floor(m):
    b = sc.Builder("Floor", m)
    b.box((0, 2, -0.5), (120, 44, 1.0), m["floor"], uv_scale=4.0)
    # The lawn outside, to the horizon.
    r, n = 420, 24
    for i in range(n):
        a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
        corners = [(0, 0, -0.4), (r * math.cos(a0), r * math.sin(a0), -0.4), (r * math.cos(a1), r * math.sin(a1), -0.4)]
        b.quad(corners, m["lawn"], [(c[0] / 10, c[1] / 10) for c in corners])
    return b.make()


def arch(k, n, back, front):
    """Point k of n along the vault from the back wall (y = back) over the nave to behind the camera (y = front)."""
    a = math.pi * k / n
    return back + (front - back) * (1 - math.cos(a)) / 2, 6 + 16 * math.sin(a)


def glasshouse(m):
    """Arched iron ribs every 6 units over the nave, glass between them, a low stone plinth at the back. The vault
    reaches far behind the camera, so it is seen only from inside."""
    b = sc.Builder("Glasshouse", m)
    half_w, back, front, n = 60, -20, 70, 16
    for x in range(-half_w, half_w + 1, 6):
        for k in range(n):
            y0, z0 = arch(k, n, back, front)
            y1, z1 = arch(k + 1, n, back, front)
            length = math.hypot(y1 - y0, z1 - z0)
            tilt = math.atan2(z1 - z0, y1 - y0)
            b.box((x, (y0 + y1) / 2, (z0 + z1) / 2), (0.35, length, 0.35), m["iron"],
                  rotation=Matrix.Rotation(tilt, 4, "X"))
        b.box((x, back, 3), (0.4, 0.4, 6), m["iron"])
    b.box((0, back - 0.1, 3.4), (2 * half_w, 0.1, 5.2), m["glass"])
    b.box((0, back, 0.4), (2 * half_w, 0.8, 0.8), m["stone"], uv_scale=2.0)
    b.box((0, back, 6), (2 * half_w, 0.5, 0.5), m["iron"])
    for k in range(n):
        y0, z0 = arch(k, n, back, front)
        y1, z1 = arch(k + 1, n, back, front)
        b.quad([(-half_w, y0, z0), (half_w, y0, z0), (half_w, y1, z1), (-half_w, y1, z1)], m["glass"],
               [(0, 0), (1, 0), (1, 1), (0, 1)])
    for x in (-half_w, half_w):  # the end walls close the nave left and right
        b.box((x, (back + front) / 2, 11), (0.3, front - back, 22), m["glass"])
    return b.make()


def beds(m):
    """Raised beds of leaves behind the fight, a pond with a fountain, palms reaching to the roof."""
    b = sc.Builder("Beds", m)
    rng = np.random.default_rng(7)
    for x in range(-48, 49, 16):
        b.box((x, -13, 0.6), (12, 4, 1.2), m["terracotta"])
        b.box((x, -13, 1.25), (11.4, 3.4, 0.1), m["soil"])
        for j in range(7):
            dx = float(rng.uniform(-5, 5))
            size = float(rng.uniform(1.2, 2.4))
            b.sphere((x + dx, -13 + float(rng.uniform(-1, 1)), 1.6 + size * 0.5), (size * 1.4, size, size),
                     m["leaf" if j % 2 else "leaf_light"], 8, 5)
    b.cylinder((0, -8, 0), 5.0, 0.8, m["stone"], 20)
    b.cylinder((0, -8, 0.55), 4.5, 0.3, m["water"], 20)
    b.cylinder((0, -8, 0.8), 0.6, 2.4, m["stone"], 10, top_radius=0.3)
    for x in (-34, 26):  # palms
        b.cylinder((x, -16, 0), 0.6, 13, m["trunk"], 8, top_radius=0.35)
    return b.make()


def outside(m):
    """The garden beyond the glass: hedges, trees and a far wall of poplars."""
    b = sc.Builder("Garden", m)
    rng = np.random.default_rng(12)
    for k in range(40):
        x = -240 + k * 12 + float(rng.uniform(-3, 3))
        y = -60 - float(rng.uniform(0, 60))
        h = float(rng.uniform(8, 22))
        b.cylinder((x, y, 0), 0.8, h * 0.4, m["trunk"], 6)
        b.sphere((x, y, h * 0.6), (h * 0.5, h * 0.5, h * 0.6), m["leaf" if k % 2 else "sage"], 8, 5)
    b.box((0, -45, 1.5), (300, 3, 3), m["leaf"])
    return b.make()


def potted(m):
    """Near the camera: potted plants and a watering cart, low at the centre."""
    b = sc.Builder("Pots", m)
    # The near ones stay low: seen from the fight camera, nothing near it may hide a fighter's feet.
    for x, y, s in ((-18, 9, 0.8), (-15.5, 10, 0.7), (19, 9.5, 0.85), (24, -4, 1.2), (-26, -3, 1.5)):
        b.cylinder((x, y, 0), 0.7 * s, 1.0 * s, m["terracotta"], 12, top_radius=0.9 * s)
        b.sphere((x, y, 1.6 * s), (1.4 * s, 1.4 * s, 1.2 * s), m["leaf_light"], 8, 5)
        b.sphere((x + 0.4 * s, y, 2.2 * s), (0.4 * s, 0.4 * s, 0.4 * s), m["flower"], 6, 4)
    b.box((8, 10, 0.9), (2.4, 1.2, 0.8), m["wood"])
    for dx in (-0.9, 0.9):
        b.cylinder((8 + dx, 10.7, 0.4), 0.4, 0.15, m["iron"], 10, rotation=Matrix.Rotation(math.pi / 2, 4, "X"))
    return b.make()


def fans(m):
    out = []
    for i, x in enumerate((-30, 0, 30)):
        b = sc.Builder(f"Fan{i}", m)
        for k in range(4):
            a = math.pi / 2 * k
            b.box((1.6 * math.cos(a), 1.6 * math.sin(a), 0), (3.0, 0.5, 0.08), m["iron"],
                  rotation=Matrix.Rotation(a, 4, "Z"))
        b.cylinder((0, 0, -0.2), 0.3, 0.5, m["iron"], 8)
        fan = b.make(location=(x, -4, 15))
        sc.animate(fan, LOOP, lambda t, x=x: ((x, -4, 15), (0, 0, 360 * 6 * t / LOOP)))
        out.append(fan)
    return out


def leaves(m):
    """Hanging baskets swaying and palm crowns stirring."""
    for i, x in enumerate((-42, -18, 12, 38)):
        b = sc.Builder(f"Basket{i}", m)
        b.box((0, 0, -2.5), (0.05, 0.05, 5), m["iron"])
        b.cylinder((0, 0, -5.6), 0.7, 0.6, m["terracotta"], 10, top_radius=0.9)
        b.sphere((0, 0, -5.8), (1.5, 1.5, 1.4), m["leaf_light"], 8, 5)
        basket = b.make(location=(x, -2, 16))
        sc.animate(basket, LOOP, lambda t, x=x, i=i: ((x, -2, 16), (4 * math.sin(2 * math.pi * t / 6 + i), 0, 0)))
    for i, x in enumerate((-34, 26)):
        b = sc.Builder(f"Palm{i}", m)
        for k in range(7):
            a = 2 * math.pi * k / 7
            b.box((2.4 * math.cos(a), 2.4 * math.sin(a), -0.4), (5, 1.2, 0.1), m["leaf"],
                  rotation=Matrix.Rotation(a, 4, "Z") @ Matrix.Rotation(-0.35, 4, "Y"))
        crown = b.make(location=(x, -16, 13))
        sc.animate(crown, LOOP, lambda t, x=x, i=i: ((x, -16, 13), (3 * math.sin(2 * math.pi * t / 8 + i),
                                                                  2 * math.sin(2 * math.pi * t / 4), 0)))


def shafts(m):
    """Shafts of noon light slanting through the roof, drifting slowly as clouds pass."""
    for i, x in enumerate((-40, -12, 16, 44)):
        b = sc.Builder(f"Shaft{i}", m)
        b.quad([(-0.4, 0, 0), (0.4, 0, 0), (3.4, -2, -18), (2.6, -2, -18)], m["shaft"],
               [(0, 0), (1, 0), (1, 1), (0, 1)])
        shaft = b.make(location=(x, -15, 19))
        sc.animate(shaft, LOOP, lambda t, x=x, i=i: ((x + 1.5 * math.sin(2 * math.pi * t / LOOP + i), -15, 19),
                                                     (0, 0, 0)))


def main():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    m = materials()
    floor(m)
    glasshouse(m)
    beds(m)
    outside(m)
    potted(m)
    fans(m)
    leaves(m)
    shafts(m)
    sc.sky_dome("Sky", 360, m["sky"])
    out = os.path.join(ROOT, "assets", "stages", "glasshouse")
    os.makedirs(out, exist_ok=True)
    sc.export(os.path.join(out, "glasshouse.glb"))


main()
