"""The fighters' attacks as keyed poses, one function per kind of blow, shaped by a fighter's STYLE and timed by
the fighter's move table (art/fight/cast.py). Every blow has a wind-up (the body coils away, weight settles), the
contact (the striking limb at its target with the hips and shoulders turned in behind it, the support foot
planted) and a follow-through (held a moment, then back along the same line into the stance).

Axes as in pose.py: x to the fighter's left, -y forward, z up. The lead side is the left.
"""
import math

from mathutils import Vector

import moves
from pose import with_changes

EASES = ("smooth", "smooth", "snap", "linear", "smooth", "smooth")


def _arms(skeleton, p, keep=()):
    """The pose with both arms keyed by their wrist positions (so the solver keeps them), except `keep`."""
    out = with_changes(p)
    hands = dict(p.get("hands", {}))
    for side in "LR":
        if side not in keep or side not in hands:
            hands[side] = skeleton.arm_target(p, side)
    out["hands"] = hands
    return out


def _reach(skeleton, p, side, aim, extend=0.97, pole=(0.0, 0.6, -0.6), target=None):
    """The pose with the `side` hand driven along `aim` from its shoulder, at `extend` of the arm's length, or to
    `target` (armature space) when given: out of reach, the arm points straight at it."""
    out = _arms(skeleton, p)
    if target is None:
        joints = skeleton.joint_positions(p)
        shoulder = joints[f"UpperArm.{side}"]
        length = (skeleton.head[f"Hand.{side}"] - skeleton.head[f"UpperArm.{side}"]).length * extend
        norm = math.sqrt(sum(a * a for a in aim))
        target = tuple(shoulder[i] + length * aim[i] / norm for i in range(3))
    out["hands"][side] = tuple(target) + tuple(pole)
    return out


def _keys(timing, guard, coil, hit, hold, back, settled):
    w, c, h, e = timing
    back_t = h + (e - h) * 0.55
    return [(0.0, guard, "smooth"), (w, coil, "smooth"), (c, hit, "snap"), (h, hold, "linear"),
            (back_t, back, "smooth"), (e, settled, "smooth")]


def _low(s):
    return moves.crouch(s)[0][0][1]


def _air(s):
    base = moves.stance(s)
    p = with_changes(base, hips=(0.02, 0.0, 0.1), Hips=(8, 10, 0), Spine=(10, 0, 0), Head=(-12, 0, 0))
    p["feet"] = {}
    p["bones"].update({"UpperLeg.L": (80, 0, 6), "LowerLeg.L": (-115, 0, 0), "UpperLeg.R": (55, 0, 6),
                       "LowerLeg.R": (-120, 0, 0), "Foot.L": (-20, 0, 0), "Foot.R": (-25, 0, 0)})
    return p


def punch(s, skeleton, row, side="R", aim=(0.14, -1.0, 0.0), base=None, turn=22, lean=6, dip=0.08, step=0.2,
          target=None):
    """A straight punch of the `side` hand along `aim` (or at `target`, armature space): the rear hip drives
    round, the lead foot steps in."""
    base = base or moves.stance(s)
    lead, rear = base.get("feet", {}).get("L"), base.get("feet", {}).get("R")
    # A rear-hand (right) blow turns the trunk to the fighter's left (+ yaw), bringing the right shoulder through;
    # a lead-hand blow turns it further right. The head turns back against the trunk, eyes on the opponent.
    sign = 1 if side == "R" else -1
    guard = _arms(skeleton, base)
    coil = with_changes(base, hips=(base["hips"][0], base["hips"][1] + 0.08, base["hips"][2] - dip),
                        Hips=(0, -sign * turn * 0.3, 0), Chest=(0, -sign * turn * 0.4, 0), Head=(-2, 0, 0))
    coil = _arms(skeleton, coil)
    hit = with_changes(base, hips=(base["hips"][0], base["hips"][1] - 0.25 - step * 0.5, base["hips"][2] - dip),
                       Hips=(lean * 0.5, sign * turn, 0), Spine=(lean, sign * turn * 0.3, 0),
                       Chest=(lean * 0.5, sign * turn * 0.8, 0), Neck=(0, -sign * turn * 0.5, 0),
                       Head=(2, -sign * turn * 0.6, 0))
    if lead and rear and step:
        hit["feet"]["L"] = (lead[0], lead[1] - step, 0, lead[3], 0)
        hit["feet"]["R"] = (rear[0], rear[1], 0, rear[3] - 8, 30 if side == "R" else 16)
    hit = _reach(skeleton, hit, side, aim, target=target, pole=(0.9, 0.3, -0.3) if side == "L" else (-0.6, 0.5, -0.5))
    hit["bones"][f"Hand.{side}"] = (0, -80 if side == "L" else 80, 0)
    hold = with_changes(hit)
    hold["hands"] = dict(hit["hands"])
    back = _arms(skeleton, with_changes(base, hips=(base["hips"][0], base["hips"][1] - 0.06, base["hips"][2] - dip * 0.4),
                                        Hips=(0, -sign * turn * 0.2, 0)))
    keys = _keys(row["timing"], guard, coil, hit, hold, back, guard)
    return keys, row["timing"][3], False, None


def hook(s, skeleton, row, side="L", high=True):
    """A hook: the elbow up and out, the fist swinging round to the head with the whole trunk turning."""
    target = (-0.2 if side == "L" else 0.2, -2.5, 4.6 if high else 3.6)
    return punch(s, skeleton, row, side, turn=34, lean=4, dip=0.12, step=0.1, target=target)


def kick(s, skeleton, row, side="R", height=1.6, forward=2.3, base=None, chamber=1.2, lean=-10, turn=30, rise=0.02,
         tuck=True):
    """A kick with the `side` leg: the knee chambers up, the foot snaps out at `height` above its rest and
    `forward` in front of the body, the trunk leaning back over the planted foot; then the knee folds back. The
    hips `rise` as the knee chambers; without `tuck` the foot chambers straight up from where it stands (from a
    crouch, drawing it in under the body would fold the shin through the floor)."""
    base = base or moves.stance(s)
    other = "L" if side == "R" else "R"
    planted = base["feet"][other]
    home = base["feet"][side]
    sign = 1 if side == "R" else -1
    guard = _arms(skeleton, base)
    coil = with_changes(base, hips=(base["hips"][0] - sign * 0.1, base["hips"][1] + 0.05, base["hips"][2] + rise),
                        Hips=(-4, sign * turn * 0.3, 0), Chest=(-2, sign * 6, 0))
    coil["feet"][side] = (home[0] * 0.5, -0.5, chamber, home[3], -30) if tuck else home[:2] + (chamber, home[3], -30)
    coil["knees"] = dict(coil.get("knees", {}))
    coil["knees"][side] = (sign * -0.3, -1, 0.6)
    coil = _arms(skeleton, coil)
    hit = with_changes(base, hips=(base["hips"][0] - sign * 0.15, base["hips"][1] + 0.25,
                                   base["hips"][2] + max(0.05, rise * 0.6)),
                       Hips=(lean, -sign * turn, sign * 8), Spine=(lean * 0.5, -sign * 6, 0),
                       Chest=(lean * 0.3, -sign * 8, 0), Neck=(0, sign * 10, 0), Head=(-4, sign * 14, 0),
                       UpperArm_L=(-10, 0, 14), UpperArm_R=(-10, 0, 14))
    hit["feet"][other] = planted[:4] + (0,)
    hit["feet"][side] = (home[0] * 0.3 + sign * 0.2, -forward, height, home[3] + sign * 20, -55)
    hit["knees"] = dict(hit.get("knees", {}))
    hit["knees"][side] = (sign * -0.6, -0.2, 1.0) if height > 1.0 else (0, -1, 0.3)
    hit = _arms(skeleton, hit)
    hold = with_changes(hit)
    hold["hands"] = dict(hit["hands"])
    back = with_changes(coil)
    back["hands"] = dict(coil["hands"])
    keys = _keys(row["timing"], guard, coil, hit, hold, back, guard)
    return keys, row["timing"][3], False, None


def sweep(s, skeleton, row):
    """A low spinning sweep: dropped onto the lead leg, hands near the floor, the rear leg swung along the ground."""
    low = _low(s)
    guard = _arms(skeleton, low)
    coil = with_changes(low, hips=(low["hips"][0], low["hips"][1] + 0.05, low["hips"][2]), Hips=(10, 20, 0),
                        Chest=(6, 10, 0), UpperArm_L=(20, 0, 10), UpperArm_R=(20, 0, 10))
    # The rear foot comes off the floor before it swings, so its toes do not turn through the boards.
    coil["feet"]["R"] = low["feet"]["R"][:2] + (0.35,) + low["feet"]["R"][3:]
    coil = _arms(skeleton, coil)
    hit = with_changes(low, hips=(low["hips"][0] + 0.2, low["hips"][1] - 0.1, low["hips"][2] - 0.15),
                       Hips=(18, -40, 0), Spine=(10, -10, 0), Chest=(8, -16, 0), Head=(-14, 26, 0),
                       UpperArm_L=(40, 0, 30), UpperArm_R=(30, 0, 20), LowerArm_L=(-20, 0, 0))
    hit["feet"]["R"] = (0.9, -2.1, 0.3, 60, -40)  # skimming the floor: lower, the shin would dip through it
    hit["knees"] = dict(hit.get("knees", {}))
    hit["knees"]["R"] = (0.3, -0.3, 1.0)
    hit = _arms(skeleton, hit)
    hold = with_changes(hit)
    hold["hands"] = dict(hit["hands"])
    hold["feet"]["R"] = (1.2, -1.7, 0.3, 80, -40)
    keys = _keys(row["timing"], guard, coil, hit, hold, coil, guard)
    return keys, row["timing"][3], False, None


def grab(s, skeleton, row):
    """Both hands reach out at chest height and close on the opponent's collar."""
    base = moves.stance(s)
    guard = _arms(skeleton, base)
    hit = with_changes(base, hips=(0.02, -0.2, -s["crouch"] - 0.12), Hips=(6, -6, 0), Spine=(8, 0, 0))
    hit["feet"]["L"] = base["feet"]["L"][:1] + (base["feet"]["L"][1] - 0.25, 0) + base["feet"]["L"][3:4] + (0,)
    hit = _reach(skeleton, hit, "L", (-0.1, -1.0, 0.05), 0.92)
    hit = _reach(skeleton, hit, "R", (0.3, -1.0, 0.05), 0.88)
    hold = with_changes(hit)
    hold["hands"] = dict(hit["hands"])
    keys = _keys(row["timing"], guard, _arms(skeleton, with_changes(base, Hips=(0, 8, 0))), hit, hold, guard, guard)
    return keys, row["timing"][3], False, None


def throw_slam(s, skeleton, row):
    """The throw: the grip pulled in, the hips turning a quarter round, both arms hauling across and down."""
    base = moves.stance(s)
    guard = _arms(skeleton, base)
    pull = with_changes(base, hips=(0.02, 0.05, -s["crouch"] - 0.2), Hips=(4, 20, 0), Chest=(0, 16, 0))
    pull = _reach(skeleton, pull, "L", (-0.3, -0.8, 0.1), 0.7)
    pull = _reach(skeleton, pull, "R", (0.2, -0.9, 0.1), 0.7)
    heave = with_changes(base, hips=(0.1, -0.1, -s["crouch"] - 0.35), Hips=(20, -60, 0), Spine=(10, -20, 0),
                         Chest=(10, -20, 0), Head=(-10, 30, 0))
    heave = _reach(skeleton, heave, "L", (-0.9, -0.3, -0.4), 0.9)
    heave = _reach(skeleton, heave, "R", (-0.7, -0.6, -0.3), 0.9)
    hold = with_changes(heave)
    hold["hands"] = dict(heave["hands"])
    keys = _keys(row["timing"], guard, pull, heave, hold, _arms(skeleton, with_changes(base, Hips=(6, -10, 0))), guard)
    return keys, row["timing"][3], False, None


def throw_tech(s, skeleton, row):
    """Breaking a grip: both palms shove forward and the fighter hops back a step."""
    base = moves.stance(s)
    guard = _arms(skeleton, base)
    shove = with_changes(base, hips=(0.02, 0.2, -s["crouch"] - 0.1), Hips=(-4, 0, 0), Chest=(-4, 0, 0))
    shove = _reach(skeleton, shove, "L", (0.0, -1.0, 0.1), 0.9)
    shove = _reach(skeleton, shove, "R", (0.1, -1.0, 0.1), 0.9)
    hold = with_changes(shove)
    hold["hands"] = dict(shove["hands"])
    keys = _keys(row["timing"], guard, guard, shove, hold, guard, guard)
    return keys, row["timing"][3], False, None


def hammer(s, skeleton, row):
    """Both fists raised high, then brought down together in front at waist height, the body folding behind them."""
    base = moves.stance(s)
    guard = _arms(skeleton, base)
    up = with_changes(base, hips=(0.02, 0.1, -s["crouch"] + 0.05), Hips=(-10, 0, 0), Chest=(-14, 0, 0),
                      Head=(-6, 0, 0))
    up = _reach(skeleton, up, "L", (-0.2, -0.2, 1.0), 0.9)
    up = _reach(skeleton, up, "R", (0.2, -0.2, 1.0), 0.9)
    down = with_changes(base, hips=(0.02, -0.2, -s["crouch"] - 0.45), Hips=(24, 0, 0), Spine=(14, 0, 0),
                        Chest=(10, 0, 0), Head=(-14, 0, 0))
    down = _reach(skeleton, down, "L", (-0.15, -1.0, -0.5), 0.95)
    down = _reach(skeleton, down, "R", (0.15, -1.0, -0.5), 0.95)
    hold = with_changes(down)
    hold["hands"] = dict(down["hands"])
    keys = _keys(row["timing"], guard, up, down, hold, _arms(skeleton, with_changes(base, Hips=(10, 0, 0))), guard)
    return keys, row["timing"][3], False, None


def counter(s, skeleton, row):
    """A waiting guard: the lead forearm up across the face, weight back, ready to catch a blow."""
    base = moves.stance(s)
    guard = _arms(skeleton, base)
    wait = with_changes(base, hips=(0.02, 0.2, -s["crouch"] - 0.2), Hips=(-4, 12, 0), Chest=(-4, 10, 0),
                        Head=(6, -6, 0))
    wait = _reach(skeleton, wait, "L", (-0.2, -0.7, 0.6), 0.7)
    hold = with_changes(wait, Chest=(1, 0, 0))
    hold["hands"] = dict(wait["hands"])
    keys = _keys(row["timing"], guard, wait, wait, hold, guard, guard)
    return keys, row["timing"][3], False, None


def knee(s, skeleton, row):
    """A rising rear knee to the body, both hands pulling the opponent's head down into it."""
    base = moves.stance(s)
    out = kick(s, skeleton, row, "R", height=1.9, forward=0.8, chamber=1.0, lean=-4, turn=14)
    keys = out[0]
    for i in (2, 3):
        p = keys[i][1]
        p = _reach(skeleton, p, "L", (-0.1, -1.0, 0.0), 0.8)
        p = _reach(skeleton, p, "R", (0.2, -1.0, 0.0), 0.8)
        keys[i] = (keys[i][0], p, keys[i][2])
    return out


def call(s, skeleton, row):
    """A whistle and a wave up to the rooftops: the lead arm raised high, the body turned to look up."""
    base = moves.stance(s)
    guard = _arms(skeleton, base)
    wave = with_changes(base, hips=(0.02, 0.1, -s["crouch"] + 0.05), Hips=(-4, 10, 0), Chest=(-10, 14, 0),
                        Neck=(-14, 10, 0), Head=(-20, 10, 0))
    wave = _reach(skeleton, wave, "L", (-0.3, -0.3, 1.0), 0.95)
    hold = with_changes(wave)
    hold["hands"] = dict(wave["hands"])
    keys = _keys(row["timing"], guard, guard, wave, hold, guard, guard)
    return keys, row["timing"][3], False, None


def cast(s, skeleton, row, up=0.0):
    """Both palms pushed out at chest height (or rising), sending the lantern light away from the rear hip."""
    base = moves.stance(s)
    guard = _arms(skeleton, base)
    gather = with_changes(base, hips=(0.02, 0.15, -s["crouch"] - 0.12), Hips=(0, 24, 0), Chest=(0, 18, 0))
    gather = _reach(skeleton, gather, "L", (-0.3, 0.3, -0.4), 0.6)
    gather = _reach(skeleton, gather, "R", (0.2, 0.5, -0.4), 0.6)
    push = with_changes(base, hips=(0.02, -0.2, -s["crouch"] - 0.1), Hips=(4, -20, 0), Chest=(2, -14, 0),
                        Head=(2, 18, 0))
    push["feet"]["L"] = base["feet"]["L"][:1] + (base["feet"]["L"][1] - 0.2, 0) + base["feet"]["L"][3:4] + (0,)
    push = _reach(skeleton, push, "L", (0.0, -1.0, up), 0.96)
    push = _reach(skeleton, push, "R", (0.25, -1.0, up), 0.96)
    hold = with_changes(push)
    hold["hands"] = dict(push["hands"])
    keys = _keys(row["timing"], guard, gather, push, hold, guard, guard)
    return keys, row["timing"][3], False, None


def stance_change(s, skeleton, row):
    """A small hop into a new guard: down, up onto the toes, settled."""
    base = moves.stance(s)
    guard = _arms(skeleton, base)
    down = _arms(skeleton, with_changes(base, hips=(0.02, 0.1, -s["crouch"] - 0.35), Hips=(12, 20, 0)))
    up = with_changes(base, hips=(0.02, 0.0, -s["crouch"] + 0.1), Hips=(-4, -10, 0))
    up["feet"]["L"] = base["feet"]["L"][:4] + (25,)
    up["feet"]["R"] = base["feet"]["R"][:4] + (30,)
    up = _reach(skeleton, up, "R", (0.1, -0.6, 0.8), 0.9)
    keys = _keys(row["timing"], guard, down, up, up, down, guard)
    return keys, row["timing"][3], False, None


def _pole_point(skeleton, p, s, along):
    """Where a point `along` the pole from the grip is in pose `p` (armature space)."""
    grip, axis, reach = s["pole"]
    skeleton.solve(p)
    hand = skeleton.last_turns["Hand.R"]
    rest = Vector(grip) + Vector(axis) * along - skeleton.head["Hand.R"]
    return skeleton.last_positions["Hand.R"] + hand @ rest


def _pole_at(skeleton, p, s, tip, direction, support=0.8):
    """The pose with the pole in the right fist lying along `direction` with its tip at `tip` (armature space),
    and the left hand on the pole `support` further up it from the fist, elbow down."""
    _, axis, reach = s["pole"]
    d = Vector(direction).normalized()
    out = _reach(skeleton, p, "R", None, target=tuple(Vector(tip) - d * reach), pole=(-0.8, 0.4, -0.4))
    out = skeleton.turn_towards(out, "Hand.R", axis, d)
    out["hands"] = dict(out["hands"])
    out["hands"]["L"] = tuple(_pole_point(skeleton, out, s, support)) + (0.3, 0.3, -1.0)
    return out


def pole_thrust(s, skeleton, row, low=False):
    """The lamp pole driven out with both hands: drawn back along the rear hip, then thrust from the chest (or,
    `low`, swept along the floor from a crouch) with the trunk turning in behind it, the lead foot stepping in. The
    pole's tip strikes, level with the opponent's chest (or ankles) at a close fighting distance."""
    base = _low(s) if low else moves.stance(s)
    tip, direction = ((0.0, -2.9, 0.3), (0.0, -1.0, -0.5)) if low else ((0.0, -3.1, 3.8), (0.0, -1.0, -0.12))
    guard = _arms(skeleton, base)
    hx, hy, hz = base["hips"]
    coil = with_changes(base, hips=(hx, hy + 0.15, hz - 0.1), Hips=(2, 14, 0), Chest=(0, 12, 0), Head=(-2, -10, 0))
    drawn = (tip[0], tip[1] + 0.9, tip[2] + 0.3)
    coil = _pole_at(skeleton, coil, s, drawn, (0.1, -1.0, direction[2] - 0.1), 1.0)
    hit = with_changes(base, hips=(hx, hy - 0.35, hz - (0.1 if low else 0.15)), Hips=(8, -22, 0),
                       Spine=(8, -6, 0), Chest=(4, -12, 0), Neck=(0, 8, 0), Head=(2, 12, 0))
    lead = base["feet"]["L"]
    hit["feet"]["L"] = (lead[0], lead[1] - 0.35, 0, lead[3], 0)
    hit = _pole_at(skeleton, hit, s, tip, direction, 0.9)
    hold = with_changes(hit)
    hold["hands"] = dict(hit["hands"])
    back = with_changes(base, hips=(hx, hy - 0.1, hz - 0.05), Hips=(4, -6, 0))
    back = _pole_at(skeleton, back, s, (tip[0], tip[1] + 0.5, tip[2] + 0.4), (0.0, -1.0, direction[2] + 0.2), 1.0)
    keys = _keys(row["timing"], guard, coil, hit, hold, back, guard)
    return keys, row["timing"][3], False, None


def super_flurry(s, skeleton, row):
    """A flurry of blows, alternating hands (or feet for a kicker), ending on a full rear straight."""
    base = moves.stance(s)
    guard = _arms(skeleton, base)
    w, c, h, e = row["timing"]
    n = row.get("hits", 4)
    keys = [(0.0, guard, "smooth")]
    coil = _arms(skeleton, with_changes(base, hips=(0.02, 0.15, -s["crouch"] - 0.25), Hips=(8, 28, 0),
                                        Chest=(6, 20, 0), Head=(-6, -10, 0)))
    keys.append((w, coil, "smooth"))
    kicker = row["limb"].endswith("Foot")
    span = (h - c) / max(1, n - 1)
    for i in range(n):
        side = "L" if i % 2 == 0 else "R"
        t = c + i * span
        sub = dict(row, timing=(t - 0.05, t, t + 0.03, t + 0.1))
        if kicker and i % 2 == 1:
            p = kick(s, skeleton, sub, "R", height=1.2, forward=2.2)[0][2][1]
        else:
            target = (0.1, -3.0, 4.0 + 0.25 * (i % 3))
            p = punch(s, skeleton, sub, side, turn=30 + 4 * i, dip=0.1, target=target)[0][2][1]
        keys.append((t, p, "snap"))
        if i < n - 1:
            keys.append((t + span * 0.5, coil if i % 2 else guard, "smooth"))
    keys.append((h + (e - h) * 0.6, coil, "smooth"))
    keys.append((e, guard, "smooth"))
    keys.sort(key=lambda k: k[0])
    return keys, e, False, None


def finisher(s, skeleton, row):
    """The finishing blow: a long coil with the fist drawn right back, a step and a full-body strike."""
    return punch(s, skeleton, row, "R", turn=55, lean=14, dip=0.2, step=0.5, target=(0.0, -3.4, 4.6))


def retimed(template, row):
    """A clip made with its own fixed timing, moved onto the row's timing (key times mapped piecewise)."""
    keys, length, loop, function = template
    own = [k[0] for k in keys]
    w, c, h, e = row["timing"]
    # The template's keys: guard, wind-up, ..., contact, ..., end: map its contact (third key) and end.
    src = [0.0, own[1], own[2], own[-1]]
    dst = [0.0, w, c, e]

    def map_time(t):
        for (a, b), (x, y) in zip(zip(src, src[1:]), zip(dst, dst[1:])):
            if t <= b:
                return x + (y - x) * ((t - a) / (b - a) if b > a else 1.0)
        return dst[-1] + (t - src[-1])

    return [(map_time(t), p, ease) for t, p, ease in keys], e, loop, function


def make(s, skeleton, row):
    kind = row["clip"]
    low = _low(s)
    air = _air(s)
    if kind == "jab":
        return moves.jab(dict(s, jab_timing=row["timing"]), skeleton)
    if kind == "cross":
        return punch(s, skeleton, row, "R", turn=40, lean=8, target=(0.1, -3.0, 4.4))
    if kind == "haymaker":
        return punch(s, skeleton, row, "R", turn=50, lean=12, dip=0.15, step=0.35, target=(0.0, -3.2, 4.5))
    if kind == "backfist":
        return punch(s, skeleton, row, "L", turn=16, lean=2, dip=0.05, step=0.15, target=(0.1, -3.0, 4.8))
    if kind == "hook":
        return hook(s, skeleton, row, "L")
    if kind == "low_kick":
        return kick(s, skeleton, row, "L", height=0.5, forward=2.0, chamber=0.6, lean=-4, turn=10)
    if kind == "high_kick":
        return kick(s, skeleton, row, "R", height=3.9, forward=2.4, lean=-18)
    if kind == "crouch_jab":
        return punch(s, skeleton, row, "L", base=low, turn=12, lean=2, dip=0.0, step=0, target=(0.2, -2.7, 3.2))
    if kind == "crouch_kick":
        return kick(s, skeleton, row, "L", height=0.4, forward=2.2, base=low, chamber=0.6, lean=6, turn=8,
                    rise=0.3, tuck=False)
    if kind == "sweep":
        return sweep(s, skeleton, row)
    if kind == "jump_punch":
        return punch(s, skeleton, row, "R", base=air, turn=30, lean=18, dip=0.0, step=0, target=(0.1, -2.2, 1.4))
    if kind == "jump_kick":
        return jump_kick(s, skeleton, row, air)
    if kind == "grab":
        return grab(s, skeleton, row)
    if kind == "throw_slam":
        return throw_slam(s, skeleton, row)
    if kind == "throw_tech":
        return throw_tech(s, skeleton, row)
    if kind == "uppercut":
        return retimed(moves.uppercut(s, skeleton), row)
    if kind == "shoulder_charge":
        return retimed(moves.shoulder_charge(s, skeleton), row)
    if kind == "dash_elbow":
        return retimed(moves.shoulder_charge(s, skeleton), row)
    if kind == "hammer":
        return hammer(s, skeleton, row)
    if kind == "counter":
        return counter(s, skeleton, row)
    if kind == "knee":
        return knee(s, skeleton, row)
    if kind == "cartwheel":
        return kick(s, skeleton, row, "R", height=4.2, forward=2.2, lean=-26, turn=50)
    if kind == "call":
        return call(s, skeleton, row)
    if kind == "cast":
        return cast(s, skeleton, row)
    if kind == "cast_high":
        return cast(s, skeleton, row, up=0.6)
    if kind == "stance_change":
        return stance_change(s, skeleton, row)
    if kind == "pole_thrust":
        return pole_thrust(s, skeleton, row)
    if kind == "pole_sweep":
        return pole_thrust(s, skeleton, row, low=True)
    if kind == "super_flurry":
        return super_flurry(s, skeleton, row)
    if kind == "finisher":
        return finisher(s, skeleton, row)
    raise ValueError(f"no clip kind {kind}")


def jump_kick(s, skeleton, row, air):
    """A flying kick: from the tuck the rear leg drives down and forward, the lead knee stays tucked."""
    guard = _arms(skeleton, air)
    coil = with_changes(air, Hips=(6, 14, 0))
    coil = _arms(skeleton, coil)
    hit = with_changes(air, Hips=(-10, -24, 0), Spine=(-4, -6, 0), Head=(-4, 16, 0))
    hit["bones"].update({"UpperLeg.R": (70, 0, 6), "LowerLeg.R": (-5, 0, 0), "Foot.R": (30, 0, 0)})
    hit = _arms(skeleton, hit)
    hold = with_changes(hit)
    hold["hands"] = dict(hit["hands"])
    keys = _keys(row["timing"], guard, coil, hit, hold, coil, guard)
    return keys, row["timing"][3], False, None


def all_attacks(s, skeleton, rows):
    """The clips of a fighter's move table: {clip name: clip}."""
    return {name: make(s, skeleton, row) for name, row in rows.items()}


def fighter_clips(name, s, skeleton):
    """Every clip of a fighter: the basic moves in its style, then the attacks of its move table."""
    import cast
    out = {"Idle": moves.idle(s), "MoveForward": moves.walk(s, 1), "MoveBack": moves.walk(s, -1),
           "Crouching": moves.crouch(s)}
    out.update(moves.jump_set(s))
    out.update(moves.jump_directions(s))
    out["Jab"] = moves.jab(s, skeleton)
    out["GetHitHigh"] = moves.hit_high(s)
    out.update(moves.knockdown(s))
    out["StandUp"] = moves.stand_up(s)
    out.update(moves.blocks(s))
    out.update(moves.more_hits(s))
    out.update(moves.air_and_floor_hits(s))
    out["Intro"] = moves.intro(s, skeleton)
    out.update(moves.victories(s))
    out.update(all_attacks(s, skeleton, cast.clip_rows(name)))
    return out
