"""Posing the shared skeleton: a pose is written as bone rotations in each bone's own axes plus where the hips and
feet are, and the legs are solved to reach the feet, so planted feet stay exactly where they were put.

Bone axes (every bone is rolled so that its local z faces the fighter's front, or up for the feet): local y runs
along the bone, x is the hinge. Angles are degrees, (x, y, z) applied as x, then y, then z:
  spine, neck, head   x + leans forward, y + turns to the fighter's left, z + leans to its right
  arm                 x + swings forward, z + raises sideways (outwards); elbow x + bends
  leg                 x + lifts the thigh forward; knee x - bends (the solver does the legs)
  foot                x + toes up; toes x + bends them up
  fingers             z - curls them into the palm (left hand; see below)
Right-side bones take the same numbers for the mirrored motion: (x, y, z) becomes (x, -y, -z) on them.

A pose is a dict:
  "hips": (x, y, z) position offset from rest, in the armature's axes (x left, y back, z up)
  "bones": {bone: (x, y, z)}
  "feet": {"L"/"R": (x, y, lift, yaw, pitch)}: ball of the foot at (x, y), raised by lift, turned by yaw
          (degrees, + turns the toes to the fighter's left) and pitch (+ heel up, turning about the ball)
  "knees": {"L"/"R": (x, y, z)} the direction the knee points (default: the foot's forward)
Feet left out hang from the leg bones as the "bones" entries say.
"""
import math

from mathutils import Euler, Matrix, Quaternion, Vector


class Skeleton:
    """Rest data of an armature for solving poses."""

    def __init__(self, armature):
        self.armature = armature
        self.bones = armature.data.bones
        self.order = [b.name for b in self.bones]  # Blender lists parents first
        self.rest = {b.name: b.matrix_local.to_quaternion() for b in self.bones}
        self.head = {b.name: b.head_local.copy() for b in self.bones}
        self.tail = {b.name: b.tail_local.copy() for b in self.bones}
        self.parent = {b.name: b.parent.name if b.parent else None for b in self.bones}
        self.ball = {s: self.head[f"Toes.{s}"] for s in "LR"}

    def local(self, name, angles):
        x, y, z = angles
        if name.endswith(".R"):
            y, z = -y, -z
        return Euler((math.radians(x), math.radians(y), math.radians(z)), "XYZ").to_quaternion()

    def solve(self, pose):
        """Basis rotations of every bone and the hips' location, for Blender's pose bones."""
        basis = {n: self.local(n, pose.get("bones", {}).get(n, (0, 0, 0))) for n in self.order}
        world, position = {}, {}
        hips_offset = Vector(pose.get("hips", (0, 0, 0)))

        def forward(name):
            parent = self.parent[name]
            turn = self.rest[name] @ basis[name] @ self.rest[name].inverted()
            if parent is None:
                world[name] = turn
                position[name] = self.head[name] + hips_offset
            else:
                world[name] = world[parent] @ turn
                position[name] = position[parent] + world[parent] @ (self.head[name] - self.head[parent])

        feet = pose.get("feet", {})
        hands = pose.get("hands", {})
        for name in self.order:
            side = name[-1]
            base = name.split(".")[0]
            if base in ("UpperLeg", "LowerLeg", "Foot", "Toes") and side in feet:
                if base == "UpperLeg":
                    forward(name)  # the hip joint's position
                    self.solve_leg(side, feet[side], pose.get("knees", {}).get(side), basis, world, position)
                continue
            if base in ("UpperArm", "LowerArm") and side in hands:
                if base == "UpperArm":
                    forward(name)  # the shoulder joint's position
                    self.solve_arm(side, hands[side], basis, world, position)
                continue
            forward(name)
        self.last_positions = position
        self.last_turns = world
        return basis, hips_offset

    def joint_positions(self, pose):
        """Where every bone's head is in a pose (armature space)."""
        self.solve(pose)
        return dict(self.last_positions)

    def turn_towards(self, pose, name, rest_dir, direction):
        """The pose with bone `name` turned (in its own axes, by the least turn from where the pose holds it) so
        that `rest_dir`, a direction carried by the bone and given in the rest pose's armature space, points along
        `direction`."""
        self.solve(pose)
        world = self.last_turns[name]
        delta = (world @ Vector(rest_dir)).rotation_difference(Vector(direction).normalized())
        parent = self.last_turns[self.parent[name]]
        turn = parent.inverted() @ delta @ world
        basis = self.rest[name].inverted() @ turn @ self.rest[name]
        x, y, z = (math.degrees(a) for a in basis.to_euler("XYZ"))
        out = dict(pose, bones=dict(pose.get("bones", {})))
        out["bones"][name] = (x, -y, -z) if name.endswith(".R") else (x, y, z)
        return out

    def arm_target(self, pose, side):
        """The wrist position and elbow direction of an arm in a pose, to key it for the arm solver."""
        p = self.joint_positions(pose)
        shoulder, elbow, wrist = p[f"UpperArm.{side}"], p[f"LowerArm.{side}"], p[f"Hand.{side}"]
        axis = (wrist - shoulder).normalized()
        off = elbow - shoulder
        bend = (off - axis * off.dot(axis)).normalized()
        return tuple(wrist) + tuple(bend)

    def two_bone(self, root, target, l1, l2, pole):
        to_target = target - root
        d = min(to_target.length, (l1 + l2) * 0.9995)
        d = max(d, abs(l1 - l2) + 1e-3)
        axis = to_target.normalized()
        bend = (pole - axis * pole.dot(axis)).normalized()
        a = (l1 * l1 - l2 * l2 + d * d) / (2 * d)
        h = math.sqrt(max(l1 * l1 - a * a, 0.0))
        return root + axis * a + bend * h, root + axis * d, bend

    def solve_arm(self, side, hand, basis, world, position):
        upper, lower, hand_bone = (f"{b}.{side}" for b in ("UpperArm", "LowerArm", "Hand"))
        target, pole = Vector(hand[:3]), Vector(hand[3:6])
        shoulder = position[upper]
        l1 = (self.head[lower] - self.head[upper]).length
        l2 = (self.head[hand_bone] - self.head[lower]).length
        elbow, wrist, bend = self.two_bone(shoulder, target, l1, l2, pole)
        # At rest the elbow's point faces backwards (+y); the forearm keeps its twist relative to the bend.
        world[upper] = aim(self.head[lower] - self.head[upper], elbow - shoulder, Vector((0, 1, 0)), bend)
        world[lower] = aim(self.head[hand_bone] - self.head[lower], wrist - elbow, Vector((0, 1, 0)), bend)
        parent = world[self.parent[upper]]
        for name, par in ((upper, parent), (lower, world[upper])):
            turn = par.inverted() @ world[name]
            basis[name] = self.rest[name].inverted() @ turn @ self.rest[name]
        position[lower], position[hand_bone] = elbow, wrist

    def solve_leg(self, side, foot, knee_dir, basis, world, position):
        x, y, lift, yaw, pitch = foot
        thigh, shin, foot_bone, toes = (f"{b}.{side}" for b in ("UpperLeg", "LowerLeg", "Foot", "Toes"))
        foot_turn = (Quaternion((0, 0, 1), math.radians(yaw)) @ Quaternion((1, 0, 0), math.radians(pitch)))
        ball_rest = self.ball[side]
        ball = Vector((x, y, ball_rest.z + lift))
        ankle = ball + foot_turn @ (self.head[foot_bone] - ball_rest)
        hip = position[thigh]
        l1 = (self.head[shin] - self.head[thigh]).length
        l2 = (self.head[foot_bone] - self.head[shin]).length
        to_ankle = ankle - hip
        d = min(to_ankle.length, (l1 + l2) * 0.9995)
        d = max(d, abs(l1 - l2) + 1e-3)
        axis = to_ankle.normalized()
        pole = Vector(knee_dir) if knee_dir else foot_turn @ Vector((0, -1, 0))
        bend = (pole - axis * pole.dot(axis)).normalized()
        # Law of cosines: the knee's distance along the hip-ankle line and off it.
        a = (l1 * l1 - l2 * l2 + d * d) / (2 * d)
        h = math.sqrt(max(l1 * l1 - a * a, 0.0))
        knee = hip + axis * a + bend * h
        ankle = hip + axis * d
        world[thigh] = aim(self.head[shin] - self.head[thigh], knee - hip, Vector((0, -1, 0)), bend)
        world[shin] = aim(self.head[foot_bone] - self.head[shin], ankle - knee, Vector((0, -1, 0)), bend)
        world[foot_bone] = foot_turn
        world[toes] = foot_turn @ Quaternion((1, 0, 0), math.radians(-pitch if pitch > 0 else 0))
        parent_of_thigh = world[self.parent[thigh]]
        for name, parent in ((thigh, parent_of_thigh), (shin, world[thigh]), (foot_bone, world[shin]),
                             (toes, world[foot_bone])):
            turn = parent.inverted() @ world[name]
            basis[name] = self.rest[name].inverted() @ turn @ self.rest[name]
        position[shin], position[foot_bone] = knee, ankle


def aim(rest_dir, new_dir, rest_up, new_up):
    """The rotation taking a direction with an 'up' hint at rest onto a new direction and up."""
    def frame(d, u):
        d = d.normalized()
        u = (u - d * u.dot(d)).normalized()
        return Matrix((d, u, d.cross(u))).transposed()
    return (frame(new_dir, new_up) @ frame(rest_dir, rest_up).inverted()).to_quaternion()


# ---- blending poses -------------------------------------------------------------------------------------------------

def mix(a, b, t):
    """A pose between two poses (t 0..1): every number in them moves linearly."""
    if isinstance(a, dict):
        keys = set(a) | set(b)
        return {k: mix(a.get(k, b.get(k)), b.get(k, a.get(k)), t) for k in keys}
    if isinstance(a, (tuple, list)):
        return tuple(mix(x, y, t) for x, y in zip(a, b))
    return a + (b - a) * t


def combine(*weighted):
    """Sum of (weight, pose): for Catmull-Rom splines."""
    first = weighted[0][1]
    if isinstance(first, dict):
        keys = set().union(*(p.keys() for _, p in weighted))
        return {k: combine(*((w, p[k]) for w, p in weighted if k in p)) for k in keys}
    if isinstance(first, (tuple, list)):
        return tuple(combine(*((w, p[i]) for w, p in weighted)) for i in range(len(first)))
    return sum(w * p for w, p in weighted)


def with_changes(base, hips=None, feet=None, knees=None, **bones):
    """A copy of `base` with some bones (keyword names use '_' for '.': UpperArm_L) or the hips, feet changed.
    Bone values add to the base's."""
    out = {"hips": base.get("hips", (0, 0, 0)), "bones": dict(base.get("bones", {})),
           "feet": dict(base.get("feet", {})), "knees": dict(base.get("knees", {}))}
    if "hands" in base:
        out["hands"] = dict(base["hands"])
    if hips is not None:
        out["hips"] = hips
    if feet:
        out["feet"].update(feet)
    if knees:
        out["knees"].update(knees)
    for key, value in bones.items():
        name = key.replace("_", ".")
        old = out["bones"].get(name, (0, 0, 0))
        out["bones"][name] = tuple(o + v for o, v in zip(old, value))
    return out


def set_bones(base, **bones):
    """Like with_changes, but the values replace the base's."""
    out = with_changes(base)
    for key, value in bones.items():
        out["bones"][key.replace("_", ".")] = value
    return out
