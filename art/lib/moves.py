"""The basic moves as keyed poses, shaped by a fighter's STYLE (stance width, guard, timing, walking speeds).

Clips are made in place: the game moves the fighter, so a walking clip's planted foot slides backwards under the
body at exactly the fighter's walking speed (STYLE "walk_speed", units per second), which keeps it still on the
ground once the game moves the body forwards at that speed.
"""
import math

from pose import mix, set_bones, with_changes

# Fists: every finger curled, the thumb folded over them.
FIST = {
    "Index1": (0, 0, -85), "Index2": (0, 0, -95), "Fingers1": (0, 0, -85), "Fingers2": (0, 0, -95),
    "Thumb1": (-20, 0, -30), "Thumb2": (0, 0, -40),
}


def fists(bones):
    out = dict(bones)
    for side in "LR":
        for name, value in FIST.items():
            out[f"{name}.{side}"] = value
    return out


def stance(s):
    """The fighting stance: lead (left) foot forward, body turned side-on, hands up."""
    turn = s["turn"]
    bones = fists({
        "Hips": (6, -turn, 0), "Spine": (6, -4, 0), "Chest": (4, -4, 0), "Neck": (-4, turn * 0.45, 0),
        "Head": (-6, turn * 0.4, 0),
        "Shoulder.L": (8, 0, -6), "Shoulder.R": (4, 0, -6),
        "UpperArm.L": (s["guard_lead"], -20, -50), "LowerArm.L": (105, -10, 0), "Hand.L": (0, -30, 10),
        "UpperArm.R": (s["guard_rear"], 10, -58), "LowerArm.R": (128, -10, 0), "Hand.R": (0, -30, 10),
    })
    w, d = s["stance_width"], s["stance_depth"]
    return {
        "hips": (0.02, 0.04, -s["crouch"]),
        "bones": bones,
        "feet": {"L": (w * 0.5, -d * 0.5, 0, -turn * 0.35, 0), "R": (-w * 0.5, d * 0.5, 0, -turn - 12, 8)},
        "knees": {"L": (0.3, -1, 0), "R": (-0.5, -0.85, 0)},
    }


def idle(s):
    """Breathing in the stance, with a small bounce of the knees."""
    base = stance(s)
    keys = []
    n = 4
    for i in range(n):
        a = 2 * math.pi * i / n
        keys.append((s["idle_length"] * i / n, with_changes(
            base, hips=(0.02, 0.04, -s["crouch"] - 0.05 * (1 - math.cos(a)) * 0.5 * s["bounce"]),
            Chest=(1.5 * math.sin(a), 0, 0), Spine=(1.0 * math.sin(a), 0, 0),
            Head=(-1.5 * math.sin(a), 0, 0),
            UpperArm_L=(3 * math.sin(a), 0, 0), UpperArm_R=(-2 * math.sin(a + 1), 0, 0),
            LowerArm_L=(-4 * math.sin(a), 0, 0)), "smooth"))
    return keys, s["idle_length"], True, None


def walk(s, direction):
    """A stance walk (direction 1 forward, -1 back) as a function of time: each foot is planted for most of the
    cycle and slides back under the body at the walking speed, then lifts and swings forward."""
    base = stance(s)
    speed = s["walk_speed"] if direction > 0 else s["back_speed"]
    cycle = s["walk_cycle"] if direction > 0 else s["back_cycle"]
    planted = 0.62
    stride = speed * cycle * planted  # how far a planted foot travels under the body

    def foot_at(phase, home):
        """(y offset, lift, pitch) of a foot at a phase of the cycle (0: it lands, front-most)."""
        x, y, lift, yaw, pitch = home
        if phase < planted:
            u = phase / planted
            dy = stride * (u - 0.5)  # back under the body at the walking speed
            heel = 14 * max(0.0, (u - 0.8) / 0.2)  # the heel peels off before the foot leaves
            return (x, y + direction * dy, 0.0, yaw, max(pitch, heel))
        u = (phase - planted) / (1 - planted)
        swing = 0.5 - 0.5 * math.cos(math.pi * u)  # eases forward
        dy = stride * (0.5 - swing)
        return (x, y + direction * dy, s["step_lift"] * math.sin(math.pi * u), yaw,
                14 * (1 - u) * (1 - u) + pitch * u)

    def at(t):
        phase = (t / cycle) % 1.0
        a = 2 * math.pi * phase
        lead = foot_at(phase if direction > 0 else (phase + 0.5) % 1.0, base["feet"]["L"])
        rear = foot_at((phase + 0.5) % 1.0 if direction > 0 else phase, base["feet"]["R"])
        bob = -0.06 * math.cos(2 * a)  # lowest as the weight passes between the feet
        p = with_changes(base, hips=(0.02, 0.04, -s["crouch"] + bob),
                         feet={"L": lead, "R": rear},
                         Hips=(0, 5 * math.sin(a), 0), Chest=(0, -4 * math.sin(a), 0),
                         Head=(0, -2 * math.sin(a), 0),
                         UpperArm_L=(4 * math.sin(a), 0, 0), UpperArm_R=(-4 * math.sin(a), 0, 0),
                         Spine=(3 * direction, 0, 0))
        return p

    return [], cycle, True, at


def crouch(s):
    base = stance(s)
    low = with_changes(base, hips=(0.02, 0.2, -s["crouch"] - 1.05),
                       Hips=(22, 0, 0), Spine=(10, 0, 0), Chest=(6, 0, 0), Neck=(-12, 0, 0), Head=(-16, 0, 0),
                       UpperArm_L=(-10, 0, 8), UpperArm_R=(-8, 0, 6), LowerArm_L=(8, 0, 0))
    low["feet"]["L"] = (0.42, -0.7, 0, -15, 0)
    low["feet"]["R"] = (-0.45, 0.55, 0, -35, 22)
    breathe = with_changes(low, hips=(0.02, 0.2, -s["crouch"] - 1.08), Chest=(2, 0, 0))
    return [(0.0, low, "smooth"), (0.6, breathe, "smooth")], 1.2, True, None


def jump_set(s):
    """TakeOff (the dip before leaving the ground), JumpStraight (rising, tucked), FallStraight (legs reaching
    down for the landing) and Landing (absorbing, back to the stance)."""
    base = stance(s)
    dip = with_changes(base, hips=(0.02, 0.1, -s["crouch"] - 0.55), Hips=(14, 0, 0), Spine=(8, 0, 0),
                       UpperArm_L=(-20, 0, 10), UpperArm_R=(-20, 0, 10), Head=(-10, 0, 0))
    dip["feet"]["R"] = base["feet"]["R"][:4] + (12,)
    push = with_changes(base, hips=(0.02, 0.0, 0.15), Hips=(-4, 10, 0), Chest=(-6, 0, 0),
                        UpperArm_L=(35, 0, 20), UpperArm_R=(30, 0, 20))
    push["feet"]["L"] = base["feet"]["L"][:2] + (0.03, base["feet"]["L"][3], 35)
    push["feet"]["R"] = base["feet"]["R"][:2] + (0.03, base["feet"]["R"][3], 40)
    takeoff = [(0.0, base, "smooth"), (0.1, dip, "out"), (0.2, push, "snap")]

    def air(thigh_l, knee_l, thigh_r, knee_r, **more):
        p = with_changes(base, hips=(0.02, 0.0, 0.1), **more)
        p["feet"] = {}
        p["bones"].update({"UpperLeg.L": (thigh_l, 0, 6), "LowerLeg.L": (knee_l, 0, 0),
                           "UpperLeg.R": (thigh_r, 0, 6), "LowerLeg.R": (knee_r, 0, 0),
                           "Foot.L": (-20, 0, 0), "Foot.R": (-25, 0, 0)})
        return p

    tuck = air(80, -115, 55, -120, Hips=(8, 10, 0), Spine=(10, 0, 0), Head=(-12, 0, 0),
               UpperArm_L=(-10, 0, 0), UpperArm_R=(-10, 0, 0))
    tuck_top = air(92, -125, 66, -128, Hips=(12, 10, 0), Spine=(12, 0, 0), Head=(-14, 0, 0),
                   UpperArm_L=(-14, 0, 4), UpperArm_R=(-12, 0, 4))
    rising = [(0.0, air(25, -35, 15, -45, Hips=(0, 10, 0)), "smooth"), (0.18, tuck, "out"),
              (0.45, tuck_top, "smooth")]
    reach = air(25, -30, 10, -38, Hips=(2, 4, 0), UpperArm_L=(10, 0, 15), UpperArm_R=(8, 0, 12))
    falling = [(0.0, tuck_top, "smooth"), (0.3, reach, "smooth")]
    land_low = with_changes(base, hips=(0.02, 0.15, -s["crouch"] - 0.7), Hips=(18, 0, 0), Spine=(10, 0, 0),
                            Head=(-12, 0, 0), UpperArm_L=(-25, 0, 18), UpperArm_R=(-22, 0, 18))
    landing = [(0.0, with_changes(base, hips=(0.02, 0.05, -s["crouch"] - 0.1)), "smooth"),
               (0.08, land_low, "out"), (0.32, base, "smooth")]
    return {"TakeOff": (takeoff, 0.2, False, None), "JumpStraight": (rising, 0.45, False, None),
            "FallStraight": (falling, 0.3, False, None), "Landing": (landing, 0.32, False, None)}


def jab(s, skeleton):
    """The lead-hand jab: wind-up (a small dip and the shoulders coil), contact (the arm straight at the
    opponent's chin, the lead shoulder and hips turned behind it, the rear heel off the ground), follow-through
    (held a moment, then back along the same line to the guard). The arms are solved to reach their fists."""
    base = stance(s)
    t = s["jab_timing"]  # wind-up end, contact, hold end, recovered
    lead, rear = base["feet"]["L"], base["feet"]["R"]
    step = (lead[0], lead[1] - 0.28, 0, lead[3], 0)

    def fists_from(p):
        out = with_changes(p)
        out["hands"] = {side: skeleton.arm_target(p, side) for side in "LR"}
        return out

    guard = fists_from(base)
    # The lead foot lifts as the shoulders coil, lands with the blow, and steps home in the recovery.
    coil = with_changes(base, hips=(0.02, 0.1, -s["crouch"] - 0.06), Hips=(0, 6, 0), Chest=(0, 6, 0),
                        UpperArm_L=(-8, 0, 4), LowerArm_L=(10, 0, 0), Head=(-2, 0, 0))
    coil["feet"]["L"] = (lead[0], lead[1] - 0.05, 0.14, lead[3], -6)
    coil = fists_from(coil)
    hit = with_changes(base, hips=(0.05, -0.22, -s["crouch"] - 0.08),
                       Hips=(0, -14, 0), Spine=(4, -6, 0), Chest=(2, -16, 0), Neck=(0, 10, 0), Head=(2, 16, 0),
                       Shoulder_L=(16, 0, 6), Shoulder_R=(-6, 0, 0))
    hit["feet"]["L"] = step
    hit["feet"]["R"] = (rear[0], rear[1], 0, rear[3] - 6, 24)
    joints = skeleton.joint_positions(hit)
    shoulder = joints["UpperArm.L"]
    reach = (skeleton.head["Hand.L"] - skeleton.head["UpperArm.L"]).length * 0.97
    aim_at = (-0.12, -1.0, -0.04)
    norm = sum(a * a for a in aim_at) ** 0.5
    fist = tuple(shoulder[i] + reach * aim_at[i] / norm for i in range(3))
    rear_guard = skeleton.arm_target(hit, "R")
    hit = with_changes(hit)
    hit["hands"] = {"L": fist + (0.9, 0.3, -0.3), "R": rear_guard}
    hit["bones"]["Hand.L"] = (0, -80, 0)
    hold = with_changes(hit)
    hold["hands"] = {"L": tuple(f + d for f, d in zip(fist, (0.0, 0.04, -0.03))) + (0.9, 0.3, -0.3),
                     "R": rear_guard}
    back = with_changes(base, hips=(0.03, -0.08, -s["crouch"] - 0.03), Hips=(0, -4, 0), Chest=(0, -4, 0))
    back["feet"]["L"] = (lead[0], lead[1] - 0.16, 0.12, lead[3], -4)
    back = fists_from(back)
    settled = fists_from(base)
    keys = [(0.0, guard, "smooth"), (t[0], coil, "smooth"), (t[1], hit, "snap"), (t[2], hold, "linear"),
            (t[3] * 0.7, back, "smooth"), (t[3], settled, "smooth")]
    return keys, t[3], False, None


def hit_high(s):
    """Struck in the face: the head snaps back, the chest follows, the arms fly open, then the guard returns."""
    base = stance(s)
    snap = with_changes(base, hips=(0.02, 0.2, -s["crouch"] - 0.1),
                        Hips=(-6, 6, 0), Spine=(-10, 4, 0), Chest=(-12, 6, 0), Neck=(-14, 0, 0),
                        Head=(-22, 10, 8), UpperArm_L=(-30, 0, 20), UpperArm_R=(-25, 0, 18),
                        LowerArm_L=(-40, 0, 0), LowerArm_R=(-30, 0, 0))
    snap["feet"]["L"] = (0.3, -0.55, 0, -15, 12)
    reel = with_changes(snap, hips=(0.02, 0.25, -s["crouch"] - 0.16), Head=(6, 0, -4), Neck=(4, 0, 0),
                        Chest=(4, 0, 0))
    keys = [(0.0, base, "smooth"), (0.07, snap, "snap"), (0.2, reel, "smooth"), (0.5, base, "smooth")]
    return keys, 0.5, False, None


def knockdown(s):
    """A blow that takes the feet away: the head snaps back, the knees buckle, the body falls on its back and
    bounces once, then lies still (GetHitHighKnockdown); FallDown is lying there."""
    base = stance(s)
    snap = with_changes(base, hips=(0.02, 0.3, -s["crouch"] - 0.1),
                        Hips=(-10, 8, 0), Spine=(-12, 0, 0), Chest=(-14, 6, 0), Neck=(-16, 0, 0), Head=(-24, 10, 6),
                        UpperArm_L=(-40, 0, 35), UpperArm_R=(-35, 0, 30), LowerArm_L=(-60, 0, 0),
                        LowerArm_R=(-50, 0, 0))
    buckle = with_changes(snap, hips=(0.02, 0.9, -1.1), Hips=(-28, 0, 0), Head=(10, 0, 0))
    lead, rear = base["feet"]["L"], base["feet"]["R"]
    buckle["feet"]["L"] = lead[:4] + (26,)  # the feet stay where they stood, heels rising
    buckle["feet"]["R"] = rear[:4] + (20,)

    def lying(height, head_lift):
        p = set_bones(base, Hips=(-88, 6, 0), Spine=(6, 0, 0), Chest=(4, 0, 0), Neck=(head_lift, 0, 0),
                      Head=(head_lift * 0.5, 12, 0),
                      UpperArm_L=(12, 0, 30), LowerArm_L=(12, 0, 0), UpperArm_R=(8, 0, 20),
                      LowerArm_R=(24, 0, 0), Hand_L=(0, 0, 0), Hand_R=(0, 0, 0))
        p["hips"] = (0.02, 1.8, -2.55 + height + s.get("lie_height", 0.0))  # a bulkier body lies higher
        # Toes up, resting on the heels: the ball is raised by the turn about it.
        p["feet"] = {"L": (0.4, -0.75, 0.4 + height * 0.4, -5, -70), "R": (-0.45, -0.25, 0.27 + height * 0.3, 10, -40)}
        p["knees"] = {"L": (0, 0, 1), "R": (0.2, 0, 1)}
        return p

    down = lying(0.0, 4)
    bounce = lying(0.18, 14)
    # Falling: the feet leave the ground and swing up on their way to where the legs will lie.
    falling = mix(buckle, down, 0.55)
    falling["feet"] = {side: mix(buckle["feet"][side], down["feet"][side], 0.6)[:2] + (0.45,) +
                       mix(buckle["feet"][side], down["feet"][side], 0.6)[3:] for side in "LR"}
    keys = [(0.0, base, "smooth"), (0.08, snap, "snap"), (0.3, buckle, "smooth"), (0.46, falling, "in"),
            (0.6, down, "in"),
            (0.7, bounce, "out"), (0.82, down, "in"), (1.3, lying(0.0, 0), "smooth")]
    rest = lying(0.0, 0)
    breathe = with_changes(rest, Chest=(-2, 0, 0))
    return {"GetHitHighKnockdown": (keys, 1.3, False, None),
            "FallDown": ([(0.0, rest, "smooth"), (1.0, breathe, "smooth")], 2.0, True, None)}


def upright(s):
    """Standing tall and loose, out of the stance: for intros and victories."""
    bones = fists({
        "Hips": (0, -8, 0), "Spine": (-2, 0, 0), "Chest": (-3, 0, 0), "Neck": (0, 4, 0), "Head": (-2, 4, 0),
        "UpperArm.L": (4, 0, -38), "LowerArm.L": (18, 0, 0), "UpperArm.R": (4, 0, -38), "LowerArm.R": (18, 0, 0),
        "Hand.L": (0, -20, 0), "Hand.R": (0, -20, 0),
    })
    return {"hips": (0.0, 0.0, -0.16), "bones": bones,  # knees a little soft: the legs must reach the feet
            "feet": {"L": (0.42, -0.12, 0, 6, 0), "R": (-0.42, 0.12, 0, -10, 0)},
            "knees": {"L": (0.15, -1, 0), "R": (-0.15, -1, 0)}}


def blocks(s):
    """BlockingHighPose and its hit, BlockingCrouchingPose and its hit: the forearms close in front of the face,
    the chin drops behind them; a blocked blow shoves the body back a little."""
    base = stance(s)
    guard = with_changes(base, hips=(0.02, 0.12, -s["crouch"] - 0.08), Hips=(-2, 6, 0), Chest=(6, 8, 0),
                         Neck=(10, 0, 0), Head=(8, -6, 0),
                         UpperArm_L=(12, 0, 8), LowerArm_L=(22, 0, 0), UpperArm_R=(16, 0, 10),
                         LowerArm_R=(6, 0, 0))
    guard_breath = with_changes(guard, Chest=(1.5, 0, 0))
    shoved = with_changes(guard, hips=(0.02, 0.3, -s["crouch"] - 0.14), Hips=(-6, 0, 0), Chest=(-6, 0, 0),
                          Head=(-8, 0, 0))
    shoved["feet"]["R"] = base["feet"]["R"][:4] + (20,)
    low = crouch(s)[0][0][1]
    low_guard = with_changes(low, Chest=(8, 6, 0), Neck=(8, 0, 0), Head=(6, 0, 0),
                             UpperArm_L=(10, 0, 8), LowerArm_L=(22, 0, 0), UpperArm_R=(14, 0, 10))
    low_shoved = with_changes(low_guard, hips=(0.02, 0.42, low["hips"][2] - 0.06), Chest=(-8, 0, 0),
                              Head=(-8, 0, 0))
    return {
        "BlockingHighPose": ([(0.0, guard, "smooth"), (0.4, guard_breath, "smooth")], 0.8, True, None),
        "BlockingHighHit": ([(0.0, guard, "smooth"), (0.05, shoved, "snap"), (0.3, guard, "smooth")], 0.3, False,
                            None),
        "BlockingCrouchingPose": ([(0.0, low_guard, "smooth"), (0.4, with_changes(low_guard, Chest=(1.5, 0, 0)),
                                                                 "smooth")], 0.8, True, None),
        "BlockingCrouchingHit": ([(0.0, low_guard, "smooth"), (0.05, low_shoved, "snap"),
                                  (0.3, low_guard, "smooth")], 0.3, False, None),
    }


def more_hits(s):
    """GetHitLow (doubled over by a blow to the body) and GetHitCrouching (struck while low)."""
    base = stance(s)
    folded = with_changes(base, hips=(0.02, 0.28, -s["crouch"] - 0.22), Hips=(14, 0, 0), Spine=(16, 0, 0),
                          Chest=(14, 0, 0), Neck=(6, 0, 0), Head=(10, 0, 0),
                          UpperArm_L=(-20, 0, -4), UpperArm_R=(-10, 0, -6), LowerArm_L=(-30, 0, 0),
                          LowerArm_R=(-30, 0, 0))
    folded["feet"]["R"] = base["feet"]["R"][:4] + (16,)
    low = crouch(s)[0][0][1]
    jolt = with_changes(low, hips=(0.02, 0.4, low["hips"][2] + 0.05), Hips=(-10, 6, 0), Spine=(-10, 0, 0),
                        Chest=(-12, 6, 0), Neck=(-12, 0, 0), Head=(-18, 10, 6),
                        UpperArm_L=(-25, 0, 16), UpperArm_R=(-20, 0, 14), LowerArm_L=(-30, 0, 0))
    return {
        "GetHitLow": ([(0.0, base, "smooth"), (0.07, folded, "snap"), (0.22, with_changes(folded, Spine=(3, 0, 0)),
                                                                         "smooth"), (0.5, base, "smooth")],
                      0.5, False, None),
        "GetHitCrouching": ([(0.0, low, "smooth"), (0.07, jolt, "snap"), (0.45, low, "smooth")], 0.45, False,
                            None),
    }


def stand_up(s):
    """From lying on the back: sit up, draw the feet in, rise through a crouch into the stance."""
    base = stance(s)
    lying = knockdown(s)["FallDown"][0][0][1]
    sit = set_bones(base, Hips=(-40, 0, 0), Spine=(16, 0, 0), Chest=(12, 0, 0), Neck=(4, 0, 0), Head=(0, 0, 0),
                    UpperArm_L=(40, 0, -10), UpperArm_R=(-25, 0, 10), LowerArm_L=(60, 0, 0),
                    LowerArm_R=(20, 0, 0))
    sit["hips"] = (0.02, 1.2, -2.45 + s.get("lie_height", 0.0) + s.get("sit_height", 0.0))
    sit["feet"] = {"L": (0.45, -0.4, 0.0, -5, 0), "R": (-0.45, 0.1, 0.0, -10, 0)}
    sit["knees"] = {"L": (0.2, 0, 1), "R": (-0.2, 0, 1)}
    tuck = dict(sit)
    tuck["feet"] = {"L": (0.45, -0.5, 0.25, -10, 0), "R": (-0.45, 0.15, 0.3, -20, 0)}
    kneel = with_changes(base, hips=(0.02, 0.45, -s["crouch"] - 1.2), Hips=(34, 0, 0), Spine=(14, 0, 0),
                         Chest=(8, 0, 0), Neck=(-14, 0, 0), Head=(-18, 0, 0),
                         UpperArm_L=(-6, 0, 12), UpperArm_R=(-10, 0, 10))
    kneel["feet"]["R"] = base["feet"]["R"][:4] + (30,)
    kneel["knees"] = {"L": (0.3, -1, 0.2), "R": (-0.5, -0.85, 0.2)}
    rise = with_changes(base, hips=(0.02, 0.15, -s["crouch"] - 0.35), Hips=(12, 0, 0), Spine=(6, 0, 0))
    keys = [(0.0, lying, "smooth"), (0.3, sit, "smooth"), (0.45, tuck, "smooth"), (0.62, kneel, "smooth"),
            (0.85, rise, "smooth"), (1.05, base, "smooth")]
    return keys, 1.05, False, None


def intro(s, skeleton):
    """Walks into the light loose and upright, pounds the right fist into the left palm twice, and drops into the
    stance."""
    base = stance(s)
    tall = upright(s)
    palm = with_changes(tall, Chest=(4, -6, 0), Head=(8, -10, 0))
    palm["bones"]["Index1.L"] = (0, 0, -10)
    palm["bones"]["Index2.L"] = (0, 0, -10)
    palm["bones"]["Fingers1.L"] = (0, 0, -10)
    palm["bones"]["Fingers2.L"] = (0, 0, -10)
    palm["bones"]["Thumb1.L"] = (0, 0, 0)
    palm["bones"]["Thumb2.L"] = (0, 0, 0)
    chest = skeleton.joint_positions(palm)["Neck"]
    meet = (chest[0] + 0.05, chest[1] - 1.05, chest[2] - 0.55)
    palm["hands"] = {"L": (meet[0] + 0.12, meet[1] + 0.02, meet[2] - 0.02, 0.8, 0.4, -0.4),
                     "R": (meet[0] - 0.14, meet[1] + 0.05, meet[2] + 0.05, -0.8, 0.4, -0.4)}
    palm["bones"]["Hand.L"] = (0, 80, -40)
    wind = with_changes(palm)
    wind["hands"] = dict(palm["hands"])
    wind["hands"]["R"] = (meet[0] - 0.45, meet[1] + 0.3, meet[2] + 0.4, -0.8, 0.4, -0.4)
    tall_hands = with_changes(tall)
    tall_hands["hands"] = {side: skeleton.arm_target(tall, side) for side in "LR"}
    base_hands = with_changes(base)
    base_hands["hands"] = {side: skeleton.arm_target(base, side) for side in "LR"}
    # Into the stance in two steps, each foot lifted on its way (no foot slides on the ground).
    lead_up = mix(palm, base_hands, 0.4)
    lead_up["hands"] = mix(palm["hands"], base_hands["hands"], 0.4)
    lead_up["feet"] = dict(palm["feet"])
    lead_home, rear_home = base["feet"]["L"], base["feet"]["R"]
    lead_up["feet"]["L"] = mix(palm["feet"]["L"], lead_home, 0.5)[:2] + (0.2,) + lead_home[3:]
    lead_down = mix(palm, base_hands, 0.65)
    lead_down["hands"] = mix(palm["hands"], base_hands["hands"], 0.65)
    lead_down["feet"] = {"L": lead_home, "R": palm["feet"]["R"]}
    rear_up = mix(palm, base_hands, 0.85)
    rear_up["hands"] = mix(palm["hands"], base_hands["hands"], 0.85)
    rear_up["feet"] = {"L": lead_home, "R": mix(palm["feet"]["R"], rear_home, 0.5)[:2] + (0.2,) + rear_home[3:]}
    keys = [(0.0, tall_hands, "smooth"), (0.45, palm, "smooth"), (0.7, wind, "smooth"), (0.82, palm, "snap"),
            (1.05, wind, "smooth"), (1.17, palm, "snap"), (1.4, palm, "smooth"), (1.55, lead_up, "smooth"),
            (1.68, lead_down, "in"), (1.82, rear_up, "smooth"), (2.0, base_hands, "in")]
    return keys, 2.0, False, None


def victories(s):
    """RoundWon: a fist thrown up high, held. GameWon: both fists up, head back. TimeOut: hands dropped,
    a shrug."""
    tall = upright(s)
    pump = with_changes(tall, Chest=(-6, -10, 0), Head=(-10, -6, 0), UpperArm_R=(15, 0, 160),
                        LowerArm_R=(25, 0, 0), UpperArm_L=(0, 0, 4), LowerArm_L=(30, 0, 0))
    pump_hold = with_changes(pump, UpperArm_R=(0, 0, -6), LowerArm_R=(-10, 0, 0), Chest=(-2, 0, 0))
    both = with_changes(tall, Hips=(0, 8, 0), Chest=(-12, 0, 0), Neck=(-10, 0, 0), Head=(-12, 0, 0),
                        UpperArm_R=(15, 0, 150), LowerArm_R=(30, 0, 0), UpperArm_L=(15, 0, 150),
                        LowerArm_L=(30, 0, 0))
    both_hold = with_changes(both, Chest=(3, 0, 0), UpperArm_L=(0, 0, -6), UpperArm_R=(0, 0, -6))
    shrug = with_changes(tall, Shoulder_L=(0, 0, 14), Shoulder_R=(0, 0, 14), Head=(4, 10, -8),
                         UpperArm_L=(20, 0, 10), UpperArm_R=(20, 0, 10), LowerArm_L=(50, -40, 0),
                         LowerArm_R=(50, -40, 0))
    for side in "LR":
        for name in FIST:
            shrug["bones"][f"{name}.{side}"] = (0, 0, -10)
    return {
        "RoundWon": ([(0.0, tall, "smooth"), (0.35, pump, "snap"), (0.7, pump_hold, "smooth"),
                      (1.6, pump, "smooth")], 1.6, False, None),
        "GameWon": ([(0.0, tall, "smooth"), (0.4, both, "snap"), (0.9, both_hold, "smooth"),
                     (1.5, both, "smooth"), (2.2, both_hold, "smooth")], 2.2, False, None),
        "TimeOut": ([(0.0, tall, "smooth"), (0.5, shrug, "smooth"), (1.0, tall, "smooth")], 1.0, False, None),
    }


def jump_directions(s):
    """JumpForward / JumpBack and FallForward / FallBack: the straight jump's tuck, leaning into the travel (a
    forward somersault tuck, or a backward lean with the legs trailing)."""
    straight = jump_set(s)
    out = {}
    for name, lean, extra in (("Forward", 14, 10), ("Back", -12, -8)):
        for part in ("Jump", "Fall"):
            keys, length, loop, _ = straight[f"{part}Straight"]
            leaned = [(t, with_changes(p, Hips=(lean, 0, 0), Spine=(extra * 0.5, 0, 0), Head=(-lean * 0.5, 0, 0),
                                       UpperLeg_L=(extra, 0, 0), UpperLeg_R=(extra * 0.6, 0, 0)), e)
                      for t, p, e in keys]
            out[f"{part}{name}"] = (leaned, length, loop, None)
    return out


def air_and_floor_hits(s):
    """GetHitAir (struck in the air: arched back, limbs flung), GetHitKnockBack (shoved back off the feet a
    step, then caught), GetHitSweep (the legs taken out: the body tips back and drops to the floor)."""
    base = stance(s)
    jump = jump_set(s)["JumpStraight"][0][0][1]
    arched = with_changes(jump, Hips=(-30, 0, 0), Spine=(-14, 0, 0), Chest=(-12, 0, 0), Neck=(-14, 0, 0),
                          Head=(-20, 8, 0), UpperArm_L=(-50, 0, 40), UpperArm_R=(-45, 0, 35),
                          LowerArm_L=(-60, 0, 0), LowerArm_R=(-50, 0, 0))
    arched["bones"]["UpperLeg.L"] = (-15, 0, 10)
    arched["bones"]["UpperLeg.R"] = (10, 0, 8)
    arched["bones"]["LowerLeg.L"] = (-40, 0, 0)
    arched["bones"]["LowerLeg.R"] = (-70, 0, 0)
    air = [(0.0, jump, "smooth"), (0.08, arched, "snap"), (0.5, with_changes(arched, Hips=(-10, 0, 0)), "smooth")]
    shove = with_changes(base, hips=(0.02, 0.45, -s["crouch"] - 0.15), Hips=(-14, 6, 0), Chest=(-16, 0, 0),
                         Neck=(-10, 0, 0), Head=(-16, 0, 0), UpperArm_L=(-35, 0, 30), UpperArm_R=(-30, 0, 25),
                         LowerArm_L=(-50, 0, 0))
    lead, rear = base["feet"]["L"], base["feet"]["R"]
    shove["feet"]["L"] = lead[:2] + (0.25,) + lead[3:]  # the lead foot is lifted off the ground
    caught = with_changes(base, hips=(0.02, 0.15, -s["crouch"] - 0.3), Hips=(10, 0, 0), Spine=(8, 0, 0))
    knock = [(0.0, base, "smooth"), (0.08, shove, "snap"), (0.3, with_changes(shove, Head=(6, 0, 0)), "smooth"),
             (0.45, caught, "in"), (0.75, base, "smooth")]
    lying = knockdown(s)["FallDown"][0][0][1]
    tipped = with_changes(base, hips=(0.02, 0.6, -0.9), Hips=(-40, 0, 0), Spine=(10, 0, 0), Head=(10, 0, 0),
                          UpperArm_L=(-20, 0, 50), UpperArm_R=(-20, 0, 45))
    tipped["feet"] = {"L": (0.45, -1.2, 0.9, -10, -50), "R": (-0.45, -0.9, 0.6, -10, -30)}
    tipped["knees"] = {"L": (0.2, -0.3, 1), "R": (-0.2, -0.3, 1)}
    sweep = [(0.0, base, "smooth"), (0.12, tipped, "out"), (0.4, lying, "in"),
             (0.48, with_changes(lying, hips=(0.02, 1.8, -2.38)), "out"), (0.58, lying, "in"),
             (0.9, lying, "smooth")]
    return {"GetHitAir": (air, 0.5, False, None), "GetHitKnockBack": (knock, 0.75, False, None),
            "GetHitSweep": (sweep, 0.9, False, None)}


def uppercut(s, skeleton):
    """"Rising Tide": a rear-hand uppercut from a deep dip, the whole body rising behind it onto the toes; the
    fist ends high over the head, then the fighter drops back into the stance."""
    base = stance(s)
    lead, rear = base["feet"]["L"], base["feet"]["R"]

    def hands(p):
        out = with_changes(p)
        out["hands"] = {side: skeleton.arm_target(p, side) for side in "LR"}
        return out

    dip = with_changes(base, hips=(0.02, 0.05, -s["crouch"] - 0.6), Hips=(18, 18, 0), Spine=(10, 8, 0),
                       Chest=(8, 10, 0), Head=(-10, -10, 0), UpperArm_R=(-30, 0, 6), LowerArm_R=(-10, 0, 0))
    dip["feet"]["R"] = rear[:4] + (18,)
    # The rear hip drives through (the trunk turns to the left), carrying the rear shoulder forward under the chin.
    rise = with_changes(base, hips=(0.02, -0.45, 0.12), Hips=(-8, 24, 0), Spine=(-6, 8, 0),
                        Chest=(-8, 16, 0), Neck=(-6, -14, 0), Head=(-10, -18, 0))
    rise["feet"]["L"] = lead[:4] + (20,)
    rise["feet"]["R"] = rear[:2] + (0.05, rear[3] - 10, 55)
    joints = skeleton.joint_positions(rise)
    shoulder = joints["UpperArm.R"]
    top = (shoulder[0] + 0.35, shoulder[1] - 1.5, shoulder[2] + 1.1)
    rise = hands(rise)
    rise["hands"]["R"] = top + (-0.7, 0.6, -0.2)
    rise["bones"]["Hand.R"] = (0, 60, 0)
    held = with_changes(rise, hips=(0.02, -0.25, 0.18))
    held["hands"] = dict(rise["hands"])
    drop = hands(with_changes(base, hips=(0.02, 0.05, -s["crouch"] - 0.25), Hips=(10, 0, 0)))
    keys = [(0.0, hands(base), "smooth"), (0.1, hands(dip), "smooth"), (0.2, rise, "snap"), (0.32, held, "linear"),
            (0.52, drop, "in"), (0.7, hands(base), "smooth")]
    return keys, 0.7, False, None


def shoulder_charge(s, skeleton):
    """"Quay Ram": the lead shoulder drives forward low, both arms tucked, the rear leg pushing, two quick steps
    (each foot lifted as it travels), then the fighter recovers in the stance."""
    base = stance(s)
    lead, rear = base["feet"]["L"], base["feet"]["R"]
    load = with_changes(base, hips=(0.02, 0.15, -s["crouch"] - 0.35), Hips=(14, 14, 0), Chest=(10, 10, 0),
                        Head=(-12, -10, 0), UpperArm_L=(-20, 0, -10), LowerArm_L=(20, 0, 0))
    ram = with_changes(base, hips=(0.02, -0.6, -s["crouch"] - 0.4), Hips=(24, -30, 0), Spine=(8, -6, 0),
                       Chest=(6, -16, 0), Neck=(-14, 16, 0), Head=(-14, 20, 0),
                       Shoulder_L=(20, 0, 10), UpperArm_L=(-30, 0, -14), LowerArm_L=(30, 0, 0),
                       UpperArm_R=(10, 0, 4))
    ram["feet"]["L"] = (lead[0], lead[1] - 0.8, 0.0, lead[3], 0)
    ram["feet"]["R"] = rear[:3] + (rear[3], 50)
    step_l = mix(load, ram, 0.5)
    step_l["feet"] = dict(load["feet"])
    step_l["feet"]["L"] = (lead[0], lead[1] - 0.4, 0.25, lead[3], 0)
    back = with_changes(base, hips=(0.02, -0.2, -s["crouch"] - 0.15))
    back["feet"]["L"] = (lead[0], lead[1] - 0.4, 0.2, lead[3], 0)
    keys = [(0.0, base, "smooth"), (0.12, load, "smooth"), (0.2, step_l, "smooth"), (0.28, ram, "snap"),
            (0.4, with_changes(ram, Head=(4, 0, 0)), "linear"), (0.56, back, "smooth"), (0.72, base, "in")]
    return keys, 0.72, False, None
