#!/usr/bin/env python3
"""Writes the rule-based opponent's instruction sets (assets/ai/<fighter>/<behaviour>.json) and the six difficulty
levels (assets/ai/difficulty/<level>.json). The sets are data: this script only saves retyping the rules that every
fighter shares. Tune the numbers here (or in the files) and run it again: python3 tools/ai-matches/make_sets.py"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "ai")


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


# ---- what every fighter knows -------------------------------------------------------------------------------------

ALWAYS = [[cond("HealthStatus", healthStatus="Dead", negate=True)]]


def baseline(style):
    speeds = [("VeryFast", "VeryDesirable"), ("Fast", "VeryDesirable"), ("Normal", "NotBad"),
              ("Slow", "VeryUndesirable"), ("VerySlow", "TheWorstOption")]
    damages = [("VeryWeak", "NotBad"), ("Weak", "Desirable"), ("Medium", "Desirable"), ("Strong", "VeryDesirable"),
               ("VeryStrong", "VeryDesirable")]
    kinds = [("NormalAttack", "Desirable"), ("Neutral", "NotBad"), ("Dive", "NotBad"), ("ForwardLauncher", "NotBad"),
             ("BackLauncher", "NotBad"), ("AntiAir", "Undesirable"),
             ("Projectile", "Desirable" if style == "zoner" else "NotBad")]
    reactions = [attack(d, startupSpeed=v) for v, d in speeds] + [attack(d, recoverySpeed=v) for v, d in speeds]
    reactions += [attack(d, damage=v) for v, d in damages] + [attack(d, attackType=v) for v, d in kinds]
    reactions += [attack("Desirable", hitConfirmType="Hit"),
                  attack("Desirable" if style == "grappler" else "Undesirable", hitConfirmType="Throw")]
    return [rule("Tempo", ALWAYS, reactions)]


def shared_rules(style):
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
        # A dizzy loser is finished with the heaviest blow.
        rule("FinishTheDizzy", [[cond("Stunned", "Opponent")]],
             [attack("TheBestOption", damage="VeryStrong"), attack("TheBestOption", damage="Strong"),
              react("MoveForward", "Desirable"), react("StandBlock", "TheWorstOption"),
              react("CrouchBlock", "TheWorstOption"), react("MoveBack", "TheWorstOption")]),
        # A full gauge is spent on the super when it can land.
        rule("Super", [[cond("GaugeStatus", gaugeStatus="All"), cond("Distance", playerDistance="Close")],
                       [cond("GaugeStatus", gaugeStatus="All"), cond("Distance", playerDistance="VeryClose")]],
             [attack("TheBestOption", gaugeUsage="All")]),
        # Nothing is spent on a fighter on the floor: walk up and wait for it.
        rule("WaitForTheRise", [[cond("Down", "Opponent")]],
             [react("MoveForward", "Desirable"), react("Idle", "NotBad"), attack("TheWorstOption")]),
        # Low attacks are blocked crouching, high ones standing.
        rule("BlockLow", [[opponent_attacking("StartupFrames"), cond("Attacking", "Opponent", moveClassification={
            "hitType": "Low", "anyHitType": False})],
                          [opponent_attacking("StartupFrames"), cond("Attacking", "Opponent", moveClassification={
                              "hitType": "Sweep", "anyHitType": False})]],
             [react("CrouchBlock", "TheBestOption"), react("StandBlock", "TheWorstOption")]),
        rule("BlockHigh", [[opponent_attacking("StartupFrames"), cond("Attacking", "Opponent", moveClassification={
            "hitType": "High", "anyHitType": False})],
                           [opponent_attacking("ActiveFrames"), cond("Attacking", "Opponent", moveClassification={
                               "hitType": "HighKnockdown", "anyHitType": False})]],
             [react("StandBlock", "TheBestOption"), react("CrouchBlock", "TheWorstOption")]),
        # Throws beat blocks.
        rule("ThrowTheTurtle", [[cond("Blocking", "Opponent", blocking="High"),
                                 cond("Distance", playerDistance="VeryClose")],
                                [cond("Blocking", "Opponent", blocking="Low"),
                                 cond("Distance", playerDistance="VeryClose")]],
             [attack("VeryDesirable", hitConfirmType="Throw")]),
    ]
    return rules


def behaviour_changes(style):
    """The change of behaviour: how each style reacts to its own and its adversary's life."""
    low_life = [[cond("HealthStatus", healthStatus="CriticallyWounded")], [cond("HealthStatus", healthStatus="AlmostDead")]]
    winning = [[cond("HealthStatus", "Opponent", healthStatus="CriticallyWounded")],
               [cond("HealthStatus", "Opponent", healthStatus="AlmostDead")]]
    when_hurt = {"all-rounder": "Defensive", "rush-down": "Aggressive", "grappler": "Aggressive",
                 "zoner": "Defensive"}[style]
    return [
        rule("HurtChangesTheMood", low_life,
             [react("ChangeBehavior", "VeryDesirable", behavior=when_hurt)]),
        rule("SmellBlood", winning, [react("ChangeBehavior", "Desirable", behavior="Aggressive")]),
    ]


# ---- the styles ---------------------------------------------------------------------------------------------------

DISTANCES = {
    # Normalised by the camera's 20 units: a jab lands from about 3.5 units apart (0.17), the longest blows
    # from about 4.5 (0.22).
    "default": {"veryClose": 0.1, "close": 0.17, "mid": 0.3, "far": 0.5, "veryFar": 0.8},
    "zoner": {"veryClose": 0.1, "close": 0.18, "mid": 0.33, "far": 0.5, "veryFar": 0.8},
}

STYLES = {
    # style: preferable distance, move frequency, attack frequency, aggressiveness per behaviour
    "all-rounder": {"distance": "Close", "move": 4, "attack": 5, "jump": (1, 2, 2),
                    "aggressiveness": {"Balanced": 0.5, "Aggressive": 0.65, "Defensive": 0.35}},
    "rush-down": {"distance": "VeryClose", "move": 5, "attack": 5, "jump": (1, 1, 3),
                  "aggressiveness": {"Balanced": 0.6, "Aggressive": 0.72, "Defensive": 0.45}},
    "grappler": {"distance": "VeryClose", "move": 4, "attack": 4, "jump": (0, 1, 1),
                 "aggressiveness": {"Balanced": 0.5, "Aggressive": 0.62, "Defensive": 0.4}},
    "zoner": {"distance": "Mid", "move": 4, "attack": 5, "jump": (2, 1, 1),
              "aggressiveness": {"Balanced": 0.5, "Aggressive": 0.6, "Defensive": 0.4}},
}

FIGHTERS = {"tovin": "all-rounder", "nix": "rush-down", "hollis": "grappler", "sefa": "zoner"}


def style_rules(style, behaviour):
    if style == "zoner":
        far = [[cond("Distance", playerDistance="Far")], [cond("Distance", playerDistance="Mid")]]
        close = [[cond("Distance", playerDistance="VeryClose")]]
        rules = [rule("LanternFromAfar", far, [attack("TheBestOption", attackType="Projectile")]),
                 rule("KeepThemOut", close, [react("MoveBack", "Desirable" if behaviour != "Aggressive" else "NotBad"),
                                             react("JumpBack", "NotBad")]),
                 rule("NoLanternUpClose", close, [attack("TheWorstOption", attackType="Projectile")])]
    elif style == "rush-down":
        rules = [rule("StayOnThem", [[cond("Distance", playerDistance="Mid")], [cond("Distance", playerDistance="Far")]],
                      [react("MoveForward", "TheBestOption"), react("JumpForward", "NotBad")]),
                 rule("QuickChains", [[cond("Distance", playerDistance="VeryClose")]],
                      [attack("VeryDesirable", startupSpeed="Fast"), attack("Desirable", hitType="Low")])]
    elif style == "grappler":
        rules = [rule("Hold", [[cond("Distance", playerDistance="VeryClose"), cond("Idle", "Opponent")]],
                      [attack("TheBestOption", hitConfirmType="Throw")]),
                 rule("Heavy", [[cond("Distance", playerDistance="VeryClose")], [cond("Distance", playerDistance="Close")]],
                      [attack("VeryDesirable", damage="Strong"), attack("Desirable", damage="Medium")])]
    else:
        rules = [rule("Footsies", [[cond("Distance", playerDistance="Close")]],
                      [attack("VeryDesirable", startupSpeed="Fast"), attack("Desirable", hitType="KnockBack")]),
                 rule("Charge", [[cond("Distance", playerDistance="Mid"), cond("Idle", "Opponent")]],
                      [attack("NotBad", hitType="KnockBack"), react("MoveForward", "Desirable")])]
    if behaviour == "Defensive":
        rules.append(rule("Patience", [[cond("Attacking", "Opponent", negate=True)]],
                          [react("Idle", "Desirable"), react("StandBlock", "NotBad")]))
    if behaviour == "Aggressive":
        rules.append(rule("Pressure", [[cond("Attacking", "Opponent", negate=True)]],
                          [attack("VeryDesirable"), react("MoveForward", "Desirable")]))
    return rules


def instruction_set(fighter, style, behaviour):
    s = STYLES[style]
    straight, back, forward = s["jump"]
    generator = {
        "preferableCombatDistance": s["distance"], "autoMove": True, "restOnLocation": False,
        "moveFrequency": s["move"], "autoJump": True, "jumpStraightFrequency": straight,
        "jumpBackFrequency": back, "jumpForwardFrequency": forward, "autoBlock": True, "obeyHitType": True,
        "standBlockAccuracy": 6 if behaviour != "Aggressive" else 5,
        "crouchBlockAccuracy": 6 if behaviour != "Aggressive" else 5,
        "autoAttack": True, "obeyPreferableDistances": True,
        "attackFrequency": s["attack"] + (1 if behaviour == "Aggressive" else 0),
    }
    options = {
        "timeBetweenDecisions": 0.1, "timeBetweenActions": 0.05,
        "aggressiveness": s["aggressiveness"][behaviour], "ruleCompliance": 0.8, "comboEfficiency": 0.9,
        "movementDuration": 0.15, "attackDesirabilityCalculation": "Average",
        "defaultDesirability": "TheWorstOption", "playRandomMoves": False,
        "reactionParameters": {"attackWhenEnemyIsBlocking": True, "enableAttackSpeedFilter": True,
                               "enableHitTypeFilter": False},
    }
    return {
        "guid": f"ai-{fighter}-{behaviour.lower()}",
        "instructionsName": f"{fighter.capitalize()}: {behaviour}",
        "advancedOptions": options,
        "rulesGenerator": generator,
        "aiRules": shared_rules(style) + style_rules(style, behaviour) + behaviour_changes(style),
        "aiDefinitions": {"distance": DISTANCES["zoner" if style == "zoner" else "default"]},
    }


# ---- difficulty levels ----------------------------------------------------------------------------------------------

LEVELS = [
    # level, time between decisions, between actions, rule compliance, combo efficiency
    ("VeryEasy", 0.6, 0.3, 0.25, 0.2),
    ("Easy", 0.4, 0.2, 0.45, 0.4),
    ("Normal", 0.2, 0.1, 0.7, 0.7),
    ("Hard", 0.1, 0.05, 0.85, 0.9),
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
