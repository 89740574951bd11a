#!/usr/bin/env python3
"""Writes the rule-based opponent's instruction sets (assets/ai/<fighter>/<behaviour>.json) and the six difficulty
levels (assets/ai/difficulty/<level>.json). The sets are data: this script only saves retyping the rules that every
fighter shares. Tune the numbers here (or in the files) and run it again: python3 tools/ai-matches/make_sets.py
An argument writes them into that folder instead of assets/ai (to measure a change before keeping it)."""
import json
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                                            "assets", "ai")


# ---- rule building blocks ---------------------------------------------------------------------------------------

def cond(kind, target="Self", negate=False, **fields):
    c = {"conditionType": kind, "targetCharacter": target}
    if negate:
        c["boolean"] = "FALSE"
    c.update(fields)
    return c


def rule(name, events, reactions):
    """`events` is a list of condition lists (OR of ANDs)."""
    return {"ruleName": name, "events": [{"conditions": e} for e in events], "reactions": reactions}


def react(kind, desirability, **fields):
    r = {"reactionType": kind, "desirability": desirability}
    r.update(fields)
    return r


def attack(desirability, damage=None, **classification):
    r = {"reactionType": "PlayMove", "desirability": desirability}
    if classification:
        c = dict(classification)
        if "attackType" in c:
            c["anyAttackType"] = False
        if "hitType" in c:
            c["anyHitType"] = False
        if "hitConfirmType" in c:
            c["anyHitConfirmType"] = False
        r["moveClassification"] = c
    if damage:
        r["moveDamage"] = damage
    return r


def opponent_attacking(frame_data):
    return cond("Attacking", "Opponent", moveFrameData=frame_data)


def opponent_starting(speed):
    return cond("Attacking", "Opponent", moveFrameData="StartupFrames", moveClassification={"startupSpeed": speed})


# What is blocked: the start of a quick attack, and any attack while it can hit.
BLOCKABLE = [("StartupFrames", [opponent_starting("VeryFast")]), ("StartupFrames", [opponent_starting("Fast")]),
             ("ActiveFrames", [])]


def opponent_hits(hit_type, negate=False):
    return cond("Attacking", "Opponent", negate=negate, moveClassification={"hitType": hit_type, "anyHitType": False})


# ---- what every fighter knows -------------------------------------------------------------------------------------

ALWAYS = [[cond("HealthStatus", healthStatus="Dead", negate=True)]]
# Within the reach of the fighter's blows: beyond it the attacks' aspects take the default (the worst) score, so
# the fighter walks in instead of swinging at the air.
IN_REACH = [[cond("Distance", playerDistance="VeryClose")], [cond("Distance", playerDistance="Close")]]


def baseline(style):
    speeds = [("VeryFast", "VeryDesirable"), ("Fast", "VeryDesirable"), ("Normal", "NotBad"),
              ("Slow", "VeryUndesirable"), ("VerySlow", "TheWorstOption")]
    # Speed counts for more than weight: a heavy blow that is beaten to the punch does nothing.
    # The zoner weighs a move by its worst aspect (see instruction_set): what does no harm, such as taking up the
    # pole or putting it away, is a poor thing to do within reach, where her blows land.
    damages = [("VeryWeak", "Undesirable" if style == "zoner" else "NotBad"), ("Weak", "Desirable"),
               ("Medium", "Desirable"), ("Strong", "Desirable"), ("VeryStrong", "Desirable")]
    # The zoner leaves her pole alone: in its stance she has only the jab and the pole's two blows, whose tip
    # reaches past an adversary toe to toe, and a computer Sefa that took it up was beaten there.
    kinds = [("NormalAttack", "Desirable"), ("Neutral", "TheWorstOption" if style == "zoner" else "NotBad"),
             ("Dive", "NotBad"), ("ForwardLauncher", "NotBad"), ("BackLauncher", "NotBad"), ("AntiAir", "Undesirable"),
             ("Projectile", "Desirable" if style == "zoner" else "NotBad")]
    reactions = [attack(d, startupSpeed=v) for v, d in speeds] + [attack(d, recoverySpeed=v) for v, d in speeds]
    reactions += [attack(d, damage=v) for v, d in damages] + [attack(d, attackType=v) for v, d in kinds]
    reactions += [attack("Desirable", hitConfirmType="Hit"),
                  attack("NotBad" if style == "grappler" else "Undesirable", hitConfirmType="Throw")]
    return [rule("Tempo", IN_REACH, reactions)]


def shared_rules(style, block):
    rules = baseline(style) + [
        # A whiffed or blocked attack that is still recovering is an opening.
        rule("Punish", [[opponent_attacking("RecoveryFrames"), cond("Distance", playerDistance="VeryClose")],
                        [opponent_attacking("RecoveryFrames"), cond("Distance", playerDistance="Close")]],
             [attack("TheBestOption", startupSpeed="Fast"), attack("TheBestOption", startupSpeed="VeryFast"),
              attack("VeryDesirable", damage="Strong"), react("StandBlock", "TheWorstOption"),
              react("CrouchBlock", "TheWorstOption")]),
        # A jump in is met by the rising attack.
        rule("AntiAir", [[cond("VerticalMovement", "Opponent", verticalMovement="Jumping"),
                          cond("Distance", playerDistance="Close")],
                         [cond("VerticalMovement", "Opponent", verticalMovement="Jumping"),
                          cond("Distance", playerDistance="VeryClose")]],
             [attack("TheBestOption", attackType="AntiAir"), react("JumpForward", "TheWorstOption")]),
        # A reeling or dizzy adversary is kept in it with quick blows and finished with the heaviest.
        rule("FinishTheDizzy", [[cond("Stunned", "Opponent")]],
             [attack("TheBestOption", startupSpeed="VeryFast"), attack("TheBestOption", startupSpeed="Fast"),
              attack("TheBestOption", damage="VeryStrong"), attack("VeryDesirable", damage="Strong"),
              react("MoveForward", "Desirable"), react("StandBlock", "TheWorstOption"),
              react("CrouchBlock", "TheWorstOption"), react("MoveBack", "TheWorstOption")]),
        # A full gauge is spent on the super when it can land: on a stunned or a recovering adversary.
        rule("Super", [[cond("GaugeStatus", gaugeStatus="All"), cond("Stunned", "Opponent")],
                       [cond("GaugeStatus", gaugeStatus="All"), opponent_attacking("RecoveryFrames"),
                        cond("Distance", playerDistance="VeryClose")]],
             [attack("TheBestOption", gaugeUsage="All"), attack("TheBestOption", damage="VeryStrong")]),
        # Nothing is spent on a fighter on the floor: walk up and wait for it.
        rule("WaitForTheRise", [[cond("Down", "Opponent")]],
             [react("MoveForward", "Desirable"), react("Idle", "NotBad"), attack("TheWorstOption")]),
        # A quick attack on its way in, or one already hitting, is blocked within reach: crouching when it hits
        # low, else standing. A slow one is beaten to the punch.
        rule("BlockLow", [[opponent_attacking(f), opponent_hits(h), cond("Distance", playerDistance=d)] + extra
                          for f, extra in BLOCKABLE for h in ("Low", "Sweep") for d in ("VeryClose", "Close")],
             [react("CrouchBlock", block), react("StandBlock", "TheWorstOption")]),
        rule("BlockHigh", [[opponent_attacking(f), opponent_hits("Low", negate=True),
                            opponent_hits("Sweep", negate=True), cond("Distance", playerDistance=d)] + extra
                           for f, extra in BLOCKABLE for d in ("VeryClose", "Close")],
             [react("StandBlock", block)]),
        rule("BeatToThePunch", [[opponent_starting(v), cond("Distance", playerDistance=d)]
                                for v in ("Normal", "Slow", "VerySlow") for d in ("VeryClose", "Close")],
             [attack("TheBestOption", startupSpeed="VeryFast"), attack("TheBestOption", startupSpeed="Fast"),
              react("StandBlock", "Undesirable"), react("CrouchBlock", "Undesirable")]),
        # An attack that missed from just out of reach is walked into while it recovers.
        rule("StepIn", [[opponent_attacking("RecoveryFrames"), cond("Distance", playerDistance="Mid")]],
             [react("MoveForward", "TheBestOption")]),
        # Closing in is the first thing, and up close the quickest blows chain.
        rule("StayOnThem", [[cond("Distance", playerDistance="Mid")], [cond("Distance", playerDistance="Far")]],
             [react("MoveForward", "TheBestOption"), react("JumpForward", "NotBad")]),
        rule("QuickChains", [[cond("Distance", playerDistance="VeryClose")]],
             [attack("VeryDesirable", startupSpeed="Fast")]),
        # Throws beat blocks.
        rule("ThrowTheTurtle", [[cond("Blocking", "Opponent", blocking="High"),
                                 cond("Distance", playerDistance="VeryClose")],
                                [cond("Blocking", "Opponent", blocking="Low"),
                                 cond("Distance", playerDistance="VeryClose")]],
             [attack("VeryDesirable", hitConfirmType="Throw")]),
    ]
    return rules


def behaviour_changes(style, behaviour):
    """The change of behaviour: how each style reacts to its own and its adversary's life. A set never changes to
    its own behaviour (that would only start it afresh)."""
    low_life = [[cond("HealthStatus", healthStatus="CriticallyWounded")], [cond("HealthStatus", healthStatus="AlmostDead")]]
    winning = [[cond("HealthStatus", "Opponent", healthStatus="CriticallyWounded")],
               [cond("HealthStatus", "Opponent", healthStatus="AlmostDead")]]
    when_hurt = {"all-rounder": "Defensive", "rush-down": "Aggressive", "grappler": "Aggressive",
                 "zoner": "Defensive"}[style]
    rules = []
    if when_hurt != behaviour:
        rules.append(rule("HurtChangesTheMood", low_life,
                          [react("ChangeBehavior", "VeryDesirable", behavior=when_hurt)]))
    if behaviour != "Aggressive":
        rules.append(rule("SmellBlood", winning, [react("ChangeBehavior", "Desirable", behavior="Aggressive")]))
    else:
        # Aggression is an answer to the fight, not an opening: untouched fighters play their balanced game.
        rules.append(rule("Regroup", [[cond("HealthStatus", healthStatus="Healthy"),
                                       cond("HealthStatus", "Opponent", healthStatus="Healthy")]],
                          [react("ChangeBehavior", "Desirable", behavior="Balanced")]))
    return rules


# ---- the styles ---------------------------------------------------------------------------------------------------

DISTANCES = {
    # Normalised by the camera's greatest distance, 16 units: a jab or a haymaker lands from about 3.9 units apart
    # (0.24), a low kick from 3.2 (0.2), so "Close" fades out beyond that and whatever lies past "Mid" is out of
    # reach.
    "default": {"veryClose": 0.1, "close": 0.19, "mid": 0.28, "far": 0.45, "veryFar": 0.8},
    "zoner": {"veryClose": 0.1, "close": 0.19, "mid": 0.29, "far": 0.5, "veryFar": 0.85},
}
# Fractions of the adversary's life. The zoner tells a blow that does no harm from the lightest jab (about 0.02).
DAMAGES = {"zoner": {"veryWeak": 0.0, "weak": 0.015, "medium": 0.05, "strong": 0.08, "veryStrong": 0.15}}

STYLES = {
    # style: preferable distance, move frequency, attack frequency, jumps (straight, back, forward), aggressiveness
    # per behaviour. Against anyone who swings all the time, standing off loses: every style fights up close and
    # differs in what it throws there.
    "all-rounder": {"distance": "VeryClose", "move": 5, "attack": 5, "jump": (1, 1, 2),
                    "aggressiveness": {"Balanced": 0.6, "Aggressive": 0.7, "Defensive": 0.5}},
    "rush-down": {"distance": "VeryClose", "move": 5, "attack": 5, "jump": (1, 1, 3),
                  "aggressiveness": {"Balanced": 0.6, "Aggressive": 0.72, "Defensive": 0.45}},
    "grappler": {"distance": "VeryClose", "move": 5, "attack": 5, "jump": (0, 1, 1),
                 "aggressiveness": {"Balanced": 0.8, "Aggressive": 0.85, "Defensive": 0.7}},
    "zoner": {"distance": "VeryClose", "move": 5, "attack": 5, "jump": (1, 1, 1),
              "aggressiveness": {"Balanced": 0.8, "Aggressive": 0.85, "Defensive": 0.7}},
}

FIGHTERS = {"tovin": "all-rounder", "nix": "rush-down", "hollis": "grappler", "sefa": "zoner"}


def style_rules(style, behaviour):
    if style == "zoner":
        # The lantern keeps an adversary busy on the way in; up close her fists and feet do the work.
        far = [[cond("Distance", playerDistance="Far")], [cond("Distance", playerDistance="VeryFar")]]
        close = [[cond("Distance", playerDistance="VeryClose")], [cond("Distance", playerDistance="Close")]]
        # From afar only the lantern is worth throwing: its shot does its harm itself, so the throw's own blow
        # does none. Every other aspect of an attack is left at the default there, so nothing else is thrown.
        rules = [rule("LanternFromAfar", far, [attack("TheBestOption", attackType="Projectile"),
                                               attack("Desirable", startupSpeed="Normal"),
                                               attack("Desirable", recoverySpeed="Normal"),
                                               attack("Desirable", hitConfirmType="Hit"),
                                               attack("Desirable", damage="VeryWeak")]),
                 rule("NoLanternUpClose", close, [attack("TheWorstOption", attackType="Projectile")])]
    elif style == "rush-down":
        rules = [rule("LowChains", [[cond("Distance", playerDistance="VeryClose")]],
                      [attack("Desirable", hitType="Low"), react("JumpForward", "NotBad")])]
    elif style == "grappler":
        rules = [rule("Hold", [[cond("Distance", playerDistance="VeryClose"), cond("Idle", "Opponent"),
                                cond("Attacking", "Opponent", negate=True)]],
                      [attack("TheBestOption", hitConfirmType="Throw")]),
                 rule("Heavy", [[opponent_attacking("RecoveryFrames"), cond("Distance", playerDistance="VeryClose")]],
                      [attack("VeryDesirable", damage="Strong"), attack("Desirable", damage="Medium")])]
    else:
        rules = [rule("Footsies", [[cond("Distance", playerDistance="Close")]],
                      [attack("VeryDesirable", startupSpeed="Fast"), attack("Desirable", hitType="KnockBack")]),
                 rule("Charge", [[cond("Distance", playerDistance="Mid"), cond("Idle", "Opponent")]],
                      [attack("NotBad", hitType="KnockBack"), react("MoveForward", "Desirable")])]
    if behaviour == "Aggressive":
        rules.append(rule("Pressure", [[cond("Attacking", "Opponent", negate=True),
                                        cond("Distance", playerDistance=d)] for d in ("VeryClose", "Close")],
                          [attack("VeryDesirable", startupSpeed="Fast"),
                           attack("VeryDesirable", startupSpeed="VeryFast")]))
    return rules


def instruction_set(fighter, style, behaviour):
    s = STYLES[style]
    straight, back, forward = s["jump"]
    generator = {
        "preferableCombatDistance": s["distance"], "autoMove": True, "restOnLocation": False,
        "moveFrequency": s["move"], "autoJump": True, "jumpStraightFrequency": straight,
        "jumpBackFrequency": back, "jumpForwardFrequency": forward, "autoBlock": False,
        "autoAttack": True, "obeyPreferableDistances": True,
        "attackFrequency": s["attack"] + (1 if behaviour == "Aggressive" else 0),
    }
    # The zoner weighs a move by its worst aspect, so that a move is played only where every aspect of it suits:
    # the lantern from afar, her fists and feet within reach.
    options = {
        "timeBetweenDecisions": 0.1, "timeBetweenActions": 0.05,
        "aggressiveness": s["aggressiveness"][behaviour], "ruleCompliance": 0.8, "comboEfficiency": 0.9,
        "movementDuration": 0.05, "attackDesirabilityCalculation": "Min" if style == "zoner" else "Average",
        "defaultDesirability": "TheWorstOption", "playRandomMoves": False,
        "reactionParameters": {"attackWhenEnemyIsBlocking": True, "enableAttackSpeedFilter": True,
                               "enableHitTypeFilter": False,
                               # Under "Min" a move that spends no gauge would count 0 for it.
                               "enableGaugeFilter": style != "zoner"},
    }
    return {
        "guid": f"ai-{fighter}-{behaviour.lower()}",
        "instructionsName": f"{fighter.capitalize()}: {behaviour}",
        "advancedOptions": options,
        "rulesGenerator": generator,
        "aiRules": shared_rules(style, "TheBestOption" if behaviour != "Aggressive" else "VeryDesirable") + style_rules(style, behaviour) + behaviour_changes(style, behaviour),
        "aiDefinitions": {"distance": DISTANCES["zoner" if style == "zoner" else "default"], **(
            {"damage": DAMAGES[style]} if style in DAMAGES else {})},
    }


# ---- difficulty levels ----------------------------------------------------------------------------------------------

LEVELS = [
    # level, time between decisions, between actions, rule compliance, combo efficiency
    ("VeryEasy", 0.6, 0.3, 0.25, 0.2),
    ("Easy", 0.4, 0.2, 0.45, 0.4),
    ("Normal", 0.2, 0.1, 0.7, 0.7),
    ("Hard", 0.1, 0.05, 0.9, 0.9),
    ("VeryHard", 0.05, 0.03, 0.95, 1.0),
    ("Impossible", 0.0, 0.0, 1.0, 1.0),
]


def difficulty(level, decisions, actions, compliance, combo):
    return {"difficultyLevel": level, "overrideTimeBetweenDecisions": True, "timeBetweenDecisions": decisions,
            "overrideTimeBetweenActions": True, "timeBetweenActions": actions,
            "overrideRuleCompliance": True, "ruleCompliance": compliance,
            "overrideComboEfficiency": True, "comboEfficiency": combo, "startupBehavior": "Balanced"}


def write(path, value):
    path = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(value, f, indent=1)
        f.write("\n")


def main():
    for fighter, style in FIGHTERS.items():
        for behaviour in ("Balanced", "Aggressive", "Defensive"):
            write(f"{fighter}/{behaviour.lower()}.json", instruction_set(fighter, style, behaviour))
    for level in LEVELS:
        write(f"difficulty/{level[0]}.json", difficulty(*level))


if __name__ == "__main__":
    main()
