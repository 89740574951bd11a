"""The shared fighter skeleton: bone names, parents and rest placement for a body described by a few measures.

Blender's axes: x is the fighter's left, -y its front, z up; the fighter stands on z = 0 facing -y, which the glTF
exporter turns into glTF's +z forward, y up. Left and right bones end in ".L" / ".R", so the game's mirroring pairs
them. The rest pose is an A-pose (arms 45 degrees down), which skins the shoulders better than a T-pose.

Every fighter has exactly these bones in this order; only their placement follows the fighter's measures.
"""
import math

# name, parent; sides are listed for the left and repeated for the right.
CENTRE = [
    ("Hips", None),
    ("Spine", "Hips"),
    ("Chest", "Spine"),
    ("Neck", "Chest"),
    ("Head", "Neck"),
]
SIDE = [
    ("Shoulder", "Chest"),
    ("UpperArm", "Shoulder"),
    ("LowerArm", "UpperArm"),
    ("Hand", "LowerArm"),
    ("Thumb1", "Hand"),
    ("Thumb2", "Thumb1"),
    ("Index1", "Hand"),
    ("Index2", "Index1"),
    ("Fingers1", "Hand"),
    ("Fingers2", "Fingers1"),
    ("UpperLeg", "Hips"),
    ("LowerLeg", "UpperLeg"),
    ("Foot", "LowerLeg"),
    ("Toes", "Foot"),
]


def bone_list():
    out = list(CENTRE)
    for side in ("L", "R"):
        for name, parent in SIDE:
            p = parent if parent in ("Chest", "Hips") else f"{parent}.{side}"
            out.append((f"{name}.{side}", p))
    return out


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def scale(a, s):
    return tuple(x * s for x in a)


def norm(a):
    length = math.sqrt(sum(x * x for x in a))
    return tuple(x / length for x in a)


def joints(m):
    """Head and tail of every bone (left side; the right is mirrored in x) from a fighter's measures `m`.

    The measures (units; the fighter is about 6 tall): hip_y (height of the hip joints), knee_y, ankle_y,
    hip_x, shoulder_y, shoulder_x, upper_arm, lower_arm, hand, neck_y, head_y (base of the skull), head_top,
    arm_drop (degrees below horizontal of the rest arm)."""
    j = {}
    pelvis = (0.0, 0.0, m["hip_y"] + 0.12)
    j["Hips"] = (pelvis, (0.0, 0.0, pelvis[2] + 0.45))
    spine = j["Hips"][1]
    chest = (0.0, 0.0, m["shoulder_y"] - 0.75)
    j["Spine"] = (spine, chest)
    j["Chest"] = (chest, (0.0, 0.0, m["neck_y"]))
    j["Neck"] = ((0.0, 0.0, m["neck_y"]), (0.0, -0.03, m["head_y"]))
    j["Head"] = ((0.0, -0.03, m["head_y"]), (0.0, -0.03, m["head_top"]))

    drop = math.radians(m["arm_drop"])
    arm_dir = norm((math.cos(drop), 0.04, -math.sin(drop)))
    clav = (0.16, -0.02, m["shoulder_y"] + 0.02)
    shoulder = (m["shoulder_x"], 0.04, m["shoulder_y"])
    elbow = add(shoulder, scale(arm_dir, m["upper_arm"]))
    wrist = add(elbow, scale(arm_dir, m["lower_arm"]))
    hand_end = add(wrist, scale(arm_dir, m["hand"] * 0.5))
    j["Shoulder"] = (clav, shoulder)
    j["UpperArm"] = (shoulder, elbow)
    j["LowerArm"] = (elbow, wrist)
    j["Hand"] = (wrist, hand_end)
    # Fingers continue the hand; the thumb leaves its front edge, turned forward and down.
    h = m["hand"]
    side = norm((arm_dir[2], 0.0, -arm_dir[0]))  # down the hand's width, towards the thumb when turned forward
    knuckle = hand_end
    finger_len = h * 0.5
    j["Index1"] = (add(knuckle, (0, -0.07, 0)), add(add(knuckle, (0, -0.07, 0)), scale(arm_dir, finger_len * 0.55)))
    j["Index2"] = (j["Index1"][1], add(j["Index1"][1], scale(arm_dir, finger_len * 0.45)))
    j["Fingers1"] = (add(knuckle, (0, 0.04, 0)), add(add(knuckle, (0, 0.04, 0)), scale(arm_dir, finger_len * 0.55)))
    j["Fingers2"] = (j["Fingers1"][1], add(j["Fingers1"][1], scale(arm_dir, finger_len * 0.42)))
    thumb_base = add(wrist, add(scale(arm_dir, h * 0.12), (0, -0.09, 0)))
    thumb_dir = norm(add(scale(arm_dir, 0.6), (0, -0.7, -0.25)))
    j["Thumb1"] = (thumb_base, add(thumb_base, scale(thumb_dir, h * 0.3)))
    j["Thumb2"] = (j["Thumb1"][1], add(j["Thumb1"][1], scale(thumb_dir, h * 0.25)))
    _ = side

    hip = (m["hip_x"], 0.0, m["hip_y"])
    knee = (m["hip_x"] * 0.92, -0.06, m["knee_y"])
    ankle = (m["hip_x"] * 0.88, 0.04, m["ankle_y"])
    ball = (m["hip_x"] * 0.9, -0.42, 0.09)
    toe = (m["hip_x"] * 0.92, -0.68, 0.07)
    j["UpperLeg"] = (hip, knee)
    j["LowerLeg"] = (knee, ankle)
    j["Foot"] = (ankle, ball)
    j["Toes"] = (ball, toe)
    return j


def mirror(p):
    return (-p[0], p[1], p[2])


def placements(m):
    """(name, parent, head, tail) for every bone, right side mirrored from the left."""
    j = joints(m)
    out = []
    for name, parent in bone_list():
        base = name.split(".")[0]
        head, tail = j[base]
        if name.endswith(".R"):
            head, tail = mirror(head), mirror(tail)
        out.append((name, parent, head, tail))
    return out
