"""Writes the fighters' data from art/fight/cast.py: for each fighter its character, model templates, move sets and
moves, and the hit-box bindings the map baker reads; the baked maps are renamed into each move set's map file.

    python3 art/fight/make.py [--maps]      (--maps: bake the hit-box maps first, with the built map baker;
                                                without it the maps files are left alone)

Everything lands in assets/fighters/NAME/. Rows repeat across the cast, so they are written here, never by hand.
"""
import json
import os
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import cast  # noqa: E402

ASSETS = os.path.join(ROOT, "assets")
FPS = 60

FIGHTERS = {
    "tovin": dict(title="Tovin Marsh", style="all-rounder", gender="Male", age=27, height=1.83, life=1000,
                  description="A dock hand of the Salt Quay: a sound jab, a rising uppercut and a shoulder charge.",
                  walk=(3.0, 2.4), jump=(25, 8, 7), weight=175, alt="Night Shift"),
    "hollis": dict(title="Hollis Grane", style="grappler", gender="Male", age=41, height=1.98, life=1150,
                   description="A canal bargeman: slow steps, armoured holds and a throw that empties a barge.",
                   walk=(2.2, 1.8), jump=(23, 6, 5), weight=200, alt="Coal Barge"),
    "nix": dict(title="Nix Arbel", style="rush-down", gender="Female", age=19, height=1.62, life=900,
                description="A roof-runner courier: low dashes, quick chains and a cartwheel kick.",
                walk=(3.6, 2.8), jump=(25, 9, 8), weight=160, alt="Night Post"),
    "sefa": dict(title="Sefa Lune", style="zoner", gender="Female", age=33, height=1.9, life=1000,
                 description="A lamp-lighter of the terraces: lantern-light shots and a long pole that keeps foes out.",
                 walk=(2.8, 2.6), jump=(24, 7, 6), weight=170, alt="Festival Whites"),
}

# The cinematic takes. A take's offset is taken through the fighter's own transform, and the game mirrors x and the
# turn for a fighter facing -x. In the side view the fighter's transform carries no turn, so the offset is in the
# stage's axes (x towards the opponent, z away from the fight camera); in the 3D views it carries the heading, so the
# same offset is turned a quarter about the fighter, while the turn stays the stage's. There the camera also keeps
# following its own cinematic framing (on the fighter in the 3D fighter, on both from afar in the arena) and the take
# only pulls it each frame, so a gentle pull lets the view settle between the two: a slow push-in in the side view, a
# frame on the fighter and the blow in every view.
#
# The super: ahead of the fighter on the camera's side and a little above, looking back at his face, so the wind-up
# turns towards the lens and the blow travels on to the opponent in the frame.
SUPER_TAKE = {"cinematicType": "LegacyCameraEditor", "castingFrame": 0, "position": [6, 6.4, -10],
              "rotation": [11, -24, 0], "fieldOfView": 32, "camSpeed": 2.5, "_duration": 0.6, "freezePhysics": True,
              "_opAnimationSpeed": 10}
# The finisher: in front of the pair, nearer the dizzy loser, so his face takes the blow in the middle of the frame
# and the winner stands beside it.
FINISHER_TAKE = {"cinematicType": "LegacyCameraEditor", "castingFrame": 0, "position": [4, 6, -11],
                 "rotation": [11, -8, 0], "fieldOfView": 34, "camSpeed": 2.5, "_duration": 1.0}

# Body parts and the bones they follow; the limbs are struck, the torso pushes, the hips can be thrown.
BOXES = [
    ("head", "Head", 0.55, "hitCollider", "high"), ("upperTorso", "Chest", 0.8, "bodyCollider", "high"),
    ("lowerTorso", "Hips", 0.75, "bodyCollider", "high"),
    ("leftUpperArm", "UpperArm.L", 0.35, "hitCollider", "high"),
    ("rightUpperArm", "UpperArm.R", 0.35, "hitCollider", "high"),
    ("leftForearm", "LowerArm.L", 0.32, "hitCollider", "high"),
    ("rightForearm", "LowerArm.R", 0.32, "hitCollider", "high"), ("leftHand", "Hand.L", 0.3, "hitCollider", "high"),
    ("rightHand", "Hand.R", 0.3, "hitCollider", "high"), ("leftThigh", "UpperLeg.L", 0.45, "hitCollider", "low"),
    ("rightThigh", "UpperLeg.R", 0.45, "hitCollider", "low"), ("leftCalf", "LowerLeg.L", 0.4, "hitCollider", "low"),
    ("rightCalf", "LowerLeg.R", 0.4, "hitCollider", "low"), ("leftFoot", "Toes.L", 0.35, "hitCollider", "low"),
    ("rightFoot", "Toes.R", 0.35, "hitCollider", "low"),
]
THROW_BOX = ("lowerTorso", 1.0)
# A fighter's own boxes besides the body's: where a carried weapon strikes from. They only place hurt boxes, so
# nothing strikes them.
WEAPON_BOXES = {"sefa": [(cast.POLE_TIP, "PoleTip", 0.3, "noCollider", "high")]}

# Basic move slot: (clip, wrap mode).
BASIC = {
    "idle": ("Idle", "Loop"), "moveForward": ("MoveForward", "Loop"), "moveBack": ("MoveBack", "Loop"),
    "crouching": ("Crouching", "Loop"), "takeOff": ("TakeOff", "Once"), "jumpStraight": ("JumpStraight", "Once"),
    "jumpBack": ("JumpBack", "Once"), "jumpForward": ("JumpForward", "Once"), "fallStraight": ("FallStraight", "Once"),
    "fallBack": ("FallBack", "Once"), "fallForward": ("FallForward", "Once"), "landing": ("Landing", "Once"),
    "blockingCrouchingPose": ("BlockingCrouchingPose", "ClampForever"),
    "blockingCrouchingHit": ("BlockingCrouchingHit", "Once"),
    "blockingHighPose": ("BlockingHighPose", "ClampForever"), "blockingHighHit": ("BlockingHighHit", "Once"),
    "blockingLowHit": ("BlockingCrouchingHit", "Once"), "blockingAirPose": ("BlockingHighPose", "ClampForever"),
    "blockingAirHit": ("BlockingHighHit", "Once"), "parryCrouching": ("BlockingCrouchingHit", "Once"),
    "parryHigh": ("BlockingHighHit", "Once"), "parryLow": ("BlockingCrouchingHit", "Once"),
    "parryAir": ("BlockingHighHit", "Once"), "groundBounce": ("GetHitAir", "Once"),
    "standingWallBounce": ("GetHitKnockBack", "Once"), "standingWallBounceKnockdown": ("GetHitKnockBack", "Once"),
    "airWallBounce": ("GetHitAir", "Once"), "fallingFromGroundBounce": ("FallDown", "Loop"),
    "fallingFromAirHit": ("FallDown", "Loop"), "fallingFromStanding": ("FallDown", "Loop"),
    "fallDown": ("FallDown", "Loop"), "airRecovery": ("JumpBack", "Once"),
    "getHitCrouching": ("GetHitCrouching", "Once"), "getHitHigh": ("GetHitHigh", "Once"),
    "getHitLow": ("GetHitLow", "Once"), "getHitStandingRight": ("GetHitHigh", "Once"),
    "getHitStandingLeft": ("GetHitHigh", "Once"), "getHitHighKnockdown": ("GetHitHighKnockdown", "Once"),
    "getHitMidKnockdown": ("GetHitHighKnockdown", "Once"), "getHitAir": ("GetHitAir", "Once"),
    "getHitCrumple": ("GetHitHighKnockdown", "Once"), "getHitKnockBack": ("GetHitKnockBack", "Once"),
    "getHitSweep": ("GetHitSweep", "Once"), "standUp": ("StandUp", "Once"),
    "standUpFromAirHit": ("StandUp", "Once"), "standUpFromKnockBack": ("StandUp", "Once"),
    "standUpFromStandingHighHit": ("StandUp", "Once"), "standUpFromStandingMidHit": ("StandUp", "Once"),
    "standUpFromCrumple": ("StandUp", "Once"), "standUpFromSweep": ("StandUp", "Once"),
    "standUpFromStandingWallBounce": ("StandUp", "Once"), "standUpFromAirWallBounce": ("StandUp", "Once"),
    "standUpFromGroundBounce": ("StandUp", "Once"), "standUpDizzy": ("TimeOut", "Loop"), "intro": ("Intro", "Once"),
    "roundWon": ("RoundWon", "Once"), "timeOut": ("TimeOut", "Once"), "gameWon": ("GameWon", "Once"),
}
# Every basic move clip the BASIC table names resolves to one of these (stance, reference) map names.
REFERENCE = {
    "idle": "Idle", "moveForward": "MoveForward", "moveBack": "MoveBack", "moveSideways": "MoveSideways",
    "crouching": "Crouching", "takeOff": "TakeOff", "jumpStraight": "JumpStraight", "jumpBack": "JumpBack",
    "jumpForward": "JumpForward", "fallStraight": "FallStraight", "fallBack": "FallBack",
    "fallForward": "FallForward", "landing": "Landing", "blockingCrouchingPose": "BlockingCrouchingPose",
    "blockingCrouchingHit": "BlockingCrouchingHit", "blockingHighPose": "BlockingHighPose",
    "blockingHighHit": "BlockingHighHit", "blockingLowHit": "BlockingLowHit", "blockingAirPose": "BlockingAirPose",
    "blockingAirHit": "BlockingAirHit", "parryCrouching": "ParryCrouching", "parryHigh": "ParryHigh",
    "parryLow": "ParryLow", "parryAir": "ParryAir", "groundBounce": "StageGroundBounce",
    "standingWallBounce": "StageStandingWallBounce",
    "standingWallBounceKnockdown": "StageStandingWallBounceKnockdown", "airWallBounce": "StageAirWallBounce",
    "fallingFromGroundBounce": "FallDownFromGroundBounce", "fallingFromAirHit": "FallDownFromAirJuggle",
    "fallingFromStanding": "FallDownFromStanding", "fallDown": "FallDownDefault", "airRecovery": "AirRecovery",
    "getHitCrouching": "HitCrouching", "getHitHigh": "HitStandingHigh", "getHitLow": "HitStandingLow",
    "getHitStandingRight": "HitStandingRight", "getHitStandingLeft": "HitStandingLeft",
    "getHitHighKnockdown": "HitStandingHighKnockdown", "getHitMidKnockdown": "HitStandingMidKnockdown",
    "getHitAir": "HitAirJuggle", "getHitCrumple": "HitCrumple", "getHitKnockBack": "HitKnockBack",
    "getHitSweep": "HitSweep", "standUp": "StandUpDefault", "standUpFromAirHit": "StandUpFromAirJuggle",
    "standUpFromKnockBack": "StandUpFromKnockBack", "standUpFromStandingHighHit": "StandUpFromStandingHighHit",
    "standUpFromStandingMidHit": "StandUpFromStandingMidHit", "standUpFromCrumple": "StandUpFromCrumple",
    "standUpFromSweep": "StandUpFromSweep", "standUpFromStandingWallBounce": "StandUpFromStandingWallBounce",
    "standUpFromAirWallBounce": "StandUpFromAirWallBounce", "standUpFromGroundBounce": "StandUpFromGroundBounce",
    "standUpDizzy": "Dizzy", "intro": "Intro", "roundWon": "RoundWon", "timeOut": "TimeOut", "gameWon": "GameWon",
}

STANCE_INDEX = {"Stance1": 0, "Stance2": 1}
SOUNDS = {"Weak": "swing", "Medium": "swing", "Heavy": "swing_heavy", "Crumple": "swing_heavy"}


def clip_lengths(glb_path):
    data = open(glb_path, "rb").read()
    size = struct.unpack("<I", data[12:16])[0]
    doc = json.loads(data[20:20 + size])
    out = {}
    for animation in doc.get("animations", []):
        out[animation["name"]] = max(doc["accessors"][s["input"]]["max"][0] for s in animation["samplers"])
    return out


def write(path, value, compact=False):
    full = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write((json.dumps(value, separators=(",", ":")) if compact else json.dumps(value, indent=1)) + "\n")


def turned(v):
    """A baked position (model space, facing +z) turned as the model stands in the fight, by the character's
    initial rotation of 90 degrees about y (facing +x), rounded to a millimetre of the fighter's 6 units."""
    x, y, z = v
    return [round(z, 3), round(y, 3), round(-x, 3)]


def turned_maps(maps):
    out = []
    for m in maps:
        entry = {"frame": m.get("frame", 0),
                 "hitBoxMaps": [{"bodyPart": b["bodyPart"], "mappedPosition": turned(b["mappedPosition"])}
                                for b in m.get("hitBoxMaps", [])]}
        delta = turned(m.get("deltaDisplacement", [0, 0, 0]))
        if any(delta):
            entry["deltaDisplacement"] = delta
        out.append(entry)
    return out


def frame(seconds):
    return int(round(seconds * FPS))


def fighter_path(name, *parts):
    return "/".join(("fighters", name) + parts)


def move_path(name, move):
    return fighter_path(name, "moves", move + ".json")


class Fighter:
    def __init__(self, name):
        self.name = name
        self.info = FIGHTERS[name]
        self.glb = fighter_path(name, name + ".glb")
        self.lengths = clip_lengths(os.path.join(ASSETS, self.glb))
        self.rows = {row["name"]: row for row in cast.moves(name) + cast.helper_moves(name)}
        self.boxes = BOXES + WEAPON_BOXES.get(name, [])

    def clip(self, clip_name):
        if clip_name not in self.lengths:
            raise SystemExit(f"{self.glb} has no clip {clip_name}")
        return {"id": clip_name, "clip": f"{self.glb}#{clip_name}", "length": round(self.lengths[clip_name], 4)}

    def guid(self, move):
        return f"{self.name}-{move}"

    # ---- moves ---------------------------------------------------------------------------------------------------

    def move(self, row):
        name, k = row["name"], cast.POWER[self.name]
        length = self.lengths.get(cast.clip_name(row))
        if length is None:
            raise SystemExit(f"{self.glb} has no clip {cast.clip_name(row)} for {name}")
        windup, contact, held, recovered = row["timing"]
        total = frame(length)
        start = max(1, frame(contact) - 1)
        active = min(row.get("active", 1), total - start - 1)  # a hit never outlasts its clip
        move = {
            "guid": self.guid(name), "moveName": row["title"], "description": row["title"],
            "animData": self.clip(cast.clip_name(row)), "wrapMode": "Once", "fps": FPS,
            "totalFrames": total, "startUpFrames": start, "activeFrames": active,
            "recoveryFrames": max(1, total - start - active), "_blendingIn": 0.05, "_blendingOut": 0.1,
            "overrideBlendingOut": True,
        }
        if row.get("buttons"):
            inputs = {"onPressExecution": True, "buttonExecution": row["buttons"]}
            if row.get("sequence"):
                inputs["buttonSequence"] = row["sequence"]
                inputs["allowInputLeniency"] = True
                # A held diagonal counts as a press in every frame: the leniency lets a step be held 12 frames.
                inputs["leniencyBuffer"] = 12
            if row.get("charge"):
                inputs["chargeMove"] = True
                inputs["_chargeTiming"] = row["charge"]
                inputs["allowNegativeEdge"] = True  # the held direction's release is the charged press
            move["defaultInputs"] = inputs
        move["simulatedInputs"] = self.simulated(row)
        move["selfConditions"] = self.conditions(row)
        previous = row.get("previous", []) + row.get("shop", [])  # a shop move only ever follows its parents
        if previous:
            move["previousMoves"] = [move_path(self.name, p) for p in previous]
        if row.get("finisher"):
            move["opponentConditions"] = {"possibleMoveStates": [
                {"possibleState": "Stand", "dizzy": True, "stunned": True, "blockStunned": True}]}
        move["moveClassification"] = self.classification(row)
        if row["state"] == "Air":
            move["cancelMoveWhenLanding"] = True
        links = self.links(row)
        if links:
            move["frameLinks"] = links
        events = self.events(row, start, total)
        move.update(events)
        hits = self.hits(row, start, min(row.get("active", 1), total - start - 1))
        if hits:
            move["hits"] = hits
            move["blockableArea"] = {"blockableActiveFrames": "BetweenActiveFrames", "blockableAreaType": "Distance",
                                     "frontDistance": 6, "backDistance": 0}
        if row.get("projectile"):
            move["projectiles"] = [self.projectile(row, start)]
            move["blockableArea"] = {"blockableActiveFrames": "Disabled"}
        if hits or row.get("projectile"):
            # Off the 2D plane the blow turns to the opponent until it lands: a motion that ends on back (a
            # quarter circle back) has turned an arena fighter away.
            move["lockOnTargets"] = [{"activeFramesBegin": 0, "activeFramesEnds": start + 1}]
        if row.get("armour"):
            begin, end = row["armour"]
            move["armorOptions"] = {"activeFramesBegin": begin, "activeFramesEnds": end, "hitAbsorption": 1,
                                    "damageAbsorption": 50}
        if row.get("invincible"):
            begin, end = row["invincible"]
            move["invincibleBodyParts"] = [{"bodyParts": ["head", "upperTorso", "leftUpperArm", "rightUpperArm"],
                                            "completelyInvincible": False, "activeFramesBegin": begin,
                                            "activeFramesEnds": end}]
        return move

    def conditions(self, row):
        state = row["state"]
        sequence = row.get("sequence") or []
        if state == "Stand" and (sequence and "Down" in sequence[-1] or row.get("shop") or row.get("special")):
            # The motion ends crouched, or the move follows one that may (specials cancel crouching normals).
            states = [{"possibleState": "Stand"}, {"possibleState": "Crouch"}]
        elif state == "Stand":
            states = [{"possibleState": "Stand"}]
        elif state == "Crouch":
            states = [{"possibleState": "Crouch"}]
        else:
            states = [{"possibleState": s} for s in ("NeutralJump", "ForwardJump", "BackJump")]
        out = {"possibleMoveStates": states}
        if row.get("super"):
            out["meterRequirements"] = [{"targetValueType": "GaugePoints", "requirementCondition": "GreaterOrEqualTo",
                                         "targetGauge": "Gauge1", "valueRequired": 100}]
        return out

    def simulated(self, row):
        """The frames of input that perform the move from neutral: each sequence step held for two frames (a step
        that repeats the one before is let go of between them), crouching moves with down held throughout."""
        frames = []
        sequence = row.get("sequence") or []
        for i, step in enumerate(sequence):
            if i and sequence[i - 1] == step:
                frames.append([])
            if row.get("charge") and i == 0:
                frames += [[step]] * (frame(row["charge"]) + 6) + [[]]  # the charge counts once let go
            else:
                frames += [[step], [step]]
        held = ["Down"] if row["state"] == "Crouch" else []
        if row.get("buttons"):
            last = [sequence[-1]] if sequence else held
            if held:
                frames += [held, held]
            frames.append(last + row["buttons"])
        return frames

    def classification(self, row):
        if row.get("stance"):
            attack = "Neutral"  # a change of stance strikes nobody
        elif row.get("projectile"):
            attack = "Projectile"
        elif row.get("hit") == "Launcher":
            attack = "AntiAir"
        elif row["state"] == "Air":
            attack = "Dive"
        else:
            attack = "NormalAttack"
        speed = "Fast" if row["timing"][1] <= 0.12 else ("Normal" if row["timing"][1] <= 0.25 else "Slow")
        out = {"attackType": attack, "hitType": row.get("hit", "Mid"), "startupSpeed": speed,
               "recoverySpeed": speed, "hitConfirmType": "Throw" if row.get("throw") else "Hit",
               "preferableDistance": row.get("distance") or ("Far" if row.get("projectile") else "Close"),
               "gaugeUsage": "All" if row.get("super") else "None", "anyAttackType": False, "anyHitType": False,
               "anyHitConfirmType": False}
        return out

    def specials(self):
        return [r["name"] for r in cast.SPECIALS[self.name] if r.get("special") or r.get("super")]

    def links(self, row):
        out = []
        windup, contact, held, recovered = row["timing"]
        start = max(1, frame(contact) - 1)
        begin, end = start, frame(recovered) - 1
        targets = row.get("links")
        if targets == "specials":
            targets = [s for s in self.specials() if not self.rows[s].get("stance_only")]
        if targets:
            out.append({"linkType": "HitConfirm", "onStrike": True, "onBlock": True, "onParry": False,
                        "activeFramesBegins": begin, "activeFramesEnds": end, "nextMoveStartupFrame": 1,
                        "linkableMoves": [move_path(self.name, t) for t in targets]})
        for shop in (r for r in self.rows.values() if row["name"] in r.get("shop", [])):
            out.append({"linkType": "moveLockState", "activeFramesBegins": begin, "activeFramesEnds": end,
                        "nextMoveStartupFrame": 1, "linkableMoves": [move_path(self.name, shop["name"])]})
        if row.get("counter"):
            out.append({"linkType": "CounterMove", "counterMoveType": "MoveFilter", "activeFramesBegins": 2,
                        "activeFramesEnds": frame(held), "ignoreInputs": True, "disableHitImpact": True,
                        "linkableMoves": [move_path(self.name, row["counter"])]})
        return out

    def events(self, row, start, total):
        out = {"soundEffects": [{"castingFrame": max(0, start - 2),
                                 "sounds": [f"sound/sfx/{SOUNDS.get(row.get('strength', 'Weak'))}.ogg"]}]}
        forces = []
        if row.get("advance"):
            forces.append({"castingFrame": max(0, start - 3), "resetPreviousHorizontal": True,
                           "_force": [row["advance"], 0, 0]})
        if row.get("rise"):
            forces.append({"castingFrame": 1, "resetPreviousVertical": True, "_force": [2, row["rise"], 0]})
        if forces:
            out["appliedForces"] = forces
        if row.get("super"):
            out["meterSettings"] = [{"castingFrame": 0, "meterAdjustment": {
                "targetCharacter": "Self", "targetMeter": "Gauge", "targetGauge": "Gauge1", "deltaAdjustment": 100,
                "lifeAdjustmentType": "Damage"}}]
            out["cameraMovements"] = [SUPER_TAKE]
            out["inGameAlert"] = [{"castingFrame": 0, "alert": row["title"] + "!"}]
        if row.get("finisher"):
            out["slowMoEffects"] = [{"castingFrame": start, "_duration": 0.5, "_percentage": 30}]
            out["cameraMovements"] = [FINISHER_TAKE]
        if row.get("stance"):
            out["stanceChanges"] = [{"castingFrame": start, "newStance": row["stance"]}]
        if row.get("assist"):
            out["characterAssist"] = [{"castingFrame": start, "_spawnPosition": [5, 0, 0],
                                       "characterInfo": fighter_path(row["assist"], row["assist"] + ".json"),
                                       "enterMove": move_path(row["assist"], "AssistCharge")}]
        if row.get("name") == "ThrowSlam":
            # The thrown fighter is held where the two bodies meet (their collision masses apart, as the match
            # step keeps them) and stays stunned, in frames, until the slam lands.
            out["opponentOverride"] = [{"castingFrame": 0, "moveToPosition": True, "_position": [2.0, 0, 0],
                                        "stun": True, "_stunTime": frame(0.5), "overrideHitAnimations": True,
                                        "resetAppliedForces": True, "standUpOptions": "HighKnockdownClip"}]
            out["opAppliedForces"] = [{"castingFrame": frame(0.4), "resetPreviousHorizontal": True,
                                       "_force": [8, 10, 0]}]
        if row.get("name") == "ThrowTech":
            out["appliedForces"] = [{"castingFrame": 2, "resetPreviousHorizontal": True, "_force": [-6, 0, 0]}]
            out["opAppliedForces"] = [{"castingFrame": 2, "resetPreviousHorizontal": True, "_force": [6, 0, 0]}]
        return out

    def hit(self, row, begin, end, damage, last=True):
        k = cast.POWER[self.name]
        hit = {
            "activeFramesBegin": begin, "activeFramesEnds": end,
            "hurtBoxes": [{"bodyPart": row["limb"],
                           "_radius": row.get("reach", 0.55 if row["limb"] != "upperTorso" else 0.9)}],
            "hitType": row["hit"], "hitStrength": row["strength"],
            "meterAdjustmentsOnHit": [
                {"targetCharacter": "Opponent", "targetMeter": "Life", "deltaAdjustment": round(damage * k)},
                {"targetCharacter": "Self", "targetMeter": "Gauge", "deltaAdjustment": 0 if row.get("super") else 8,
                 "lifeAdjustmentType": "Heal"}],
            "meterAdjustmentsOnBlock": [
                {"targetCharacter": "Opponent", "targetMeter": "Life", "deltaAdjustment": round(damage * 0.1 * k),
                 "doesntKill": True},
                {"targetCharacter": "Self", "targetMeter": "Gauge", "deltaAdjustment": 0 if row.get("super") else 4,
                 "lifeAdjustmentType": "Heal"}],
            "hitStunType": "Frames", "hitStunOnHit": row["stun"], "hitStunOnBlock": row["block"],
            "pushForce": [row.get("last_push", row["push"]) if last else row["push"], 0, 0],
            "applyDifferentBlockForce": True, "pushForceBlock": [row["push"] * 0.8, 0, 0],
            "applyDifferentAirForce": True, "pushForceAir": [max(2, row["push"] * 0.5), 10, 0],
            "groundBounce": False,
        }
        if row.get("hit") == "Launcher":
            hit["pushForce"] = [2, row["launch"], 0]
            hit["pushForceAir"] = [2, row["launch"], 0]
        if row.get("knockdown"):
            hit["forceKnockdown"] = True
        if row.get("ground"):
            hit["groundBounce"] = True
            hit["groundBouncePushForce"] = [3, 12, 0]
            hit["overrideForcesOnGroundBounce"] = True
            hit["pushForceAir"] = [2, row.get("down_push", -14), 0]
        if row.get("wall"):
            hit["wallBounce"] = True
            hit["wallBouncePushForce"] = [-6, 8, 0]
            hit["overrideForcesOnWallBounce"] = True
        if row.get("unblockable"):
            hit["unblockable"] = True
        if row["state"] == "Air":
            hit["hitType"] = "High"
        return hit

    def hits(self, row, start, active):
        if row.get("throw"):
            return [{
                "activeFramesBegin": start, "activeFramesEnds": start + active - 1, "hitConfirmType": "Throw",
                "hurtBoxes": [{"bodyPart": "leftHand", "_radius": 0.9}], "airHit": False, "downHit": False,
                "throwMove": move_path(self.name, "ThrowSlam"), "techMove": move_path(self.name, "ThrowTech"),
                "techable": True, "hitType": "Mid", "hitStrength": "Medium",
                "opponentConditions": {"possibleMoveStates": [{"possibleState": "Stand"}, {"possibleState": "Crouch"}]},
            }]  # the throw's damage is dealt by the slam it leads to
        if "hit" not in row or row.get("projectile"):
            return []
        hits = row.get("hits", 1)
        windup, contact, held, recovered = row["timing"]
        if hits == 1:
            return [self.hit(row, start, start + active - 1, row["damage"])]
        # The clip's blows fall evenly from the contact to the end of the hold (see attacks.super_flurry).
        out = []
        for i in range(hits):
            b = max(1, frame(contact + i * (held - contact) / (hits - 1)) - 1)
            out.append(self.hit(row, b, b + active - 1, row["damage"], last=i == hits - 1))
        return out

    def projectile(self, row, start):
        p = row["projectile"]
        hit = self.hit(row, 0, 0, row["damage"])
        hit["hurtBoxes"] = [{"bodyPart": "none", "_radius": 0.7, "type": "projectile"}]
        out = {"castingFrame": start, "projectilePrefab": "fighters/effects/lantern_shot.json",
               "impactPrefab": "fighters/effects/spark_medium.json", "impactPrefabDuration": 0.5,
               "bodyPart": row["limb"], "castingOffSet": [0.6, 0, 0], "fixedZAxis": True,
               "limitMultiCasting": True, "onScreenLimit": 1, "duration": 2.2, "hitInfo": hit,
               "blockableArea": {"blockableActiveFrames": "EntireMove", "blockableAreaType": "Custom",
                                 "shape": "circle", "_radius": 4}}
        if p.get("gravity"):
            out.update({"movementType": "Gravity", "forceApplied": list(p["force"]) + [0], "weight": p["weight"]})
        else:
            out.update({"movementType": "Linear", "speed": p["speed"], "directionAngle": p["angle"]})
        return out

    # ---- character, move sets, templates -------------------------------------------------------------------------

    def assist_move(self):
        """The move an assist plays as it enters: a run across with a charge, then it leaves."""
        source = self.rows.get("ShoulderCharge") or self.rows["Haymaker"]
        row = dict(source)
        row.update(name="AssistCharge", clip_name=cast.clip_name(source), title="Assist Charge", buttons=[], sequence=None, special=False,
                   wall=False, advance=16)
        return row

    def move_rows(self, stance):
        """The moves of a stance's set. Moves that only other moves start (throw outcomes, a counter's answer, the
        assist's entrance) are in the set too, so their clips are registered; having no buttons, no input plays
        them."""
        rows = [r for r in self.rows.values() if (r.get("stance_only") or "Stance1") == stance]
        if stance == "Stance1":
            rows.append(self.assist_move())
        else:
            rows += [r for r in self.rows.values() if r.get("state") == "Air" or r["name"] == "Jab"
                     or r.get("helper")]
        return rows

    def basic_moves(self):
        out = {}
        for slot, (clip, wrap) in BASIC.items():
            entry = {"animData": [self.clip(clip)], "wrapMode": wrap}
            if slot in ("fallDown", "fallingFromAirHit", "fallingFromStanding", "fallingFromGroundBounce"):
                entry["loopDownClip"] = True
            if slot in ("getHitHighKnockdown", "getHitMidKnockdown", "getHitSweep", "getHitCrumple"):
                entry["soundEffects"] = ["sound/sfx/fall.ogg"]
            out[slot] = entry
        out["takeOff"]["_animationSpeed"] = 2
        return out

    def move_set(self, stance):
        moves = [move_path(self.name, r["name"]) for r in self.move_rows(stance)]
        out = {"guid": f"{self.name}-{stance.lower()}", "combatStance": stance, "basicMoves": self.basic_moves(),
               "attackMoves": moves, "AM_File": fighter_path(self.name, f"{self.name}_{stance.lower()}_maps.json")}
        if stance == "Stance2":
            out["physics"] = dict(self.physics(), physicsOverride=True, _moveForwardSpeed=self.info["walk"][0],
                                  _moveBackSpeed=self.info["walk"][1], canJump=True)
        return out

    def physics(self):
        forward, back = self.info["walk"]
        jump, distance, back_distance = self.info["jump"]
        return {"_moveForwardSpeed": forward, "_moveBackSpeed": back, "_jumpForce": jump, "_minJumpForce": jump,
                "_jumpDistance": distance, "_jumpBackDistance": back_distance, "_weight": self.info["weight"],
                "_friction": 30, "possibleAirMoves": 1, "jumpDelay": 4, "landingDelay": 5,
                "_groundCollisionMass": 1.0}

    def stances(self):
        return ["Stance1"] + (["Stance2"] if any(r.get("stance_only") for r in self.rows.values()) else [])

    def character(self):
        n = self.name
        return {
            "guid": f"fighter-{n}", "characterName": self.info["title"], "gender": self.info["gender"],
            "characterDescription": self.info["description"], "height": self.info["height"], "age": self.info["age"],
            "profilePictureSmall": fighter_path(n, f"{n}_icon.png"),
            "profilePictureBig": fighter_path(n, f"{n}_portrait.png"),
            "deathSound": "sound/sfx/fall.ogg", "lifePoints": self.info["life"],
            "characterPrefab": fighter_path(n, f"{n}_model.json"),
            "alternativeCostumes": [{"name": self.info["alt"], "prefab": fighter_path(n, f"{n}_alt_model.json"),
                                     "profilePictureSmall": fighter_path(n, f"{n}_alt_icon.png"),
                                     "profilePictureBig": fighter_path(n, f"{n}_alt_portrait.png")}],
            "physics": self.physics(),
            "gaugeOptions": [{"gaugeId": "Gauge1", "maxValue": 100, "description": "Tide",
                              "resetEveryRound": False}],
            "_executionTiming": 0.3, "possibleAirMoves": 1, "_blendingTime": 0.08, "useAnimationMaps": True,
            "moveSetReferences": [{"reference": fighter_path(n, f"{n}_{s.lower()}.json")} for s in self.stances()],
            # The rule-based opponent's sets, written by tools/ai-matches/make_sets.py; the first one starts.
            "aiInstructionsSet": [{"aiInfo": f"ai/{n}/{b.lower()}.json", "behavior": b}
                                  for b in ("Balanced", "Aggressive", "Defensive")],
        }

    def model(self, costume):
        boxes = [{"bodyPart": part, "_radius": radius, "collisionType": kind, "type": height}
                 for part, bone, radius, kind, height in self.boxes]
        boxes.append({"bodyPart": THROW_BOX[0], "_radius": THROW_BOX[1], "collisionType": "throwCollider",
                      "type": "high"})
        return {"name": f"{self.name}{costume}", "components": [
            {"type": "Skeleton", "model": fighter_path(self.name, f"{self.name}{costume}.glb")},
            {"type": "HitBoxesScript", "hitBoxes": boxes, "autoHitBoxes": boxes}]}

    def write_all(self, baked):
        n = self.name
        write(fighter_path(n, f"{n}.json"), self.character())
        for costume in ("", "_alt"):
            write(fighter_path(n, f"{n}{costume}_model.json"), self.model(costume))
        rows = list(self.rows.values()) + [self.assist_move()]
        for row in rows:
            write(move_path(n, row["name"]), self.move(row))
        for stance in self.stances():
            write(fighter_path(n, f"{n}_{stance.lower()}.json"), self.move_set(stance))
            if baked is not None:  # without a bake the maps on disk stay as they are
                write(fighter_path(n, f"{n}_{stance.lower()}_maps.json"), self.maps(stance, baked, rows), compact=True)
        write(fighter_path(n, f"{n}_boxes.json"),
              [{"bodyPart": part, "bone": bone} for part, bone, radius, kind, height in self.boxes])

    def maps(self, stance, baked, rows):
        """The baked clips under the names the move set plays them by: moves by guid, basic moves by stance and
        reference. Clips without maps yet (before the first bake) are left out."""
        by_clip = {m["id"]: turned_maps(m["animationMaps"]) for m in baked.get("animationMaps", [])}
        out = []
        for row in rows:
            clip = cast.clip_name(row)
            if clip in by_clip:
                out.append({"id": self.guid(row["name"]), "animationMaps": by_clip[clip]})
        index = STANCE_INDEX[stance]
        for slot, (clip, wrap) in BASIC.items():
            if clip in by_clip:
                out.append({"id": f"{index}_{REFERENCE[slot]}_0", "animationMaps": by_clip[clip]})
        return {"animationMaps": out}


def bake(name, baker):
    """The baker's maps of one fighter, written into a private scratch folder that is gone afterwards."""
    model = os.path.join(ASSETS, fighter_path(name, name + ".glb"))
    boxes = os.path.join(ASSETS, fighter_path(name, name + "_boxes.json"))
    with tempfile.TemporaryDirectory(prefix="vellmor-bake-") as scratch:
        out = os.path.join(scratch, "baked.json")
        subprocess.run([baker, model, boxes, out, str(FPS)], check=True, stdout=subprocess.DEVNULL)
        with open(out) as f:
            return json.load(f)


def main(argv):
    baker = None
    if "--maps" in argv:
        baker = argv[argv.index("--maps") + 1] if len(argv) > argv.index("--maps") + 1 else None
        baker = baker or os.path.join(ROOT, "build", "release", "tools", "bake-hitboxes")
    for name in FIGHTERS:
        fighter = Fighter(name)
        baked = None
        if baker:
            fighter.write_all({})  # the box bindings the baker reads
            baked = bake(name, baker)
        fighter.write_all(baked)
        print(f"{name}: {len(fighter.rows)} moves")


if __name__ == "__main__":
    main(sys.argv[1:])
