"""Hollis Grane, the grappler: a canal bargeman. A wide triangle: huge shoulders and forearms on a barrel chest, a
small bald head with a full beard, mustard canvas bib overalls with one strap down over a sage shirt rolled above the
elbows, heavy boots. The alternative costume: charcoal overalls with rust seams over a navy shirt.
"""
NAME = "hollis"

MEASURES = {
    "hip_y": 2.8, "knee_y": 1.5, "ankle_y": 0.3, "hip_x": 0.42,
    "shoulder_y": 4.92, "shoulder_x": 1.0, "upper_arm": 1.05, "lower_arm": 0.95, "hand": 0.64,
    "neck_y": 5.08, "head_y": 5.24, "head_top": 5.9, "arm_drop": 45,
}

RADII = {
    "pelvis": (0.62, 0.5), "waist": (0.64, 0.54), "ribs": (0.74, 0.52), "chest": (0.86, 0.5),
    "neck": 0.25, "jaw": (0.25, 0.27), "skull": (0.28, 0.32), "crown": (0.22, 0.25),
    "clavicle": 0.3, "shoulder": 0.31, "bicep": 0.28, "elbow": 0.2, "forearm": 0.26, "wrist": 0.15,
    "palm": (0.16, 0.08), "finger": 0.062, "fingers": (0.12, 0.062),
    "hip": 0.36, "thigh": 0.34, "knee": 0.24, "calf": 0.26, "shin": 0.21, "ankle": 0.16,
    "ball": (0.17, 0.12), "toe": (0.15, 0.1), "heel": 0.15,
}

COLOURS = {
    "skin": (176, 116, 84), "skin_shade": (150, 96, 70), "beard": (122, 62, 34), "beard_light": (156, 86, 46),
    "eye_white": (236, 230, 220), "eye": (26, 24, 30), "brow": (104, 52, 30), "mouth": (110, 50, 46),
    "shirt": (92, 118, 98), "overalls": (212, 164, 58), "overalls_seam": (120, 66, 34), "buckle": (226, 200, 120),
    "boots": (56, 40, 34), "sole": (28, 24, 22), "strap": (180, 136, 44),
}

ALT_COLOURS = dict(COLOURS, shirt=(44, 52, 80), overalls=(70, 70, 78), strap=(56, 56, 64),
                   overalls_seam=(196, 92, 50), beard=(60, 40, 30), beard_light=(90, 60, 44), brow=(60, 40, 30))

HEAD = {"radii": (0.27, 0.31, 0.35), "centre": 0.32, "jaw": 0.12, "chin": 0.04}
FACE = {"eye_size": 0.058, "eye_x": 0.34, "eye_z": -0.02, "brow_tilt": -8.0, "brow_thickness": 0.07,
        "brow_gap": 0.22, "mouth_width": 0.13}


def shape(p, m):
    """A barrel chest and belly, a broad back, slabs of forearm."""
    from body import bump, smooth_step
    hy, sy = m["hip_y"], m["shoulder_y"]
    torso = 1.0 - smooth_step(0.6, 0.95, abs(p.x))
    if p.y < 0:
        p.y -= 0.12 * bump(p.z, sy - 0.5, 0.45) * torso  # chest
        p.y -= 0.1 * bump(p.z, hy + 0.6, 0.45) * torso  # belly
    else:
        p.y += 0.1 * bump(p.z, sy - 0.35, 0.45) * torso  # back
        p.y += 0.06 * bump(p.z, hy - 0.05, 0.35) * (1 - smooth_step(0.1, 0.6, abs(abs(p.x) - 0.28)))
    # The trapezius: the shoulders slope up into the neck.
    if abs(p.x) < 0.8 and p.z > sy - 0.2 and p.z < m["head_y"]:
        p.z += 0.08 * (1 - abs(p.x) / 0.8) * bump(p.z, sy + 0.05, 0.3)
    return p


def colour(p, n, m):
    from dress import distance_along_arm, distance_from_arm
    hy, sy = m["hip_y"], m["shoulder_y"]
    along = distance_along_arm(p, m)
    in_arm = along > 0.1 and distance_from_arm(p, m) < 0.5 and abs(p.x) > 0.85
    if in_arm:
        if along < m["upper_arm"] * 0.78:
            return "shirt"
        return "skin"
    if p.z > m["neck_y"] - 0.12 and abs(p.x) < 0.42:
        return "skin"
    if p.z < 0.07:
        return "sole"
    if p.z < 0.9:
        return "boots"
    if p.z < hy + 0.55:
        return "overalls"
    # The bib covers the front of the chest; the back of the overalls stops at the waist.
    if p.y < -0.05 and abs(p.x) < 0.42 and p.z < sy - 0.22:
        return "overalls"
    return "shirt"


def pieces(add, m, c, bones):
    from mathutils import Matrix, Vector
    import math
    hy, sy, ny = m["hip_y"], m["shoulder_y"], m["neck_y"]
    head, chest = bones["Head"], bones["Chest"]
    centre = m["head_y"] + HEAD["centre"]
    # The beard: a full, square mass from ear to ear under the jaw, and a moustache.
    add.sphere((0, -0.12, centre - 0.3), (0.27, 0.2, 0.22), c["beard"], head, 12, 7)
    add.sphere((0, -0.2, centre - 0.45), (0.2, 0.14, 0.18), c["beard_light"], head, 10, 6)
    for sx in (1, -1):
        add.sphere((sx * 0.2, -0.05, centre - 0.18), (0.09, 0.18, 0.18), c["beard"], head, 8, 5)
        add.box((sx * 0.07, -0.3, centre - 0.2), (0.14, 0.07, 0.05), c["beard_light"], head,
                Matrix.Rotation(math.radians(sx * -14), 4, "Y"))
    # A thin ring of hair round the back of the bald head.
    add.ring((0, 0.05, centre - 0.02), (0.285, 0.31), 0.12, c["beard"], head, 16, taper=1.0, gap=0.42)
    # The bib: a pocket and two brass buttons; one strap over the left shoulder, the other hanging at the hip.
    bib_top = sy - 0.22
    add.box((0, -0.6, bib_top - 0.3), (0.36, 0.05, 0.26), c["overalls_seam"], chest)
    add.box((0, -0.615, bib_top - 0.3), (0.3, 0.05, 0.2), c["overalls"], chest)
    for sx in (1, -1):
        add.sphere((sx * 0.34, -0.58, bib_top - 0.05), (0.06, 0.04, 0.06), c["buckle"], chest, 8, 4)
    strap = Matrix.Rotation(math.radians(-18), 4, "Y")
    add.box((0.38, -0.45, bib_top + 0.2), (0.14, 0.1, 0.5), c["strap"], chest, strap @ Matrix.Rotation(0.5, 4, "X"))
    add.box((0.45, 0.0, sy + 0.05), (0.16, 0.9, 0.08), c["strap"], chest)
    add.box((0.4, 0.45, sy - 0.35), (0.14, 0.1, 0.8), c["strap"], chest)
    add.box((-0.55, -0.3, hy + 0.2), (0.12, 0.06, 0.7), c["strap"], bones["Hips"],
            Matrix.Rotation(math.radians(10), 4, "Y"))
    add.sphere((-0.52, -0.32, hy - 0.15), (0.07, 0.04, 0.07), c["buckle"], bones["Hips"], 8, 4)
    # Boot tops and rolled cuffs.
    for sx in (1, -1):
        add.ring((sx * m["hip_x"] * 0.88, 0.04, 0.95), (0.27, 0.27), 0.16, c["overalls_seam"], -1, 14, taper=0.97)
        add.ring((sx * m["hip_x"] * 0.88, 0.04, 0.84), (0.23, 0.24), 0.07, c["boots"], -1, 14)


STYLE = {
    "turn": 16, "stance_width": 1.25, "stance_depth": 0.95, "crouch": 0.34, "bounce": 0.6,
    "guard_lead": 26, "guard_rear": 18, "idle_length": 2.2,
    "walk_speed": 2.2, "walk_cycle": 0.9, "back_speed": 1.8, "back_cycle": 1.0, "step_lift": 0.18,
    "jab_timing": (0.12, 0.22, 0.32, 0.62), "lie_height": 0.22,
}


def clips(skeleton):
    import attacks
    return attacks.fighter_clips(NAME, STYLE, skeleton)
