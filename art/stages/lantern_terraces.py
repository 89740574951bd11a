"""Lantern Terraces: a stone terrace among tea gardens on a hillside at night. Writes
assets/stages/lantern_terraces/lantern_terraces.glb.

    blender -b -P art/stages/lantern_terraces.py

Layout (Blender's axes; the game sees -y as away from the camera): the fighters stand on a flagstone terrace along
y = 0, edged behind by a low stone balustrade; beyond it rows of tea bushes climb the hill to a few lit houses,
and indigo ridges close the horizon under a starry sky with the moon. Strings of paper
lanterns hang over the terrace between posts; near the camera stand stone lanterns and tea baskets, and a
pavilion's pillars and roof close the view at both ends. The terrace and the hillside run far past every camera
position. One looping clip, "Ambient" (24 s): the lanterns sway, fireflies drift, the moon's clouds pass.

Palette: indigo and deep blue sky, slate-green stone, tea greens, lantern gold and vermilion.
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
    "flag": [(92, 108, 104), (84, 98, 96), (100, 114, 108), (88, 104, 100)], "joint": (48, 58, 60),
    "wall": [(110, 116, 112), (98, 104, 102), (118, 122, 116)], "mortar": (60, 64, 66),
    "sky": [(0.0, (14, 16, 44)), (0.45, (30, 34, 84)), (0.8, (56, 58, 118)), (0.9, (88, 78, 130)),
            (1.0, (40, 44, 70))],
    "star": (255, 246, 220),
    "ridge_far": (42, 46, 92), "ridge_near": (30, 42, 62), "hill": (34, 60, 50), "tea": (52, 104, 62),
    "tea_dark": (36, 80, 52), "path": (84, 90, 80), "wood": (92, 56, 42), "roof": (40, 40, 60),
    "vermilion": (200, 62, 46), "paper": (255, 206, 120), "paper_red": (240, 110, 80), "moon": (255, 244, 214),
    "house": (120, 100, 84), "window": (255, 196, 110), "cloud": (70, 72, 120), "basket": (168, 128, 72),
    "firefly": (220, 255, 140),
}


def materials():
    m = {}
    m["floor"] = sc.material("Flagstones", texture=sc.image("flags", tx.stone(256, P["flag"], P["joint"], 9, rows=4,
                                                                            per_row=4)))
    m["wall"] = sc.material("Wall", texture=sc.image("wall", tx.stone(128, P["wall"], P["mortar"], 2)))
    m["sky"] = sc.material("Sky", texture=sc.image("sky", tx.night_sky(256, 128, P["sky"], P["star"], 6)), rough=1.0)
    for name in ("ridge_far", "ridge_near", "hill", "tea", "tea_dark", "path", "wood", "roof", "vermilion",
                 "house", "cloud", "basket"):
        m[name] = sc.material(name, P[name])
    m["paper"] = sc.material("Paper", P["paper"], emission=(230, 150, 60))
    m["paper_red"] = sc.material("PaperRed", P["paper_red"], emission=(200, 70, 40))
    m["window"] = sc.material("Window", P["window"], emission=(220, 150, 70))
    m["moon"] = sc.material("Moon", P["moon"], emission=(240, 230, 200))
    m["firefly"] = sc.material("Firefly", P["firefly"], emission=(200, 255, 120))
    return m


def terrace(m):
    b = sc.Builder("Terrace", m)
    b.box((0, 10.0, -0.5), (170, 38, 1.0), m["floor"], uv_scale=5.0)
    # The balustrade at the back of the terrace: a low wall with posts and a rail.
    b.box((0, -9.0, 0.45), (170, 0.6, 0.9), m["wall"], uv_scale=2.5)
    b.box((0, -9.0, 1.0), (170, 0.8, 0.2), m["wall"], uv_scale=2.5)
    for x in range(-84, 86, 6):
        b.box((x, -9.0, 0.65), (0.8, 0.9, 1.3), m["wall"], uv_scale=2.5)
    # Below the wall the hill falls away to the tea rows.
    b.box((0, -10.5, -3.0), (170, 2.4, 6.0), m["wall"], uv_scale=3.0)
    return b.make()


def hillside(m):
    b = sc.Builder("Hillside", m)
    rng = np.random.default_rng(8)
    # Terraced rows of tea climbing the hill behind the terrace: a long rounded hedge per row with bushes
    # swelling out of it, each row higher and further, a few houses on the top one.
    for row in range(5):
        y = -18 - row * 10
        z = -1.5 + row * 2.0
        b.box((0, y, z - 2.5), (300, 10.2, 5.0), m["hill"])
        b.box((0, y + 4.6, z - 1.0), (300, 1.0, 2.2), m["ridge_near"])
        b.cylinder((-150, y + 1.5, z + 0.2), 1.0, 300, m["tea_dark"], 8, rotation=Matrix.Rotation(math.pi / 2, 4, "Y"))
        for k in range(-16, 17):
            x = k * 7.0 + float(rng.uniform(-2, 2))
            size = float(rng.uniform(1.2, 1.7))
            b.sphere((x, y + 1.5, z + 0.7), (size * 1.6, 1.3, 0.9 * size), m["tea"], 6, 3)
    for k in range(9):
        x = -80 + k * 20 + float(rng.uniform(-4, 4))
        y, z = -70 - float(rng.uniform(0, 6)), -1.5 + 5 * 2.0
        w, h = float(rng.uniform(5, 8)), float(rng.uniform(3, 4.5))
        b.box((x, y, z + h / 2), (w, 5, h), m["house"])
        b.prism_roof((x, y, z + h), (w + 1, 6, 2.5), m["roof"])
        b.box((x, y + 2.6, z + h * 0.5), (1.2, 0.2, 1.0), m["window"])
        b.box((x, y - 2.6, z + h * 0.5), (1.2, 0.2, 1.0), m["window"])
    b.box((0, -120, 4), (800, 90, 8), m["hill"])
    for layer, (dist, height, mat) in enumerate(((260, 60, "ridge_far"), (200, 36, "ridge_near"))):
        pts = 40
        for i in range(pts):
            x0 = -420 + i * 840 / pts
            x1 = x0 + 840 / pts
            h0 = height * (0.55 + 0.45 * math.sin(i * 0.7 + layer * 2.1) * math.sin(i * 0.23 + 1.3))
            h1 = height * (0.55 + 0.45 * math.sin((i + 1) * 0.7 + layer * 2.1) * math.sin((i + 1) * 0.23 + 1.3))
            b.quad([(x0, -dist, -30), (x1, -dist, -30), (x1, -dist, -30 + h1), (x0, -dist, -30 + h0)], m[mat],
                   [(0, 0), (1, 0), (1, 1), (0, 1)])
    return b.make()


def props(m):
    b = sc.Builder("Props", m)
    # Stone lanterns and tea baskets near the camera, away from the middle.
    for x, y in ((-15, 13.0), (17, 13.5)):  # far enough forward to hide no fighter's feet
        b.box((x, y, 0.2), (1.2, 1.2, 0.4), m["wall"], uv_scale=1)
        b.box((x, y, 1.0), (0.5, 0.5, 1.2), m["wall"], uv_scale=1)
        b.box((x, y, 1.9), (1.0, 1.0, 0.7), m["paper"])
        b.prism_roof((x, y, 2.25), (1.6, 1.6, 0.6), m["roof"])
    for x, y in ((-11, 10.0), (-10, 11.2), (12.5, 10.5)):
        b.cylinder((x, y, 0), 0.6, 0.9, m["basket"], 12, top_radius=0.75)
        b.sphere((x, y, 0.9), (0.65, 0.65, 0.25), m["tea"], 8, 4)
    # Posts that carry the lantern strings, and the strings themselves.
    for x in (-36, -18, 0, 18, 36):
        b.box((x, -7.6, 3.5), (0.35, 0.35, 7.0), m["wood"])
    for x0 in (-36, -18, 0, 18):
        for k in range(12):
            t0, t1 = k / 12, (k + 1) / 12
            sag = lambda t: 6.8 - 1.2 * math.sin(math.pi * t)
            b.box((x0 + 18 * (t0 + t1) / 2, -7.6, (sag(t0) + sag(t1)) / 2), (1.55, 0.04, 0.04), m["wood"])
    # The pavilion at both ends: vermilion pillars and a sweeping roof.
    for sx in (-1, 1):
        for px in (46, 56):
            for py in (-6, 4):
                b.cylinder((sx * px, py, 0), 0.45, 7.5, m["vermilion"], 10)
        b.box((sx * 51, -1, 7.7), (13, 13, 0.5), m["wood"])
        b.prism_roof((sx * 51, -1, 7.9), (15, 15, 3.5), m["roof"])
    return b.make()


def lanterns(m):
    """Paper lanterns hanging along the strings, each swaying on its own period (all dividing the loop)."""
    out = []
    for i, x0 in enumerate((-36, -18, 0, 18)):
        for k in range(5):
            t = (k + 0.5) / 5
            x = x0 + 18 * t
            z = 6.8 - 1.2 * math.sin(math.pi * t)
            b = sc.Builder(f"Lantern{i}_{k}", m)
            b.box((0, 0, -0.25), (0.05, 0.05, 0.5), m["wood"])
            b.sphere((0, 0, -0.85), (0.38, 0.38, 0.5), m["paper" if (i + k) % 3 else "paper_red"], 10, 6)
            b.box((0, 0, -1.38), (0.3, 0.3, 0.08), m["roof"])
            lantern = b.make(location=(x, -7.6, z))
            period = (4.0, 6.0, 8.0)[(i + k) % 3]
            phase = 0.7 * (i * 5 + k)

            def sway(tt, x=x, z=z, period=period, phase=phase):
                a = math.sin(2 * math.pi * tt / period + phase)
                return (x, -7.6, z), (6 * a, 4 * math.sin(2 * math.pi * tt / (period * 2) + phase), 0)
            sc.animate(lantern, LOOP, sway)
            out.append(lantern)
    return out


def fireflies(m):
    swarm = sc.empty("Fireflies", (0, -12, 2))
    rng = np.random.default_rng(12)
    for i in range(14):
        b = sc.Builder(f"Firefly{i}", m)
        b.sphere((0, 0, 0), (0.09, 0.09, 0.09), m["firefly"], 6, 4)
        fly = b.make(parent=swarm)
        cx, cy, cz = float(rng.uniform(-30, 30)), float(rng.uniform(-6, 4)), float(rng.uniform(0, 4))
        rx, ry, rz = float(rng.uniform(1, 3)), float(rng.uniform(0.5, 2)), float(rng.uniform(0.3, 1.0))
        n1, n2 = int(rng.integers(1, 4)), int(rng.integers(1, 4))
        ph = float(rng.uniform(0, 6.28))

        def drift(t, cx=cx, cy=cy, cz=cz, rx=rx, ry=ry, rz=rz, n1=n1, n2=n2, ph=ph):
            a = 2 * math.pi * t / LOOP
            return (cx + rx * math.sin(n1 * a + ph), cy + ry * math.cos(n2 * a + ph),
                    cz + rz * math.sin((n1 + n2) * a)), (0, 0, 0)
        sc.animate(fly, LOOP, drift)
    return swarm


def sky(m):
    sc.sky_dome("Sky", 360, m["sky"], u_repeat=4)
    # The moon and the stars low over the hills ahead, where the fight camera sees them.
    b = sc.Builder("Moon", m)
    a, el, r = math.radians(-78), math.radians(11), 330
    b.sphere((r * math.cos(el) * math.cos(a), r * math.cos(el) * math.sin(a), r * math.sin(el)), (14, 14, 14),
             m["moon"], 16, 10)
    stars = np.random.default_rng(5)
    for _ in range(70):
        a, el = math.radians(float(stars.uniform(-150, -30))), math.radians(float(stars.uniform(7.5, 30)))
        size = float(stars.uniform(0.7, 1.5))
        b.sphere((340 * math.cos(el) * math.cos(a), 340 * math.cos(el) * math.sin(a), 340 * math.sin(el)),
                 (size, size, size), m["moon"], 4, 2)
    b.make()
    ring = sc.empty("Clouds")
    rng = np.random.default_rng(3)
    count = 8
    for k in range(count):
        az = 2 * math.pi * k / count
        cb = sc.Builder(f"Cloud{k}", m)
        for j in range(4):
            cb.sphere((float(rng.uniform(-25, 25)), 0, float(rng.uniform(-3, 3))),
                      (float(rng.uniform(16, 28)), 6.0, float(rng.uniform(2.5, 4.5))), m["cloud"], 10, 5)
        cloud = cb.make(parent=ring)
        cloud.location = (300 * math.cos(az), 300 * math.sin(az), 72 + float(rng.uniform(-8, 14)))
        cloud.rotation_euler = (0, 0, az + math.pi / 2)
    sc.animate(ring, LOOP, lambda t: ((0, 0, 0), (0, 0, 360 / count * t / LOOP)))


def main():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    m = materials()
    terrace(m)
    hillside(m)
    props(m)
    lanterns(m)
    fireflies(m)
    sky(m)
    out = os.path.join(ROOT, "assets", "stages", "lantern_terraces")
    os.makedirs(out, exist_ok=True)
    sc.export(os.path.join(out, "lantern_terraces.glb"))


main()
