"""Tovin Marsh, the all-rounder: a dock hand from the Salt Quay. Medium build, a tall swept-back quiff, a short
rust jacket with a stand-up collar over a cream vest, baggy charcoal work trousers rolled above heavy boots,
fingerless wraps. The alternative costume swaps the jacket for night-shift navy and the trousers for sand.
"""
NAME = "tovin"

MEASURES = {
    "hip_y": 2.95, "knee_y": 1.6, "ankle_y": 0.3, "hip_x": 0.34,
    "shoulder_y": 4.85, "shoulder_x": 0.74, "upper_arm": 1.0, "lower_arm": 0.9, "hand": 0.55,
    "neck_y": 5.02, "head_y": 5.22, "head_top": 6.0, "arm_drop": 45,
}

RADII = {
    "pelvis": (0.5, 0.38), "waist": (0.43, 0.32), "ribs": (0.52, 0.36), "chest": (0.6, 0.38),
    "neck": 0.17, "jaw": (0.26, 0.28), "skull": (0.34, 0.38), "crown": (0.27, 0.3),
    "clavicle": 0.2, "shoulder": 0.2, "bicep": 0.18, "elbow": 0.14, "forearm": 0.155, "wrist": 0.1,
    "palm": (0.12, 0.06), "finger": 0.045, "fingers": (0.09, 0.045),
    "hip": 0.3, "thigh": 0.29, "knee": 0.2, "calf": 0.22, "shin": 0.17, "ankle": 0.13,
    "ball": (0.14, 0.1), "toe": (0.12, 0.08), "heel": 0.12,
}

# name: (r, g, b); the order is the palette's.
COLOURS = {
    "skin": (226, 170, 128), "skin_shade": (196, 136, 100), "hair": (58, 34, 26), "hair_light": (96, 58, 40),
    "eye_white": (240, 236, 228), "eye": (30, 26, 34), "brow": (46, 28, 22), "mouth": (128, 58, 56),
    "jacket": (196, 82, 40), "jacket_trim": (244, 196, 84), "vest": (236, 226, 200), "trousers": (54, 56, 66),
    "belt": (40, 30, 26), "buckle": (244, 196, 84), "boots": (70, 44, 30), "sole": (28, 24, 22),
    "wrap": (224, 216, 196), "lace": (200, 180, 150),
}

ALT_COLOURS = dict(COLOURS, jacket=(40, 60, 110), jacket_trim=(120, 210, 230), trousers=(196, 170, 120),
                   vest=(40, 40, 44), boots=(30, 30, 34), wrap=(60, 64, 72), hair=(20, 20, 24),
                   hair_light=(50, 50, 60))


HEAD = {"radii": (0.33, 0.38, 0.43), "jaw": 0.3, "chin": 0.07}
FACE = {"eye_size": 0.072, "brow_tilt": 14.0}


def shape(p, m):
    """Chest and shoulder blades, seat, calves; baggy trousers above the boots."""
    from body import bump, smooth_step
    hy, sy = m["hip_y"], m["shoulder_y"]
    torso = 1.0 - smooth_step(0.45, 0.75, abs(p.x))
    if p.y < 0:
        p.y -= 0.07 * bump(p.z, sy - 0.45, 0.4) * torso  # chest
        p.y -= 0.03 * bump(p.z, hy + 0.1, 0.3) * torso
    else:
        p.y += 0.09 * bump(p.z, hy - 0.05, 0.35) * (1 - smooth_step(0.1, 0.5, abs(abs(p.x) - 0.22)))  # seat
        p.y += 0.04 * bump(p.z, sy - 0.3, 0.35) * torso  # shoulder blades
    # Calves: the back of the lower leg swells.
    if p.y > 0 and abs(p.x) > 0.1:
        p.y += 0.05 * bump(p.z, 1.15, 0.35)
    return p


def colour(p, n, m):
    from dress import distance_along_arm, distance_from_arm
    hy, sy = m["hip_y"], m["shoulder_y"]
    along = distance_along_arm(p, m)
    in_arm = along > 0.05 and distance_from_arm(p, m) < 0.4 and abs(p.x) > 0.55
    if in_arm:
        wrist = m["upper_arm"] + m["lower_arm"]
        if along < m["upper_arm"] + m["lower_arm"] * 0.45:
            return "jacket" if along < m["upper_arm"] + m["lower_arm"] * 0.36 else "jacket_trim"
        if along < wrist - 0.22:
            return "skin"
        if along < wrist + 0.16:
            return "wrap"
        return "skin"
    if p.z > m["head_y"] - 0.1:
        return "skin"
    if p.z > m["neck_y"] - 0.05 and abs(p.x) < 0.3:
        return "skin"
    if p.z < 0.07:
        return "sole"
    if p.z < 0.95:
        return "boots" if p.z < 0.86 or p.y > 0.05 else "lace"
    if p.z < hy + 0.32:
        return "trousers"
    if p.z < hy + 0.46:
        return "buckle" if p.y < 0 and abs(p.x) < 0.09 else "belt"
    # The open jacket shows the vest down the front.
    if p.y < -0.1 and abs(p.x) < 0.2 + 0.1 * (p.z - hy) / (sy - hy):
        return "vest"
    return "jacket"


def pieces(add, m, c, bones):
    from mathutils import Matrix, Vector
    hy, sy, ny = m["hip_y"], m["shoulder_y"], m["neck_y"]
    head, chest, hips = bones["Head"], bones["Chest"], bones["Hips"]
    top = m["head_y"] + 0.4  # the head's centre
    # Hair: a cap over the cranium and a tall quiff swept up and back from the brow.
    add.sphere((0, 0.07, top + 0.1), (0.36, 0.4, 0.38), c["hair"], head, 14, 9)
    strands = [(0.0, 0.25, 0.62, 0.35), (0.12, 0.22, 0.5, 0.4), (-0.12, 0.22, 0.5, 0.4),
               (0.22, 0.15, 0.34, 0.45), (-0.22, 0.15, 0.34, 0.45), (0.06, 0.3, 0.55, 0.55),
               (-0.06, 0.3, 0.52, 0.6), (0.16, 0.3, 0.3, 0.6), (-0.16, 0.3, 0.28, 0.62),
               (0.28, 0.05, 0.18, 0.5), (-0.28, 0.05, 0.18, 0.5), (0.0, 0.2, 0.2, 0.7)]
    for i, (x, z0, lift, back) in enumerate(strands):
        base = Vector((x, -0.2 + 0.1 * abs(x), top + z0))
        tip = base + Vector((x * 0.5, back, lift))
        add.cone(base, tip, 0.15 - 0.1 * abs(x), c["hair" if i % 2 else "hair_light"], head, 7, flatten=0.7)
    for sx in (1, -1):  # sideburns
        add.box((sx * 0.31, 0.0, top - 0.12), (0.05, 0.12, 0.2), c["hair"], head)
    # Collar: stands up around the neck, open at the front.
    add.ring((0, 0.04, ny + 0.05), (0.27, 0.24), 0.3, c["jacket"], chest, 18, taper=1.12, gap=0.12)
    add.ring((0, 0.04, ny + 0.21), (0.3, 0.27), 0.05, c["jacket_trim"], chest, 18, gap=0.12)
    # The jacket's hem stands off the waist and flares a little.
    add.ring((0, 0.0, hy + 0.6), (0.5, 0.39), 0.28, c["jacket"], -1, 22, taper=0.92, gap=0.1)
    add.ring((0, 0.0, hy + 0.44), (0.52, 0.41), 0.06, c["jacket_trim"], -1, 22, gap=0.1)
    # Rolled trouser cuffs over the boots, and the boots' tops.
    for sx in (1, -1):
        add.ring((sx * m["hip_x"] * 0.89, 0.04, 1.0), (0.22, 0.22), 0.14, c["trousers"], -1, 14, taper=0.95)
        add.ring((sx * m["hip_x"] * 0.89, 0.04, 0.86), (0.19, 0.2), 0.06, c["boots"], -1, 14)


STYLE = {
    "turn": 28, "stance_width": 0.9, "stance_depth": 1.15, "crouch": 0.28, "bounce": 1.0,
    "guard_lead": 38, "guard_rear": 30, "idle_length": 1.6,
    "walk_speed": 3.0, "walk_cycle": 0.7, "back_speed": 2.4, "back_cycle": 0.8, "step_lift": 0.22,
    "jab_timing": (0.08, 0.15, 0.22, 0.45),
}


def clips(skeleton):
    import attacks
    return attacks.fighter_clips(NAME, STYLE, skeleton)
