"""Salt Quay: a harbour quay at dusk. Writes assets/stages/salt_quay/salt_quay.glb.

    blender -b -P art/stages/salt_quay.py

Layout (Blender's axes; the game sees -y as away from the camera): the fighters stand on a plank deck along
y = 0; behind them the quay's stone edge with bollards drops to the water at y = -9; moored boats bob across the
basin, a breakwater with a lighthouse and a row of warehouses stand in the middle distance, and a dusk sky dome
closes the world. Near the camera (+y) lie crates, barrels, a lamp post and rope. The deck and water run far past
every camera position. One looping clip, "Ambient" (24 s), moves the boats, gulls, clouds and the lighthouse beam.

Palette: dusk peach to violet, teal water, plank browns, slate and ochre walls, red-lead accents, lantern gold.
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

LOOP = 24.0  # seconds of the Ambient clip; every motion's period divides it

P = {
    "plank": [(132, 92, 62), (118, 82, 56), (146, 104, 70), (124, 88, 62)], "gap": (52, 36, 30),
    "stone": [(122, 118, 124), (108, 104, 114), (132, 126, 128)], "mortar": (70, 66, 76),
    "water_deep": (30, 84, 100), "water_light": (70, 140, 146),
    "sky": [(0.0, (58, 48, 104)), (0.35, (128, 78, 132)), (0.6, (214, 120, 130)), (0.8, (248, 176, 130)),
            (0.88, (252, 206, 150)), (1.0, (96, 120, 140))],
    "wall_ochre": (196, 146, 84), "wall_slate": (78, 84, 104), "wall_red": (168, 70, 54), "roof": (58, 52, 66),
    "red_lead": (180, 62, 46), "white": (232, 226, 214), "iron": (44, 44, 52), "wood": (104, 72, 50),
    "rope": (196, 170, 120), "lantern": (255, 214, 130), "hull_blue": (46, 80, 120), "hull_green": (54, 98, 80),
    "sail": (226, 214, 190), "gull": (240, 238, 232), "cloud": (250, 200, 180), "cloud_shade": (200, 140, 150),
    "window_lit": (255, 200, 110), "window_dark": (60, 60, 80),
}


def materials():
    m = {}
    m["deck"] = sc.material("Deck", texture=sc.image("planks", tx.planks(256, P["plank"], P["gap"], 7)))
    m["stone"] = sc.material("Stone", texture=sc.image("stone", tx.stone(128, P["stone"], P["mortar"], 3)))
    m["water"] = sc.material("Water", texture=sc.image("water", tx.water(128, P["water_deep"],
                                                                         P["water_light"], 5)), rough=0.3)
    m["sky"] = sc.material("Sky", texture=sc.image("sky", tx.gradient(128, P["sky"])), rough=1.0)
    m["windows"] = sc.material("Windows", texture=sc.image("windows", tx.windows(
        64, P["wall_ochre"], P["roof"], P["window_lit"], P["window_dark"], 11)), emission=(40, 28, 10))
    m["windows_slate"] = sc.material("WindowsSlate", texture=sc.image("windows_slate", tx.windows(
        64, P["wall_slate"], P["roof"], P["window_lit"], P["window_dark"], 12)), emission=(20, 14, 8))
    for name in ("wall_ochre", "wall_slate", "wall_red", "roof", "red_lead", "white", "iron", "wood", "rope",
                 "hull_blue", "hull_green", "sail", "gull", "cloud", "cloud_shade"):
        m[name] = sc.material(name, P[name], double=name in ("sail", "gull"))
    m["lantern"] = sc.material("Lantern", P["lantern"], emission=(255, 190, 100))
    m["beam"] = sc.material("Beam", P["lantern"], emission=(200, 150, 80), double=True)
    return m


def deck(m):
    b = sc.Builder("Deck", m)
    # The plank deck: far wider than any camera sees, and deep towards the camera.
    b.box((0, 10.5, -0.5), (160, 39, 1.0), m["deck"], uv_scale=6.0)
    # The quay wall down to the water, and its stone curb.
    b.box((0, -9.3, -1.6), (160, 0.6, 3.2), m["stone"], uv_scale=3.0)
    b.box((0, -9.0, 0.12), (160, 0.9, 0.24), m["stone"], uv_scale=3.0)
    for x in range(-76, 80, 8):  # bollards along the edge
        b.cylinder((x, -8.8, 0.24), 0.32, 0.7, m["iron"], 10)
        b.cylinder((x, -8.8, 0.94), 0.42, 0.12, m["iron"], 10)
    # Posts of the pier below the curb, in the water.
    for x in range(-78, 80, 4):
        b.cylinder((x, -9.9, -3.0), 0.3, 2.6, m["wood"], 6)
    return b.make()


def water(m):
    b = sc.Builder("Water", m)
    r = 420
    n = 24
    centre = (0, 0, -1.2)
    for i in range(n):
        a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
        corners = [centre, (r * math.cos(a0), r * math.sin(a0), -1.2), (r * math.cos(a1), r * math.sin(a1), -1.2)]
        b.quad(corners, m["water"], [(c[0] / 12, c[1] / 12) for c in corners])
    return b.make()


def middle_distance(m):
    b = sc.Builder("Harbour", m)
    # The breakwater, low and long, with the lighthouse near its end.
    b.box((-40, -70, -0.6), (240, 6, 2.4), m["stone"], uv_scale=3.0)
    for k in range(10):  # red and white bands
        b.cylinder((62, -70, 0.6 + k * 2.2), 2.6 - k * 0.08, 2.2, m["red_lead" if k % 2 else "white"], 16)
    b.cylinder((62, -70, 22.6), 1.9, 2.4, m["lantern"], 12)
    b.cylinder((62, -70, 25.0), 2.4, 0.4, m["iron"], 12)
    b.cylinder((62, -70, 25.4), 2.2, 1.6, m["red_lead"], 12, top_radius=0.2)
    # Warehouses across the basin: gabled sheds of varied height in three wall colours.
    rng = np.random.default_rng(21)
    x = -260.0
    while x < 260:
        w = float(rng.uniform(14, 26))
        h = float(rng.uniform(9, 18))
        d = 14.0
        y = -120 - float(rng.uniform(0, 12))
        wall = ["windows", "windows_slate", "wall_red"][int(rng.integers(3))]
        b.box((x + w / 2, y, h / 2 - 1.2), (w - 0.8, d, h), m[wall], uv_scale=h / 2)
        b.prism_roof((x + w / 2, y, h - 1.2), (w - 0.4, d + 1.0, h * 0.35), m["roof"])
        x += w
    # Two cranes on the far quay.
    for cx in (-90, 20):
        b.box((cx, -112, 9), (1.2, 1.2, 22), m["red_lead"])
        b.box((cx + 7, -112, 20), (18, 1.0, 1.0), m["red_lead"], rotation=Matrix.Rotation(0.15, 4, "Y"))
        b.box((cx + 14, -112, 14), (0.15, 0.15, 10), m["iron"])
    return b.make()


def foreground(m):
    """Near the camera and around the fight: low enough at the centre to hide nobody."""
    b = sc.Builder("Props", m)
    def crate(x, y, z, s, turn):
        rot = Matrix.Rotation(math.radians(turn), 4, "Z")
        b.box((x, y, z + s / 2), (s, s, s), m["wood"], rotation=rot)
        for dz in (0.15 * s, 0.85 * s):  # iron bands
            b.box((x, y, z + dz), (s * 1.02, s * 1.02, 0.08 * s), m["iron"], rotation=rot)
    crate(-17, 8.5, 0, 1.6, 8)
    crate(-15.4, 9.2, 0, 1.4, -10)
    crate(-18.6, 8.4, 0, 1.2, 20)  # beside, not on top: near the camera a stack would hide the fighters' feet
    crate(22, -5.5, 0, 1.8, 5)
    crate(23.8, -6.2, 0, 1.5, -15)
    crate(-24, -5.0, 0, 2.0, 12)
    for x, y in ((15, 9.0), (16.1, 8.2), (-28, -4.2)):  # barrels
        b.cylinder((x, y, 0), 0.55, 1.3, m["wood"], 12, top_radius=0.5)
        for dz in (0.2, 1.1):
            b.cylinder((x, y, dz), 0.58, 0.08, m["iron"], 12)
    # A coil of rope beside a bollard near the camera.
    for k in range(4):
        b.cylinder((4.5, 10.5, 0.1 * k), 0.7 - 0.05 * k, 0.1, m["rope"], 14, top_radius=0.68 - 0.05 * k)
    b.cylinder((-5, 11.5, 0), 0.3, 0.7, m["iron"], 10)
    b.cylinder((-5, 11.5, 0.7), 0.4, 0.12, m["iron"], 10)
    # Lamp posts along the back of the quay, their lanterns lit.
    for x in (-32, -12, 8, 28, 48):
        b.cylinder((x, -7.6, 0), 0.14, 6.0, m["iron"], 8)
        b.box((x, -7.6, 6.3), (0.6, 0.6, 0.7), m["lantern"])
        b.box((x, -7.6, 6.75), (0.8, 0.8, 0.12), m["iron"])
    # A net-drying rack and a capstan behind the fight.
    for x in (-40, -36):
        b.box((x, -4, 1.6), (0.2, 0.2, 3.2), m["wood"])
    b.box((-38, -4, 3.0), (4.4, 0.15, 0.15), m["wood"])
    b.box((-38, -4, 1.9), (4.0, 0.05, 2.0), m["rope"])
    b.cylinder((34, -3.5, 0), 0.7, 1.1, m["iron"], 12, top_radius=0.55)
    # Side sheds on the quay close the view far left and right.
    for x in (-62, 62):
        b.box((x, 0, 5), (14, 22, 10), m["windows_slate" if x < 0 else "windows"], uv_scale=5)
        b.prism_roof((x, 0, 10), (15, 23, 4), m["roof"])
    return b.make()


def boats(m):
    out = []
    boats = [(-22, -20, "hull_blue", 8.0, 0.0), (6, -24, "hull_green", 6.0, 1.3), (34, -19, "hull_blue", 12.0, 2.1),
            (-55, -30, "hull_green", 4.0, 0.7)]
    for i, (x, y, hull, period, phase) in enumerate(boats):
        b = sc.Builder(f"Boat{i}", m)
        b.box((0, 0, 0.3), (9, 3.0, 1.6), m[hull])
        b.box((4.6, 0, 0.5), (1.8, 2.2, 1.4), m[hull], rotation=Matrix.Rotation(0.5, 4, "Z"))
        b.box((0, 0, 1.15), (9.2, 3.2, 0.15), m["white"])
        b.box((-1.5, 0, 1.9), (3, 2.2, 1.4), m["white"])
        b.box((-1.5, 0, 2.7), (3.3, 2.5, 0.2), m["red_lead"])
        b.cylinder((1.5, 0, 1.2), 0.12, 8.0, m["wood"], 6)
        b.quad([(1.7, 0, 2.2), (5.5, 0, 2.2), (1.7, 0, 8.6)], m["sail"], [(0, 0), (1, 0), (0, 1)])
        boat = b.make(location=(x, y, -1.0))

        def bob(t, x=x, y=y, period=period, phase=phase):
            a = 2 * math.pi * t / period + phase
            return (x, y, -1.0 + 0.22 * math.sin(a)), (3.0 * math.sin(a + 0.8), 1.5 * math.sin(a * 2 + 0.3), 8 * i)
        sc.animate(boat, LOOP, bob)
        out.append(boat)
    return out


def gulls(m):
    flock = sc.empty("Gulls", (8, -32, 18))
    for i in range(5):
        b = sc.Builder(f"Gull{i}", m)
        b.quad([(0, 0.3, 0), (-1.4, -0.2, 0.35), (0, -0.1, 0.05)], m["gull"], [(0, 0), (1, 0), (0, 1)])
        b.quad([(0, 0.3, 0), (0, -0.1, 0.05), (1.4, -0.2, 0.35)], m["gull"], [(0, 0), (1, 0), (0, 1)])
        gull = b.make(parent=flock)
        radius, height, period = 9 + 3 * i, 2.5 * math.sin(i), LOOP / (2 + (i % 2))

        def circle(t, radius=radius, height=height, period=period, i=i):
            a = 2 * math.pi * t / period + i * 1.3
            flap = 6 * math.sin(2 * math.pi * t * 2)  # a lazy glide with a little tilt
            return ((radius * math.cos(a), radius * math.sin(a), height + 0.6 * math.sin(a * 2)),
                    (flap, 20, math.degrees(a) + 90))
        sc.animate(gull, LOOP, circle)
    return flock


def clouds(m):
    """Twelve cloud banks on a ring; the ring turns one twelfth in a loop, so the loop closes seamlessly."""
    ring = sc.empty("Clouds")
    rng = np.random.default_rng(4)
    count = 12
    for k in range(count):
        a = 2 * math.pi * k / count
        b = sc.Builder(f"Cloud{k}", m)
        for j in range(5):
            dx, dz = float(rng.uniform(-30, 30)), float(rng.uniform(-4, 6))
            size = (float(rng.uniform(14, 26)), 8.0, float(rng.uniform(4, 8)))
            b.sphere((dx, 0, dz), size, m["cloud" if j % 2 else "cloud_shade"], 10, 5)
        cloud = b.make(parent=ring)
        cloud.location = (280 * math.cos(a), 280 * math.sin(a), 70 + float(rng.uniform(-10, 25)))
        cloud.rotation_euler = (0, 0, a + math.pi / 2)
    sc.animate(ring, LOOP, lambda t: ((0, 0, 0), (0, 0, 360 / count * t / LOOP)))
    return ring


def beam(m):
    b = sc.Builder("Beam", m)
    b.quad([(0, 0, 0), (60, -6, -2), (60, 6, -2)], m["beam"], [(0, 0), (1, 0), (0, 1)])
    obj = b.make(location=(62, -70, 23.8))
    sc.animate(obj, LOOP, lambda t: ((62, -70, 23.8), (0, 0, 360 * t / (LOOP / 2))))
    return obj


def main():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    m = materials()
    deck(m)
    water(m)
    middle_distance(m)
    foreground(m)
    boats(m)
    gulls(m)
    clouds(m)
    beam(m)
    sc.sky_dome("Sky", 360, m["sky"])
    out = os.path.join(ROOT, "assets", "stages", "salt_quay")
    os.makedirs(out, exist_ok=True)
    sc.export(os.path.join(out, "salt_quay.glb"))


main()
