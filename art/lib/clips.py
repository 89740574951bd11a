"""Keys clips on the shared skeleton, one NLA track (and one glTF animation) per clip.

A clip is a list of keys (time in seconds, pose, easing into it). Every frame is solved (legs reach their feet),
so planted feet stay put between keys. Looping clips pass through their keys on a Catmull-Rom spline and end on
their first pose; the others ease from key to key. Clip names are the game's basic-move names (Idle,
MoveForward, ...) or the fighter's move names (Jab).
"""
import math

import bpy

import pose as posing

FPS = 30

EASE = {
    "linear": lambda t: t,
    "smooth": lambda t: t * t * (3 - 2 * t),
    "out": lambda t: 1 - (1 - t) * (1 - t),  # fast start, settles: a strike's extension
    "in": lambda t: t * t,  # slow start, accelerates: a fall
    "snap": lambda t: 1 - (1 - t) ** 3,
}


def sample(keys, t, loop, length):
    if loop:
        # Keys at their times with a wrap; the spline passes through each.
        times = [k[0] for k in keys]
        n = len(keys)
        i = max(j for j in range(n) if times[j] <= t)
        t0 = times[i]
        t1 = times[i + 1] if i + 1 < n else length
        u = (t - t0) / (t1 - t0) if t1 > t0 else 0.0
        p0, p1, p2, p3 = (keys[(i + k) % n][1] for k in (-1, 0, 1, 2))
        u2, u3 = u * u, u * u * u
        return posing.combine(
            (-0.5 * u3 + u2 - 0.5 * u, p0), (1.5 * u3 - 2.5 * u2 + 1.0, p1),
            (-1.5 * u3 + 2 * u2 + 0.5 * u, p2), (0.5 * u3 - 0.5 * u2, p3))
    if t <= keys[0][0]:
        return keys[0][1]
    for (ta, pa, _), (tb, pb, ease) in zip(keys, keys[1:]):
        if t <= tb:
            u = (t - ta) / (tb - ta) if tb > ta else 1.0
            return stepped(pa, pb, EASE[ease](u), posing.mix(pa, pb, EASE[ease](u)))
    return keys[-1][1]


def stepped(pa, pb, u, p):
    """`p`, the pose `u` of the way from `pa` to `pb`, with every foot that leaves one spot of the floor for another
    stepping there: it rises in place, travels while it is up and comes down on its new spot, instead of sliding
    over the floor. Feet in the air at either end (kicks, sweeps) move as they were keyed."""
    feet = None
    for side, a in pa.get("feet", {}).items():
        b = pb.get("feet", {}).get(side)
        if b is None or a[2] > 0.01 or b[2] > 0.01:
            continue
        distance = math.hypot(b[0] - a[0], b[1] - a[1])
        if distance < 0.03:
            continue
        travel = min(1.0, max(0.0, (u - 0.2) / 0.6))
        travel = travel * travel * (3 - 2 * travel)
        lift = min(0.45, 0.15 + 0.6 * distance) * math.sin(math.pi * u)
        feet = feet or dict(p["feet"])
        feet[side] = (a[0] + (b[0] - a[0]) * travel, a[1] + (b[1] - a[1]) * travel, lift) + tuple(feet[side][3:])
    if feet:
        p = dict(p)
        p["feet"] = feet
    return p


def key_clip(armature, skeleton, name, keys, length, loop, pose_function=None):
    """Writes one clip as an action on its own NLA track. `pose_function(t)` may replace the keys (cycles)."""
    action = bpy.data.actions.new(name)
    armature.animation_data_create()
    armature.animation_data.action = action
    bones = armature.pose.bones
    for pb in bones:
        pb.rotation_mode = "QUATERNION"
    frames = int(round(length * FPS))
    for f in range(frames + 1):
        t = f / FPS
        if loop and f == frames:
            t = 0.0  # the loop ends on its first pose
        p = pose_function(t) if pose_function else sample(keys, t, loop, length)
        basis, hips = skeleton.solve(p)
        for pb in bones:
            pb.rotation_quaternion = basis[pb.name]
            pb.keyframe_insert("rotation_quaternion", frame=f)
        hips_bone = bones["Hips"]
        hips_bone.location = skeleton.rest["Hips"].inverted() @ hips
        hips_bone.keyframe_insert("location", frame=f)
    for fc in action.fcurves:
        for kp in fc.keyframe_points:
            kp.interpolation = "LINEAR"
    track = armature.animation_data.nla_tracks.new()
    track.name = name
    strip = track.strips.new(name, 0, action)
    strip.name = name
    armature.animation_data.action = None
    for pb in bones:
        pb.rotation_quaternion = (1, 0, 0, 0)
        pb.location = (0, 0, 0)
    return action


def make_all(armature, fighter):
    skeleton = posing.Skeleton(armature)
    bpy.context.scene.render.fps = FPS
    for name, (keys, length, loop, function) in fighter.clips(skeleton).items():
        key_clip(armature, skeleton, name, keys, length, loop, function)
    bpy.context.scene.frame_start = 0
