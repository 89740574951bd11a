"""The cast's moves: one table per fighter, read by the fighter builder (the clips: their timing and shape) and by
art/fight/make.py (the move data). Times are seconds of the clip; the move data counts frames at 60 per second.

A row's "timing" is (wind-up ends, contact, contact held until, back in the stance); the hit is active from the
frame of contact for "active" frames. "clip" names the clip kind that art/lib/attacks.py makes (with the fighter's
style), "limb" the body part that strikes (its hurt box follows that body part's baked position). A "distance" is
the range at which the computer opponents play the move (the default is close, or far for a projectile).
"""

# Buttons: 1 light punch, 2 heavy punch, 3 light kick, 4 heavy kick, 5 throw, 6 special (stance, assist).
QCF = ["Down", "DownForward", "Forward"]
QCB = ["Down", "DownBack", "Back"]
DP = ["Forward", "Down", "DownForward"]

# The body part that follows the tip of Sefa's lamp pole (a node carried by her right hand in her model).
POLE_TIP = "custom1"

# Timing scale and reach of each fighter's normals: Hollis is slower and heavier, Nix quicker, Sefa longer.
TEMPO = {"tovin": 1.0, "hollis": 1.15, "nix": 0.85, "sefa": 1.05}
POWER = {"tovin": 1.0, "hollis": 1.25, "nix": 0.85, "sefa": 1.0}


def normals(name):
    """The normals every fighter has, in the fighter's tempo. The jab connects in 4 to 6 frames for everyone."""
    k = TEMPO[name]

    def t(*times):
        return tuple(round(x * k, 3) for x in times)

    jab_contact = {"tovin": 0.083, "hollis": 0.1, "nix": 0.083, "sefa": 0.1}[name]
    return [
        dict(name="Jab", title="Jab", clip="jab", limb="leftHand", timing=(jab_contact * 0.5, jab_contact,
             jab_contact + 0.05, jab_contact + 0.25), active=3, buttons=["Button1"], state="Stand",
             hit="Mid", strength="Weak", damage=30, stun=14, block=8, push=3, links=["Cross", "LowKick"]),
        dict(name="Cross", title="Cross", clip="cross", limb="rightHand", timing=t(0.05, 0.1, 0.16, 0.42),
             active=3, buttons=["Button1"], state="Stand", previous=["Jab"], hit="Mid", strength="Medium",
             damage=40, stun=18, block=10, push=4, links="specials"),
        dict(name="Haymaker", title="Haymaker", clip="haymaker", limb="rightHand", timing=t(0.13, 0.23, 0.3, 0.75),
             active=4, buttons=["Button2"], state="Stand", hit="Mid", strength="Heavy", damage=85, stun=24,
             block=12, push=7, links="specials"),
        dict(name="LowKick", title="Shin Kick", clip="low_kick", limb="leftFoot", timing=t(0.06, 0.12, 0.18, 0.42),
             active=3, buttons=["Button3"], state="Stand", hit="Low", strength="Medium", damage=40, stun=17,
             block=9, push=4, links=["Cross"]),
        dict(name="HighKick", title="High Kick", clip="high_kick", limb="rightFoot", timing=t(0.14, 0.25, 0.32, 0.76),
             active=4, buttons=["Button4"], state="Stand", hit="High", strength="Heavy", damage=80, stun=24,
             block=12, push=7),
        dict(name="CrouchJab", title="Crouching Jab", clip="crouch_jab", limb="leftHand",
             timing=t(0.04, 0.083, 0.12, 0.3), active=3, buttons=["Button1"], state="Crouch", hit="Mid",
             strength="Weak", damage=22, stun=13, block=7, push=3, links=["CrouchJab2", "CrouchKick"]),
        dict(name="CrouchJab2", title="Crouching Jab, again", clip="crouch_jab", limb="leftHand",
             timing=t(0.04, 0.083, 0.12, 0.3), active=3, buttons=["Button1"], state="Crouch", previous=["CrouchJab"],
             hit="Mid", strength="Weak", damage=20, stun=13, block=7, push=3, links=["CrouchKick"]),
        dict(name="CrouchKick", title="Low Sweep Kick", clip="crouch_kick", limb="leftFoot",
             timing=t(0.07, 0.13, 0.2, 0.46), active=3, buttons=["Button3"], state="Crouch", hit="Low",
             strength="Medium", damage=38, stun=17, block=9, push=4, links="specials"),
        dict(name="Sweep", title="Sweep", clip="sweep", limb="rightFoot", timing=t(0.14, 0.24, 0.34, 0.9),
             active=5, buttons=["Button4"], state="Crouch", hit="Sweep", strength="Heavy", damage=70, stun=30,
             block=12, push=5, knockdown=True),
        dict(name="JumpPunch", title="Diving Punch", clip="jump_punch", limb="rightHand",
             timing=t(0.05, 0.12, 0.24, 0.4), active=18, buttons=["Button2"], state="Air", reach=0.95, hit="High",
             strength="Medium", damage=55, stun=20, block=10, push=3),
        dict(name="JumpKick", title="Flying Kick", clip="jump_kick", limb="rightFoot",
             timing=t(0.06, 0.14, 0.28, 0.45), active=16, buttons=["Button4"], state="Air", reach=0.8, hit="High",
             strength="Heavy", damage=70, stun=22, block=11, push=4),
        dict(name="Grab", title="Grab", clip="grab", limb="leftHand", timing=(0.05, 0.1, 0.16, 0.45), active=3,
             buttons=["Button5"], state="Stand", throw=True),
    ]


# The fighters' own moves: three specials by motion input, a super, a finisher and two shop moves (follow-ups behind
# a move-lock link). "from" lists the moves whose link opens the shop move.
SPECIALS = {
    "tovin": [
        dict(name="Uppercut", title="Rising Tide", clip="uppercut", limb="rightHand", timing=(0.1, 0.2, 0.32, 0.7),
             active=6, sequence=DP, buttons=["Button2"], state="Stand", hit="Launcher", strength="Heavy",
             damage=90, stun=30, block=14, push=2, launch=21, invincible=(1, 8), advance=12, reach=0.8,
             special=True),
        dict(name="ShoulderCharge", title="Quay Ram", clip="shoulder_charge", limb="upperTorso",
             timing=(0.12, 0.28, 0.4, 0.72), active=8, sequence=QCF, buttons=["Button3"], state="Stand",
             hit="KnockBack", strength="Heavy", damage=80, stun=26, block=12, push=16, advance=14, wall=True,
             special=True),
        dict(name="HarbourHook", title="Harbour Hook", clip="hook", limb="leftHand", timing=(0.1, 0.18, 0.26, 0.6),
             active=4, sequence=QCB, buttons=["Button1"], state="Stand", hit="HighKnockdown", strength="Heavy",
             damage=75, stun=26, block=12, push=9, knockdown=True, special=True),
        dict(name="Super", title="Spring Tide", clip="super_flurry", limb="rightHand", timing=(0.3, 0.45, 1.2, 1.7),
             active=4, sequence=QCF, buttons=["Button2", "Button4"], state="Stand", hit="Mid", strength="Heavy",
             damage=60, hits=4, stun=30, block=14, push=3, last_push=18, super=True, advance=6),
        dict(name="Finisher", title="Last Anchor", clip="finisher", limb="rightHand", timing=(0.5, 0.8, 1.0, 1.8),
             active=6, sequence=["Down", "Down"], buttons=["Button2", "Button4"], state="Stand", hit="KnockBack",
             strength="Crumple", damage=400, stun=60, block=0, push=20, finisher=True),
        dict(name="TideBreaker", title="Tide Breaker", clip="jump_kick", limb="rightFoot", timing=(0.06, 0.14, 0.28, 0.45),
             active=12, buttons=["Button4"], state="Stand", hit="HighKnockdown", strength="Heavy", damage=60, stun=30,
             block=2, push=8, shop=["Uppercut"], rise=14, knockdown=True, ground=True),
        dict(name="Backfist", title="Dock Backfist", clip="backfist", limb="leftHand", timing=(0.08, 0.16, 0.22, 0.5),
             active=4, buttons=["Button2"], state="Stand", hit="Mid", strength="Heavy", damage=55, stun=24, block=11,
             push=8, shop=["Cross"]),
    ],
    "hollis": [
        dict(name="BargePress", title="Barge Press", clip="shoulder_charge", limb="upperTorso",
             timing=(0.1, 0.22, 0.36, 0.8), active=8, sequence=QCF, buttons=["Button2"], state="Stand",
             hit="KnockBack", strength="Heavy", damage=95, stun=28, block=14, push=14, advance=10, armour=(4, 20),
             special=True),
        dict(name="KeelDrop", title="Keel Drop", clip="hammer", limb="rightHand", timing=(0.2, 0.34, 0.44, 0.9),
             active=5, sequence=DP, buttons=["Button4"], state="Stand", hit="HighKnockdown", strength="Heavy",
             damage=90, stun=30, block=14, push=4, ground=True, down_push=-18, special=True),
        dict(name="LockGate", title="Lock Gate", clip="counter", limb="leftHand", timing=(0.06, 0.12, 0.6, 0.8),
             active=1, sequence=QCB, buttons=["Button1"], state="Stand", counter="LockGateThrow", special=True),
        dict(name="LockGateThrow", title="Lock Gate Throw", clip="throw_slam", limb="rightHand",
             timing=(0.2, 0.4, 0.5, 0.9), active=6, buttons=[], state="Stand", hit="HighKnockdown", strength="Heavy",
             damage=110, stun=30, block=0, push=8, unblockable=True, knockdown=True, helper=True),
        dict(name="Super", title="Towline", clip="super_flurry", limb="rightHand", timing=(0.35, 0.5, 1.3, 1.9),
             active=4, sequence=QCF, buttons=["Button2", "Button4"], state="Stand", hit="Mid", strength="Heavy",
             damage=75, hits=4, stun=30, block=14, push=3, last_push=20, super=True, advance=4),
        dict(name="Finisher", title="Full Cargo", clip="finisher", limb="rightHand", timing=(0.55, 0.85, 1.05, 1.9),
             active=6, sequence=["Down", "Down"], buttons=["Button2", "Button4"], state="Stand", hit="KnockBack",
             strength="Crumple", damage=400, stun=60, block=0, push=20, finisher=True),
        dict(name="Capstan", title="Capstan Swing", clip="hook", limb="leftHand", timing=(0.12, 0.22, 0.3, 0.7),
             active=5, buttons=["Button2"], state="Stand", hit="HighKnockdown", strength="Heavy", damage=70, stun=28,
             block=12, push=10, shop=["CrouchKick"], knockdown=True),
        dict(name="Mooring", title="Mooring Knee", clip="knee", limb="rightCalf", timing=(0.08, 0.15, 0.22, 0.55),
             active=4, buttons=["Button4"], state="Stand", hit="Mid", strength="Heavy", damage=55, stun=24, block=11,
             push=6, shop=["Cross"]),
    ],
    "nix": [
        dict(name="RoofDash", title="Roof Dash", clip="dash_elbow", limb="upperTorso", timing=(0.08, 0.2, 0.3, 0.6),
             active=8, sequence=["Back", "Forward"], charge=0.45, buttons=["Button3"], state="Stand", hit="Mid",
             strength="Medium", damage=60, stun=24, block=8, push=6, advance=18, special=True),
        dict(name="Cartwheel", title="Cartwheel Kick", clip="cartwheel", limb="rightFoot",
             timing=(0.1, 0.22, 0.32, 0.7), active=6, sequence=QCF, buttons=["Button4"], state="Stand", hit="High",
             strength="Heavy", damage=65, stun=24, block=12, push=6, advance=8, special=True),
        dict(name="RoofCall", title="Roof Call", clip="call", limb="leftHand", timing=(0.1, 0.2, 0.3, 0.6), active=1,
             sequence=QCB, buttons=["Button6"], state="Stand", assist="tovin", special=True),
        dict(name="Super", title="Skyline Run", clip="super_flurry", limb="rightFoot", timing=(0.25, 0.4, 1.1, 1.5),
             active=4, sequence=QCF, buttons=["Button2", "Button4"], state="Stand", hit="Mid", strength="Heavy",
             damage=55, hits=5, stun=28, block=14, push=3, last_push=16, super=True, advance=8),
        dict(name="Finisher", title="Last Delivery", clip="finisher", limb="rightHand", timing=(0.45, 0.75, 0.95, 1.7),
             active=6, sequence=["Down", "Down"], buttons=["Button2", "Button4"], state="Stand", hit="KnockBack",
             strength="Crumple", damage=400, stun=60, block=0, push=20, finisher=True),
        dict(name="Gutter", title="Gutter Slide", clip="sweep", limb="rightFoot", timing=(0.08, 0.16, 0.26, 0.6),
             active=6, buttons=["Button3"], state="Stand", hit="Sweep", strength="Medium", damage=45, stun=24,
             block=10, push=5, shop=["RoofDash"], knockdown=True, advance=8),
        dict(name="Chimney", title="Chimney Kick", clip="high_kick", limb="rightFoot", timing=(0.1, 0.18, 0.26, 0.6),
             active=4, buttons=["Button4"], state="Stand", hit="Launcher", strength="Heavy", damage=50, stun=28,
             block=12, push=2, launch=18, shop=["Cartwheel"]),
    ],
    "sefa": [
        dict(name="LanternShot", title="Lantern Shot", clip="cast", limb="rightHand", timing=(0.07, 0.13, 0.22, 0.6),
             active=1, sequence=QCF, buttons=["Button1"], state="Stand", projectile=dict(speed=22, angle=0),
             hit="Mid", strength="Medium", damage=55, stun=22, block=10, push=5, special=True),
        dict(name="EmberArc", title="Ember Arc", clip="cast_high", limb="rightHand", timing=(0.12, 0.24, 0.32, 0.7),
             active=1, sequence=QCB, buttons=["Button1"], state="Stand",
             projectile=dict(gravity=True, force=(10, 6), weight=60), hit="High", strength="Medium", damage=50,
             stun=22, block=10, push=4, special=True),
        dict(name="PoleStance", title="Lamp Pole Stance", clip="stance_change", limb="rightHand",
             timing=(0.1, 0.2, 0.3, 0.5), active=1, sequence=["Down", "Down"], buttons=["Button6"], state="Stand",
             stance="Stance2", distance="Mid", special=True),
        dict(name="PoleThrust", title="Pole Thrust", clip="pole_thrust", limb=POLE_TIP,
             timing=(0.12, 0.22, 0.3, 0.66), active=5, buttons=["Button2"], state="Stand", hit="Mid",
             strength="Heavy", damage=70, stun=24, block=12, push=9, stance_only="Stance2"),
        dict(name="PoleSweep", title="Pole Sweep", clip="pole_sweep", limb=POLE_TIP, timing=(0.12, 0.22, 0.32, 0.8),
             active=5, buttons=["Button4"], state="Stand", hit="Sweep", strength="Heavy", damage=65, stun=28,
             block=12, push=5, knockdown=True, stance_only="Stance2"),
        dict(name="PoleStanceEnd", title="Lamp Stance", clip="stance_change", limb="rightHand",
             timing=(0.1, 0.2, 0.3, 0.5), active=1, sequence=["Down", "Down"], buttons=["Button6"], state="Stand",
             stance="Stance1", distance="VeryClose", stance_only="Stance2"),
        dict(name="Super", title="Lamplighter's Round", clip="super_flurry", limb="rightHand",
             timing=(0.3, 0.45, 1.2, 1.7), active=4, sequence=QCF, buttons=["Button2", "Button4"], state="Stand", hit="Mid",
             strength="Heavy", damage=60, hits=4, stun=30, block=14, push=3, last_push=18, super=True, advance=4),
        dict(name="Finisher", title="Lights Out", clip="finisher", limb="rightHand", timing=(0.5, 0.8, 1.0, 1.8),
             active=6, sequence=["Down", "Down"], buttons=["Button2", "Button4"], state="Stand", hit="KnockBack",
             strength="Crumple", damage=400, stun=60, block=0, push=20, finisher=True),
        dict(name="WickFlick", title="Wick Flick", clip="backfist", limb="leftHand", timing=(0.08, 0.15, 0.2, 0.45),
             active=4, buttons=["Button2"], state="Stand", hit="Mid", strength="Medium", damage=45, stun=22, block=10,
             push=6, shop=["Cross"]),
        dict(name="Beacon", title="Beacon Kick", clip="high_kick", limb="rightFoot", timing=(0.1, 0.2, 0.28, 0.65),
             active=5, buttons=["Button4"], state="Stand", hit="HighKnockdown", strength="Heavy", damage=60, stun=26,
             block=12, push=10, shop=["LanternShot"], knockdown=True),
    ],
}


def moves(name):
    return normals(name) + SPECIALS[name]


def helper_moves(name):
    """The throw's two outcomes: the slam the thrower plays when it connects, and the push when it is teched."""
    return [
        dict(name="ThrowSlam", title="Throw", clip="throw_slam", limb="upperTorso", timing=(0.2, 0.4, 0.5, 0.9),
             active=3, buttons=[], state="Stand", helper=True, hit="HighKnockdown", strength="Heavy",
             damage=100, stun=30, block=0, push=8, unblockable=True, knockdown=True, reach=1.6),
        dict(name="ThrowTech", title="Throw Escape", clip="throw_tech", limb="leftHand", timing=(0.05, 0.1, 0.2, 0.45),
             active=1, buttons=[], state="Stand", helper=True),
    ]


def clip_rows(name):
    """One row per clip to make: the first row of each clip kind gives its timing."""
    out = {}
    for row in moves(name) + helper_moves(name):
        clip = clip_name(row)
        if clip not in out:
            out[clip] = row
    return out


def clip_name(row):
    """The clip's name in the model: the move's own name, except for shared clips of moves that play one."""
    return row.get("clip_name", row["name"])
