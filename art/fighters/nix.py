"""Nix Arbel, the rush-down: a roof-running courier. Small and lean, carried low and forward; one long braid
down her back; a cropped moss-green hooded top with the hood bunched at the neck, ochre shorts over leggings,
knee pads, bandaged forearms, bright running shoes. The alternative costume: plum and silver.
"""
NAME = "nix"

MEASURES = {
    "hip_y": 2.72, "knee_y": 1.44, "ankle_y": 0.28, "hip_x": 0.29,
    "shoulder_y": 4.42, "shoulder_x": 0.6, "upper_arm": 0.9, "lower_arm": 0.82, "hand": 0.5,
    "neck_y": 4.58, "head_y": 4.76, "head_top": 5.5, "arm_drop": 45,
}

RADII = {
    "pelvis": (0.44, 0.34), "waist": (0.35, 0.27), "ribs": (0.42, 0.3), "chest": (0.47, 0.32),
    "neck": 0.13, "jaw": (0.24, 0.26), "skull": (0.31, 0.35), "crown": (0.25, 0.28),
    "clavicle": 0.16, "shoulder": 0.16, "bicep": 0.14, "elbow": 0.11, "forearm": 0.125, "wrist": 0.085,
    "palm": (0.1, 0.05), "finger": 0.038, "fingers": (0.08, 0.04),
    "hip": 0.27, "thigh": 0.25, "knee": 0.17, "calf": 0.18, "shin": 0.14, "ankle": 0.11,
    "ball": (0.12, 0.09), "toe": (0.1, 0.07), "heel": 0.1,
}

COLOURS = {
    "skin": (240, 196, 158), "skin_shade": (214, 164, 130), "hair": (44, 32, 40), "hair_light": (84, 60, 76),
    "eye_white": (242, 238, 232), "eye": (40, 70, 60), "brow": (44, 32, 40), "mouth": (170, 80, 80),
    "top": (96, 132, 58), "lining": (226, 172, 58), "shorts": (204, 150, 56), "leggings": (50, 50, 60),
    "pads": (72, 76, 84), "shoes": (214, 84, 50), "sole": (240, 236, 226), "wrap": (232, 226, 210),
}

ALT_COLOURS = dict(COLOURS, top=(112, 54, 102), lining=(196, 202, 212), shorts=(190, 196, 206),
                   leggings=(38, 34, 48), shoes=(70, 70, 84), hair=(200, 200, 210), hair_light=(236, 236, 244),
                   brow=(150, 150, 160))

HEAD = {"radii": (0.3, 0.34, 0.38), "centre": 0.36, "jaw": 0.38, "chin": 0.05}
FACE = {"eye_size": 0.078, "eye_x": 0.33, "eye_z": -0.06, "brow_tilt": 4.0, "brow_thickness": 0.035,
        "mouth_width": 0.11}


def shape(p, m):
    from body import bump, smooth_step
    hy, sy = m["hip_y"], m["shoulder_y"]
    torso = 1.0 - smooth_step(0.35, 0.6, abs(p.x))
    if p.y < 0:
        p.y -= 0.05 * bump(p.z, sy - 0.4, 0.3) * torso
    else:
        p.y += 0.08 * bump(p.z, hy - 0.05, 0.3) * (1 - smooth_step(0.05, 0.4, abs(abs(p.x) - 0.2)))
    if p.y > 0 and abs(p.x) > 0.08:
        p.y += 0.04 * bump(p.z, 1.05, 0.3)
    return p


def colour(p, n, m):
    from dress import distance_along_arm, distance_from_arm
    hy, sy = m["hip_y"], m["shoulder_y"]
    along = distance_along_arm(p, m)
    in_arm = along > 0.05 and distance_from_arm(p, m) < 0.32 and abs(p.x) > 0.45
    if in_arm:
        wrist = m["upper_arm"] + m["lower_arm"]
        if along < m["upper_arm"] * 0.7:
            return "top"
        if along < m["upper_arm"] + 0.1:
            return "skin"
        if along < wrist + 0.12:
            return "wrap"
        return "skin"
    if p.z > m["neck_y"] - 0.1 and abs(p.x) < 0.24:
        return "skin"
    if p.z < 0.06:
        return "sole"
    if p.z < 0.42:
        return "shoes"
    if p.z < hy - 0.55:
        return "leggings"
    if p.z < hy + 0.32:
        return "shorts"
    if p.z < hy + 0.62:
        return "skin"  # the cropped top leaves the midriff bare
    return "top"


def pieces(add, m, c, bones):
    from mathutils import Vector
    head, chest = bones["Head"], bones["Chest"]
    top = m["head_y"] + HEAD["centre"]
    # Hair: a close cap, a fringe swept to one side, and the long braid down the back.
    add.sphere((0, 0.05, top + 0.06), (0.33, 0.37, 0.36), c["hair"], head, 14, 9)
    for i, (x, z) in enumerate(((-0.18, 0.18), (-0.06, 0.22), (0.08, 0.2), (0.2, 0.12))):
        base = Vector((x, -0.22, top + z))
        add.cone(base, base + Vector((0.12, -0.14, -0.3)), 0.12, c["hair_light" if i % 2 else "hair"], head, 6,
                 flatten=0.6)
    # The braid lies close along the back: its upper part follows the head, the rest the chest, so it stays
    # out of the floor when she lies on her back.
    for k in range(8):
        z = top - 0.1 - 0.2 * k
        y = 0.37 - 0.005 * k
        add.sphere((0.02 * k, y, z), (0.1 - 0.005 * k, 0.08 - 0.004 * k, 0.13), c["hair" if k % 2 else "hair_light"],
                   head if k < 3 else chest, 8, 5)
    add.sphere((0.15, 0.37, top - 1.7), (0.07, 0.06, 0.08), c["lining"], chest, 6, 4)  # the braid's tie
    # The hood, bunched behind the neck, and its lining.
    add.sphere((0, 0.22, m["neck_y"] + 0.02), (0.3, 0.17, 0.15), c["top"], chest, 12, 6)
    add.ring((0, 0.03, m["neck_y"] + 0.02), (0.22, 0.2), 0.1, c["lining"], chest, 16, gap=0.25)
    # Knee pads, one on each knee, moving with the shin.
    for side, sx in (("L", 1), ("R", -1)):
        add.sphere((sx * m["hip_x"] * 0.92, -0.2, m["knee_y"] - 0.02), (0.17, 0.07, 0.2), c["pads"],
                   bones[f"LowerLeg.{side}"], 10, 6)
        add.ring((sx * m["hip_x"] * 0.9, 0.04, 0.44), (0.15, 0.16), 0.06, c["sole"], -1, 12)


STYLE = {
    "turn": 34, "stance_width": 0.78, "stance_depth": 1.3, "crouch": 0.44, "bounce": 1.6,
    "guard_lead": 48, "guard_rear": 40, "idle_length": 1.0,
    "walk_speed": 3.6, "walk_cycle": 0.55, "back_speed": 2.8, "back_cycle": 0.62, "step_lift": 0.26,
    "jab_timing": (0.05, 0.1, 0.15, 0.32), "lie_height": 0.1, "sit_height": 0.14,
}


def clips(skeleton):
    import attacks
    return attacks.fighter_clips(NAME, STYLE, skeleton)
