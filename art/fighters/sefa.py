"""Sefa Lune, the zoner: a lamp-lighter of the terraces. Tall and thin; a wide-brimmed hat over a dark bob; a long
ink-blue coat with lantern-gold trim whose skirts flare from the waist to the knees; a small lamp at her hip.
The alternative costume: white with vermilion.
"""
NAME = "sefa"

MEASURES = {
    "hip_y": 3.2, "knee_y": 1.75, "ankle_y": 0.3, "hip_x": 0.3,
    "shoulder_y": 5.2, "shoulder_x": 0.66, "upper_arm": 1.1, "lower_arm": 1.0, "hand": 0.56,
    "neck_y": 5.38, "head_y": 5.56, "head_top": 6.28, "arm_drop": 45,
}

RADII = {
    "pelvis": (0.46, 0.34), "waist": (0.36, 0.27), "ribs": (0.44, 0.3), "chest": (0.5, 0.32),
    "neck": 0.13, "jaw": (0.23, 0.25), "skull": (0.3, 0.34), "crown": (0.24, 0.27),
    "clavicle": 0.17, "shoulder": 0.17, "bicep": 0.15, "elbow": 0.115, "forearm": 0.13, "wrist": 0.09,
    "palm": (0.105, 0.052), "finger": 0.04, "fingers": (0.085, 0.042),
    "hip": 0.27, "thigh": 0.25, "knee": 0.17, "calf": 0.18, "shin": 0.14, "ankle": 0.11,
    "ball": (0.12, 0.09), "toe": (0.1, 0.07), "heel": 0.1,
}

COLOURS = {
    "skin": (222, 176, 140), "skin_shade": (196, 146, 114), "hair": (118, 48, 40), "hair_light": (150, 66, 52),
    "eye_white": (240, 236, 230), "eye": (50, 40, 80), "brow": (96, 40, 34), "mouth": (150, 64, 70),
    "coat": (36, 48, 94), "trim": (238, 186, 74), "shirt": (232, 222, 198), "trousers": (128, 118, 106),
    "boots": (72, 46, 34), "sole": (30, 26, 24), "hat": (30, 34, 62), "lamp": (255, 220, 130),
    "metal": (60, 56, 60), "pole": (110, 72, 44),
}

ALT_COLOURS = dict(COLOURS, coat=(232, 230, 222), trim=(214, 70, 50), hat=(236, 234, 228), trousers=(64, 62, 74),
                   shirt=(40, 40, 48), boots=(40, 36, 40), hair=(30, 26, 30), hair_light=(60, 50, 60),
                   brow=(30, 26, 30))

HEAD = {"radii": (0.29, 0.33, 0.37), "centre": 0.36, "jaw": 0.34, "chin": 0.05}
FACE = {"eye_size": 0.068, "eye_x": 0.33, "eye_z": -0.05, "brow_tilt": 8.0, "brow_thickness": 0.035,
        "mouth_width": 0.11}


def shape(p, m):
    from body import bump, smooth_step
    hy, sy = m["hip_y"], m["shoulder_y"]
    torso = 1.0 - smooth_step(0.35, 0.6, abs(p.x))
    if p.y < 0:
        p.y -= 0.05 * bump(p.z, sy - 0.45, 0.3) * torso
    else:
        p.y += 0.06 * bump(p.z, hy - 0.05, 0.3) * (1 - smooth_step(0.05, 0.4, abs(abs(p.x) - 0.2)))
    return p


def colour(p, n, m):
    from dress import distance_along_arm, distance_from_arm
    hy, sy = m["hip_y"], m["shoulder_y"]
    along = distance_along_arm(p, m)
    in_arm = along > 0.05 and distance_from_arm(p, m) < 0.32 and abs(p.x) > 0.45
    if in_arm:
        wrist = m["upper_arm"] + m["lower_arm"]
        if along < wrist - 0.22:
            return "coat"
        if along < wrist - 0.05:
            return "trim"
        return "skin"
    if p.z > m["neck_y"] - 0.08 and abs(p.x) < 0.24:
        return "skin"
    if p.z < 0.06:
        return "sole"
    if p.z < 1.15:
        return "boots"
    if p.z < hy + 0.3:
        return "trousers"
    if p.z < hy + 0.42:
        return "trim"  # the belt
    if p.y < -0.12 and abs(p.x) < 0.12 + 0.1 * (p.z - hy) / (sy - hy):
        return "shirt"
    return "coat"


def pieces(add, m, c, bones):
    import math
    from mathutils import Matrix, Vector
    head, chest, hips = bones["Head"], bones["Chest"], bones["Hips"]
    hy, ny = m["hip_y"], m["neck_y"]
    centre = m["head_y"] + HEAD["centre"]
    # A bob of hair under the hat: a cap and a short curtain round the back and sides.
    add.sphere((0, 0.05, centre + 0.04), (0.32, 0.36, 0.36), c["hair"], head, 14, 8)
    add.ring((0, 0.06, centre - 0.12), (0.34, 0.37), 0.34, c["hair_light"], head, 16, taper=0.95, gap=0.32)
    # The hat: a wide brim, a tall crown and its band, tilted a little forward.
    tilt = Matrix.Rotation(math.radians(8), 4, "X")
    brim = centre + 0.22
    add.ring((0, 0.02, brim + 0.16), (0.3, 0.3), 0.36, c["hat"], head, 14, taper=0.92, rotation=tilt)
    add.sphere((0, 0.02, brim + 0.34), (0.28, 0.28, 0.06), c["hat"], head, 12, 4)
    add.ring((0, 0.02, brim + 0.04), (0.31, 0.31), 0.08, c["trim"], head, 14, rotation=tilt)
    add.sphere((0, 0.02, brim), (0.68, 0.68, 0.035), c["hat"], head, 18, 4)
    # The coat: a high collar and skirts from the waist to the knees, open at the front.
    add.ring((0, 0.03, ny + 0.06), (0.24, 0.22), 0.26, c["coat"], chest, 16, taper=1.15, gap=0.16)
    add.ring((0, 0.03, ny + 0.2), (0.27, 0.25), 0.05, c["trim"], chest, 16, gap=0.16)
    add.ring((0, 0.03, hy - 0.25), (0.6, 0.5), 1.2, c["coat"], hips, 20, taper=0.7, gap=0.09)
    add.ring((0, 0.03, hy - 0.86), (0.62, 0.52), 0.06, c["trim"], hips, 20, gap=0.09)
    # The lamp pole in her right fist: a staff gripped near its butt, with a brass cap and the hook that lifts a
    # lamp's cover. It lies along the fist's grip, tilted outwards, so her guard carries it level over the shoulder.
    pole(add, m, c, bones["Hand.R"])
    # The lamp at her left hip.
    add.box((0.5, -0.1, hy - 0.3), (0.18, 0.18, 0.26), c["lamp"], hips)
    add.box((0.5, -0.1, hy - 0.14), (0.22, 0.22, 0.05), c["metal"], hips)
    add.box((0.5, -0.1, hy - 0.45), (0.22, 0.22, 0.05), c["metal"], hips)


def pole_line(m):
    """Where the lamp pole lies in the rest pose (armature space): the grip, the direction from butt to tip, the
    length and how far the grip is up it."""
    import rig
    from mathutils import Vector
    joints = rig.joints(m)
    wrist, end = (Vector(rig.mirror(p)) for p in joints["Hand"])
    along = (end - wrist).normalized()
    grip = wrist + along * 0.24 + Vector((0.04, 0, 0))  # in the curl of the fingers, a little towards the palm
    axis = Vector((-0.6, -1, 0))
    axis = (axis - along * axis.dot(along)).normalized()  # square to the hand
    return grip, axis, 3.4, 0.45


def pole(add, m, c, hand):
    from mathutils import Vector
    grip, axis, length, below = pole_line(m)
    turn = axis.to_track_quat("Z", "X").to_matrix().to_4x4()
    centre = grip + axis * (length / 2 - below)
    add.ring(tuple(centre), (0.05, 0.05), length, c["pole"], hand, 8, rotation=turn)
    for k, t in ((0.0, 0.08), (length - 0.12, 0.12)):  # butt and brass cap
        add.ring(tuple(grip + axis * (k - below + t / 2)), (0.065, 0.065), t, c["trim"], hand, 8, rotation=turn)
    tip = grip + axis * (length - below)
    side = axis.cross(Vector((1, 0, 0))).normalized()
    add.cone(tuple(tip), tuple(tip + axis * 0.25 + side * 0.18), 0.035, c["metal"], hand, 5)


def nodes(m):
    """Points carried by bones that the fight follows: the striking end of the pole, just short of its cap."""
    grip, axis, length, below = pole_line(m)
    return [("PoleTip", "Hand.R", tuple(grip + axis * (length - below - 0.15)))]

STYLE = {
    "turn": 24, "stance_width": 0.85, "stance_depth": 1.2, "crouch": 0.22, "bounce": 0.5,
    "guard_lead": 30, "guard_rear": 22, "idle_length": 2.0,
    "walk_speed": 2.8, "walk_cycle": 0.8, "back_speed": 2.6, "back_cycle": 0.8, "step_lift": 0.2,
    "jab_timing": (0.1, 0.18, 0.26, 0.5), "lie_height": 0.0, "sit_height": 0.28,
}


def clips(skeleton):
    import attacks
    grip, axis, length, below = pole_line(MEASURES)
    return attacks.fighter_clips(NAME, dict(STYLE, pole=(tuple(grip), tuple(axis), length - below)), skeleton)
