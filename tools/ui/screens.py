"""The game's screen templates, written with the kit. Each function returns one template's root node; its name is
the file name under assets/ui/."""
import json
import os

from kit import *  # noqa: F401,F403

K = "ui/kit/"
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def config():
    with open(os.path.join(ROOT, "assets", "config.json")) as f:
        return json.load(f)


def fighters():
    """(name, icon) of the configured characters, in the configuration's order."""
    out = []
    for path in config().get("characters", []):
        with open(os.path.join(ROOT, "assets", path)) as f:
            d = json.load(f)
        out.append((d.get("characterName", "?"), d.get("profilePictureSmall")))
    return out


def challenges():
    return ["%d  %s" % (i + 1, c["challengeName"]) if c.get("challengeName") else "Challenge %d" % (i + 1)
            for i, c in enumerate(config().get("challengeModeOptions", []))]


def call(screen, component, operation, argument=None):
    entry = (screen, component, operation) if argument is None else (screen, component, operation, argument)
    return calls(entry)


def primary(name, value, transform, on_click, **more):
    return button(K + "ButtonPrimary.json", name, value, transform, on_click, **more)


def secondary(name, value, transform, on_click=None, **more):
    return button(K + "ButtonSecondary.json", name, value, transform, on_click, **more)


def danger(name, value, transform, on_click, **more):
    return button(K + "ButtonDanger.json", name, value, transform, on_click, **more)


def square(name, glyph, transform, on_click):
    return button(K + "ButtonSquare.json", name, glyph, transform, on_click)


def heading(name, value, transform, size=52, alignment="MiddleLeft", color=INK):
    return label(name, value, size, color, alignment, DISPLAY, transform)


def panel(name, transform, children=(), active=True):
    return copy(K + "Panel.json", name, transform, children=children, active=active)


def text_override(path, value):
    return {"path": path, "components": [{"type": "Text", "text": value}]}


def logo(y=-24, tagline="", scale=1.0):
    return copy(K + "TitleLogo.json", "Title Logo", rect((0.5, 1), (0.5, 1), (0, y), (720, 190), (0.5, 1)),
                overrides=[text_override("Tagline", tagline)])


def screen_root(name, components, children, backdrop=True, scrim=False):
    kids = []
    if backdrop:
        kids.append(copy(K + "Backdrop.json", "Backdrop"))
    if scrim:
        kids.append(copy(K + "Scrim.json", "Scrim"))
    return node(name, fill(), components, kids + list(children))


def toast(name, title, note, color=INK):
    """A small result panel (hidden until shown)."""
    return panel(name, at(0, -150, 460, 120, (0.5, 1)), [
        heading("Title", title, at(0, -18, 420, 48, (0.5, 1)), 40, "MiddleCenter", color),
        label("Note", note, 20, MUTED, "MiddleCenter", BODY, at(0, 20, 420, 30, (0.5, 0))),
    ], active=False)


def back_button(screen, component, operation, name="Back"):
    return secondary(name, "Back", at(32, 32, 200, 64, (0, 0)), call(screen, component, operation))


# ---- main menu ----------------------------------------------------------------------------------------------------
def main_menu():
    s = "Main Menu"
    c = "DefaultMainMenuScreen"
    grid_w, grid_h = 320, 64

    def cell(col, row):
        return at((col - 1) * (grid_w + 20), 10 - row * (grid_h + 18), grid_w, grid_h, (0.5, 0.5))

    main = node("Main Panel", fill(), [], [
        primary("Story", "Story", cell(0, 0), call(s, c, "GoToStoryModeScreen")),
        secondary("Fight", "Versus", cell(1, 0), call(s, c, "ONFightButton")),
        secondary("Training", "Training", cell(2, 0), call(s, c, "GoToTrainingModeScreen")),
        secondary("Challenges", "Challenges", cell(0, 1), call(s, c, "GoToChallengeModeScreen")),
        secondary("Shop", "Shop", cell(1, 1), call(s, c, "GoToShopScreen")),
        secondary("Tutorial", "Tutorial", cell(2, 1), call(s, "EndGameAndLoadScene", "LoadScene", "Tutorial")),
        secondary("Options", "Options", cell(0, 2), call(s, c, "GoToOptionsScreen")),
        secondary("Credits", "Credits", cell(1, 2), call(s, c, "GoToCreditsScreen")),
        danger("Exit", "Exit", cell(2, 2), call(s, c, "OnExitBtn")),
    ])
    versus = primary("Versus", "Against the computer", at(0, 80, 420, 64), call(s, c, "OnVersusMode"),
                     caption_size=30)
    versus["children"] = [
        # The second child of the versus button is its lock overlay.
        node("Lock", fill(), [image([0.02, 0.02, 0.035, 0.78], 14)], [
            label("Reason", "Own a second fighter to open versus", 18, GOLD, "MiddleCenter", BODY_BOLD, fill((20, 0))),
        ]),
    ]
    modes = node("Mode Panel", fill(), [], [
        versus,
        secondary("Two Players", "Two players", at(0, 0, 420, 64), call(s, c, "SelectPlayerVersusPlayer")),
        secondary("Cpu Versus Cpu", "Computer against computer", at(0, -80, 420, 64),
                  call(s, c, "SelectCpuVersusCpu"), caption_size=30),
        secondary("Network", "Network", at(0, -160, 420, 64), call(s, c, "GoToNetworkOptionsScreen"),
                  interactable=False),
        back_button(s, c, "ONBackButton"),
    ], active=False)
    exit_panel = node("Exit Panel", fill(), [], [
        panel("Dialog", at(0, -20, 600, 300), [
            heading("Question", "Leave Vellmor?", at(0, -28, 540, 60, (0.5, 1)), 52, "MiddleCenter"),
            label("Note", "Your coins and fighters are kept.", 20, MUTED, "MiddleCenter", BODY,
                  at(0, -92, 540, 30, (0.5, 1))),
            danger("Yes", "Leave", at(-140, 40, 240, 64, (0.5, 0)), call(s, c, "OnExitYes")),
            secondary("No", "Stay", at(140, 40, 240, 64, (0.5, 0)), call(s, c, "OnExitNo")),
        ]),
    ], active=False)
    return screen_root(s, [
        {"type": c, "modeselectionPanel": s + "/Mode Panel", "mainmenuPanel": s + "/Main Panel",
         "exitPanel": s + "/Exit Panel", "coinstxt": s + "/Coins/Amount", "versusButton": s + "/Mode Panel/Versus",
         "buttonNetwork": s + "/Mode Panel/Network", "buttonChallenge": s + "/Main Panel/Challenges",
         "camerapos": [0, 4, -16], "camerarot": [6, 0, 0], "highlightFirstOption": True},
        {"type": "UISounds"},
        {"type": "EndGameAndLoadScene"},
    ], [
        node("Shade", fill(), [image([0.047, 0.051, 0.078, 0.55], raycastTarget=False)]),
        logo(-20, "Steel, smoke and the last round"),
        copy(K + "CoinBadge.json", "Coins", at(-32, -32, 200, 52, (1, 1))),
        main, modes, exit_panel,
    ], backdrop=False)


# ---- character selection ------------------------------------------------------------------------------------------
def cursor(name, color, tag, y_tag):
    bars = [
        node("Top", rect((0, 1), (1, 1), (0, 0), (12, 6), (0.5, 0)), [image(color, raycastTarget=False)]),
        node("Bottom", rect((0, 0), (1, 0), (0, 0), (12, 6), (0.5, 1)), [image(color, raycastTarget=False)]),
        node("Left", rect((0, 0), (0, 1), (0, 0), (6, 12), (1, 0.5)), [image(color, raycastTarget=False)]),
        node("Right", rect((1, 0), (1, 1), (0, 0), (6, 12), (0, 0.5)), [image(color, raycastTarget=False)]),
        node("Tag", at(0, y_tag, 60, 28, (0.5, 1), (0.5, 0)), [image(color, 8, raycastTarget=False)], [
            label("Label", tag, 22, DARK_INK, "MiddleCenter", DISPLAY),
        ]),
    ]
    return node(name, fill(), [{"type": "HudCursor"}], [
        node("Body", fill(), [], bars + [
            node("Chosen", fill(), [image([color[0], color[1], color[2], 0.28], raycastTarget=False)], active=False),
        ]),
    ])


def character_selection(name="Character Selection"):
    s = name
    c = "DefaultCharacterSelectionScreen"
    cast = fighters()
    slot = 128
    gap = 22
    count = max(len(cast), 1)
    width = count * slot + (count - 1) * gap
    slots = []
    for i, (who, icon) in enumerate(cast):
        comps = [image(RAISED, 14), outline(), {"type": "Button", "colors": tints(),
                                                "navigation": {"mode": "Automatic"}}]
        slots.append(node(who, at(-width / 2 + slot / 2 + i * (slot + gap), 0, slot, slot), comps, [
            # Child 0 of a slot is its lock overlay.
            node("Lock", fill(), [image([0.02, 0.02, 0.035, 0.7], raycastTarget=False)], [
                label("Mark", "Locked", 22, GOLD, "MiddleCenter", DISPLAY, at(0, 0, 120, 30)),
            ]),
            label("Name", who.split()[0], 22, INK, "MiddleCenter", DISPLAY, at(0, -6, slot, 28, (0.5, 0), (0.5, 1)),
                  outlineWidth=2, outlineColor=[0, 0, 0, 1]),
        ]))
    slot_paths = [s + "/Grid/" + who for who, _ in cast]
    hud = [cursor("Cursor P1", EMBER, "P1", 6), cursor("Cursor P2", STEEL, "P2", 6),
           cursor("Cursor Both", GOLD, "1+2", 6)]
    # The cursors live under a slot; they start under the first one.
    slots[0].setdefault("children", []).extend(hud)
    for h in hud:
        h["components"][0]["body"] = "/".join([slot_paths[0], h["name"], "Body"])
        h["components"][0]["selectedMark"] = "/".join([slot_paths[0], h["name"], "Body", "Chosen"])
    return screen_root(s, [
        {"type": c, "displayMode": "CharacterGameObject", "positionPlayer1": [-3.6, 0, 0],
         "positionPlayer2": [3.6, 0, 0], "camerapos": [0, 3.4, -14.5], "camerarot": [3, 0, 0],
         "characters": slot_paths, "portraits": slot_paths,
         "hudPlayer1": slot_paths[0] + "/Cursor P1", "hudPlayer2": slot_paths[0] + "/Cursor P2",
         "hudBothPlayers": slot_paths[0] + "/Cursor Both",
         "namePlayer1": s + "/Player 1/Name", "namePlayer2": s + "/Player 2/Name",
         "nextbtn": s + "/Next", "reselectbtn": s + "/Reselect", "purchaseChrBtn": s + "/Buy",
         "lockicon": s + "/Locked Mark", "characterPricetxt": s + "/Price/Amount", "statustxt": s + "/Status",
         "notEnoughCoinsPanel": s + "/No Coins", "UnlockedPanel": s + "/Unlocked",
         "rawImageL": s + "/Player 1", "rawImageR": s + "/Player 2", "highlightFirstOption": False,
         "characterSelectionPopUp": s + "/Purchase"},
    ], [
        heading("Heading", "Choose your fighter", at(0, -24, 700, 64, (0.5, 1)), 58, "MiddleCenter"),
        label("Status", "Select Your Character", 24, GOLD, "MiddleCenter", BODY_BOLD, at(0, -92, 700, 34, (0.5, 1))),
        node("Player 1", at(48, -150, 360, 60, (0, 1)), [], [
            label("Side", "Player 1", 20, EMBER, "UpperLeft", BODY_BOLD, rect((0, 1), (1, 1), (0, 0), (0, 24), (0.5, 1))),
            label("Name", "", 40, INK, "LowerLeft", DISPLAY, rect((0, 0), (1, 0), (0, 0), (0, 40), (0.5, 0))),
        ]),
        node("Player 2", at(-48, -150, 360, 60, (1, 1)), [], [
            label("Side", "Player 2", 20, STEEL, "UpperRight", BODY_BOLD,
                  rect((0, 1), (1, 1), (0, 0), (0, 24), (0.5, 1))),
            label("Name", "", 40, INK, "LowerRight", DISPLAY, rect((0, 0), (1, 0), (0, 0), (0, 40), (0.5, 0))),
        ]),
        node("Grid", at(0, 152, width, slot, (0.5, 0)), [], slots),
        node("Locked Mark", at(0, 312, 300, 36, (0.5, 0)), [], [
            label("Label", "This fighter is locked", 22, GOLD, "MiddleCenter", BODY_BOLD),
        ], active=False),
        node("Price", at(-260, 40, 200, 52, (1, 0)), [image(PANEL, 26), outline()], [
            node("Coin", at(26, 0, 30, 30, (0, 0.5)), [image(GOLD, 15, raycastTarget=False)]),
            label("Amount", "0", 32, GOLD, "MiddleRight", DISPLAY, rect((0, 0), (1, 1), (-18, 0), (-70, 0), (1, 0.5))),
        ], active=False),
        primary("Buy", "Buy", at(-476, 34, 200, 64, (1, 0)), call(s, c, "PurchaseCharacter"), active=False),
        primary("Next", "Next", at(-32, 32, 220, 64, (1, 0)), call(s, c, "Nextbtn")),
        secondary("Reselect", "Reselect", at(32, 112, 200, 64, (0, 0)), call(s, c, "Reselectbtn")),
        back_button(s, c, "GoToPreviousScreen"),
        # The purchase popup: shown when a locked fighter is hovered outside the story.
        panel("Purchase", at(0, 28, 470, 80, (0.5, 0)), [
            label("Question", "Buy this fighter?", 26, INK, "MiddleLeft", BODY_BOLD, at(24, 0, 250, 40, (0, 0.5))),
            primary("Buy Fighter", "Buy", at(-12, 0, 170, 60, (1, 0.5)), call(s, c, "PurchaseCharacter")),
        ], active=False),
        toast("No Coins", "Not enough coins", "Win fights to earn more.", DANGER),
        toast("Unlocked", "Fighter unlocked", "Press Next to fight as them.", GOLD),
    ], backdrop=False)


# ---- stage selection ----------------------------------------------------------------------------------------------
def stage_selection():
    s = "Stage Selection"
    c = "DefaultStageSelectionScreen"
    picker = copy("ui/StageCarousel.json", "Stage Picker", overrides=[
        # Neighbouring cards stay whole inside the 1280-wide design area.
        {"path": "Cards", "components": [{"type": "SwipeChildren", "spacing": 440, "centerScale": 1.0,
                                          "normalScale": 0.7}]},
        {"path": "Select", "components": [{"type": "Button", "onClick": call(s, c, "TrySelectStage")}]},
        {"path": "Try With Ad", "components": [{"type": "Button", "onClick": call(s, c, "TryStagewithAd")}]},
    ])
    return screen_root(s, [
        {"type": c, "nameStage": s + "/Stage Name", "highlightFirstOption": False},
    ], [
        heading("Heading", "Choose the stage", at(0, -24, 700, 64, (0.5, 1)), 58, "MiddleCenter"),
        label("Stage Name", "", 28, GOLD, "MiddleCenter", BODY_BOLD, at(0, -92, 600, 36, (0.5, 1))),
        picker,
        back_button(s, c, "TryDeselectStage"),
    ])


# ---- loading ------------------------------------------------------------------------------------------------------
def loading():
    s = "Loading Battle"
    return screen_root(s, [
        {"type": "DefaultLoadingBattleScreen", "namePlayer1": s + "/Player 1", "namePlayer2": s + "/Player 2",
         "nameStage": s + "/Stage", "hasFadeOut": False, "highlightFirstOption": False},
    ], [
        label("Player 1", "", 72, EMBER, "MiddleRight", DISPLAY, at(-90, 40, 520, 90, (0.5, 0.5), (1, 0.5)),
              resizeTextForBestFit=True, resizeTextMinSize=30, resizeTextMaxSize=72),
        label("Versus", "VS", 96, INK, "MiddleCenter", DISPLAY, at(0, 40, 160, 110), outlineWidth=3),
        label("Player 2", "", 72, STEEL, "MiddleLeft", DISPLAY, at(90, 40, 520, 90, (0.5, 0.5), (0, 0.5)),
              resizeTextForBestFit=True, resizeTextMinSize=30, resizeTextMaxSize=72),
        label("Stage", "", 30, MUTED, "MiddleCenter", BODY_BOLD, at(0, -60, 700, 40)),
        label("Loading", "Loading the fight", 22, MUTED, "MiddleCenter", BODY, at(0, 48, 500, 30, (0.5, 0))),
    ])


# ---- versus -------------------------------------------------------------------------------------------------------
def versus_mode():
    s = "Versus Mode"
    c = "DefaultVersusModeScreen"
    return screen_root(s, [{"type": c}], [
        heading("Heading", "Versus", at(0, -40, 600, 70, (0.5, 1)), 64, "MiddleCenter"),
        primary("Player Versus Cpu", "Against the computer", at(0, 80, 420, 64),
                call(s, c, "SelectPlayerVersusCpu"), caption_size=30),
        secondary("Player Versus Player", "Two players", at(0, 0, 420, 64), call(s, c, "SelectPlayerVersusPlayer")),
        secondary("Cpu Versus Cpu", "Computer against computer", at(0, -80, 420, 64),
                  call(s, c, "SelectCpuVersusCpu"), caption_size=30),
        back_button(s, c, "GoToMainMenu"),
    ])


def versus_after_battle():
    s = "Versus Result"
    c = "DefaultVersusModeAfterBattleScreen"
    return screen_root(s, [{"type": c, "winpng": s + "/Victory", "losepng": s + "/Defeat"}], [
        heading("Victory", "Victory", at(0, 150, 800, 140), 150, "MiddleCenter", GOLD),
        heading("Defeat", "Defeat", at(0, 150, 800, 140), 150, "MiddleCenter", DANGER),
        primary("Rematch", "Rematch", at(0, 10, 360, 64), call(s, c, "RepeatBattle")),
        secondary("Fighters", "Choose fighters", at(-190, -74, 360, 64), call(s, c, "GoToCharacterSelectionScreen")),
        secondary("Stages", "Choose stage", at(190, -74, 360, 64), call(s, c, "GoToStageSelectionScreen")),
        secondary("Main Menu", "Main menu", at(0, -158, 360, 64), call(s, c, "GoToMainMenu")),
    ], backdrop=False, scrim=True)


# ---- story result screens -----------------------------------------------------------------------------------------
def congratulations():
    s = "Congratulations"
    c = "DefaultCongratulationsScreen"
    return screen_root(s, [{"type": c, "winerPng": s + "/Winner", "loserPng": s + "/Loser"}], [
        heading("Heading", "Champion", at(0, -40, 800, 110, (0.5, 1)), 110, "MiddleCenter", GOLD),
        node("Winner", at(-130, 30, 200, 200), [image(RAISED, 18), outline(GOLD, 3)]),
        node("Loser", at(150, 10, 140, 140), [image(RAISED, 14), outline()]),
        label("Note", "The story is yours.", 24, MUTED, "MiddleCenter", BODY, at(0, -120, 600, 34)),
        primary("Continue", "Continue", at(-180, 48, 320, 64, (0.5, 0)), call(s, c, "Continuebtn")),
        secondary("Home", "Main menu", at(180, 48, 320, 64, (0.5, 0)), call(s, c, "HomeBtn")),
    ])


def game_over():
    s = "Game Over"
    return screen_root(s, [{"type": "DefaultGameOverScreen"}], [
        heading("Heading", "Game over", at(0, 30, 800, 140), 140, "MiddleCenter", DANGER),
        label("Note", "The story ends here. Back to the menu.", 24, MUTED, "MiddleCenter", BODY, at(0, -70, 700, 34)),
    ])


def story_continue():
    s = "Continue"
    c = "DefaultContinueScreen"
    return screen_root(s, [{"type": c, "countDownDisplay": s + "/Count"}], [
        heading("Heading", "Continue?", at(0, 120, 700, 120), 120, "MiddleCenter"),
        label("Count", "", 28, MUTED, "MiddleCenter", BODY_BOLD, at(0, 30, 300, 40)),
        primary("Yes", "Fight again", at(-180, -60, 320, 64), call(s, c, "RepeatBattle")),
        secondary("No", "Give up", at(180, -60, 320, 64), call(s, c, "GoToGameOverScreen")),
    ], backdrop=False, scrim=True)


# ---- challenges ---------------------------------------------------------------------------------------------------
def challenge_list():
    s = "Challenges"
    c = "DefaultChallengeModeScreen"
    names = challenges() or ["Challenge %d" % (i + 1) for i in range(8)]
    cells = []
    for i, title in enumerate(names):
        col, row = i % 4, i // 4
        cells.append(secondary("Challenge %d" % (i + 1), title,
                               at(-465 + col * 310, 70 - row * 90, 290, 70), call(s, c, "SelectChallenge", i + 1),
                               caption_size=26))
    return screen_root(s, [{"type": c}], [
        heading("Heading", "Challenges", at(0, -40, 700, 70, (0.5, 1)), 64, "MiddleCenter"),
        label("Note", "Each challenge teaches one skill. Finish its steps before the clock runs out.", 22, MUTED,
              "MiddleCenter", BODY, at(0, -112, 1100, 32, (0.5, 1))),
        *cells,
        back_button(s, c, "GoToMainMenu"),
    ])


def challenge_after_battle():
    s = "Challenge Result"
    c = "DefaultChallengeModeAfterBattleScreen"
    return screen_root(s, [{"type": c, "nextChallengeButton": s + "/Next Challenge"}], [
        heading("Heading", "Challenge over", at(0, 150, 800, 110), 100, "MiddleCenter", GOLD),
        primary("Next Challenge", "Next challenge", at(0, 10, 360, 64), call(s, c, "NextChallenge")),
        secondary("Repeat", "Try again", at(0, -74, 360, 64), call(s, c, "RepeatChallenge")),
        secondary("Main Menu", "Main menu", at(0, -158, 360, 64), call(s, c, "GoToMainMenu")),
    ], backdrop=False, scrim=True)


# ---- credits ------------------------------------------------------------------------------------------------------
def credits():
    s = "Credits"
    c = "DefaultCreditsScreen"
    lines = [("Design and code", "The Vellmor team"), ("Fighters and stages", "Made with Blender, by the team"),
             ("Music and sound", "Composed and recorded for Vellmor"), ("Type", "Bebas Neue and Lato, under the OFL")]
    rows = []
    for i, (role, who) in enumerate(lines):
        rows.append(label("Role %d" % i, role, 22, MUTED, "MiddleCenter", BODY_BOLD, at(0, 130 - i * 80, 700, 30)))
        rows.append(label("Who %d" % i, who, 34, INK, "MiddleCenter", DISPLAY, at(0, 98 - i * 80, 700, 40)))
    return screen_root(s, [{"type": c}], [
        heading("Heading", "Credits", at(0, -40, 600, 70, (0.5, 1)), 64, "MiddleCenter"),
        *rows,
        secondary("Back", "Main menu", at(0, 40, 320, 64, (0.5, 0)), call(s, c, "GoToMainMenuScreen")),
    ])


# ---- options ------------------------------------------------------------------------------------------------------
def options():
    s = "Options"
    c = "DefaultOptionsScreen"
    p = s + "/Card/"

    def toggle(name, caption, y, handler):
        return copy(K + "Toggle.json", name, at(-150, y, 420, 52), components=[
            {"type": "Toggle", "onValueChanged": call(s, c, handler)}], overrides=[text_override("Label", caption)])

    def slider(name, y, handler):
        return copy(K + "Slider.json", name, at(200, y, 240, 40), components=[
            {"type": "Slider", "onValueChanged": call(s, c, handler)}])

    card = panel("Card", at(0, -20, 900, 470), [
        toggle("Music", "Music", 170, "OnMusicToggle"),
        slider("Music Volume", 170, "OnMusicSlider"),
        toggle("Sounds", "Sound effects", 100, "OnSoundToggle"),
        slider("Sound Volume", 100, "OnSoundSlider"),
        label("Difficulty Label", "Computer", 24, INK, "MiddleLeft", BODY_BOLD, at(-150, 30, 420, 52)),
        square("Easier", "<", at(96, 30, 56, 56), call(s, c, "DecreaseDifficulty")),
        label("Difficulty", "Normal", 30, GOLD, "MiddleCenter", DISPLAY, at(200, 30, 140, 52)),
        square("Harder", ">", at(304, 30, 56, 56), call(s, c, "IncreaseDifficulty")),
        label("Engine Label", "Opponent style", 24, INK, "MiddleLeft", BODY_BOLD, at(-150, -40, 420, 52)),
        secondary("Engine", "Random", at(200, -40, 240, 56), call(s, c, "ToggleAIEngine"), caption_size=28),
        toggle("Debug", "Show debug information", -110, "OnDebugModeToggle"),
        secondary("Privacy", "Privacy policy", at(-190, -184, 300, 56), call(s, c, "OnPrivacypolicyBtn"),
                  caption_size=28),
        secondary("Controls", "Controls", at(190, -184, 300, 56), call(s, c, "GoToControlsScreen"), caption_size=28),
    ])
    return screen_root(s, [
        {"type": c, "musicToggle": p + "Music", "soundToggle": p + "Sounds", "musicSlider": p + "Music Volume",
         "soundSlider": p + "Sound Volume", "difficultyName": p + "Difficulty",
         "aiEngineName": p + "Engine/Caption", "debugModeToggle": p + "Debug", "changeControlsButton": p + "Controls",
         "leftButton": p + "Easier", "rightButton": p + "Harder", "buttonDelay": 0.2,
         "privacyPolicyLink": "https://vellmor.example/privacy"},
    ], [
        heading("Heading", "Options", at(0, -30, 600, 70, (0.5, 1)), 64, "MiddleCenter"),
        card,
        back_button(s, c, "GoToMainMenuScreen"),
    ])


# ---- pause --------------------------------------------------------------------------------------------------------
CONTROLS = [
    ("Move", "A / D", "Left / Right arrows"),
    ("Jump, crouch", "W / S", "Up / Down arrows"),
    ("Light, medium, heavy punch", "J  K  L", "Keypad 1  2  3"),
    ("Light, medium, heavy kick", "U  I  O", "Keypad 4  5  6"),
    ("Pause", "Return", "Keypad Enter"),
    ("Block", "Hold back", "Hold back"),
]


def pause():
    s = "Pause"
    c = "DefaultPauseScreen"
    menu = node("Menu", fill(), [{"type": "OvakScreen", "highlightFirstOption": True}], [
        heading("Heading", "Paused", at(0, 190, 600, 90), 96, "MiddleCenter"),
        primary("Resume", "Resume", at(0, 70, 360, 64), call(s, c, "ResumeGame")),
        secondary("Controls", "Controls", at(0, -12, 360, 64), call(s, c, "GoToScreen", 1)),
        secondary("Moves", "Move list", at(0, -94, 360, 64), call(s, c, "GoToScreen", 2)),
        danger("Quit", "Main menu", at(0, -176, 360, 64), call(s, c, "ShowBackToMenuConfirmationDialog")),
    ])
    rows = []
    for i, (what, p1, p2) in enumerate(CONTROLS):
        y = 130 - i * 52
        rows += [label("What %d" % i, what, 22, INK, "MiddleLeft", BODY_BOLD, at(-420, y, 360, 40, (0.5, 0.5), (0, 0.5))),
                 label("P1 %d" % i, p1, 28, EMBER, "MiddleCenter", DISPLAY, at(80, y, 240, 40)),
                 label("P2 %d" % i, p2, 28, STEEL, "MiddleCenter", DISPLAY, at(320, y, 240, 40))]
    controls = node("Controls Screen", fill(), [{"type": "OvakScreen", "highlightFirstOption": False}], [
        panel("Card", at(0, 10, 980, 470), [
            heading("Heading", "Controls", at(0, -20, 600, 60, (0.5, 1)), 52, "MiddleCenter"),
            label("P1 Head", "Player 1", 20, EMBER, "MiddleCenter", BODY_BOLD, at(80, 180, 240, 30)),
            label("P2 Head", "Player 2", 20, STEEL, "MiddleCenter", BODY_BOLD, at(320, 180, 240, 30)),
            *rows,
            label("Touch", "On a touch screen: the stick on the left, the attack buttons on the right.", 19,
                  MUTED, "MiddleCenter", BODY, at(0, 24, 900, 28, (0.5, 0))),
        ]),
        secondary("Back", "Back", at(0, 40, 260, 64, (0.5, 0)), call(s, c, "GoToScreen", 0)),
    ], active=False)
    moves = node("Moves Screen", fill(), [{"type": "OvakScreen", "highlightFirstOption": False}], [
        panel("Card", at(0, 10, 1100, 470), [
            heading("Heading", "Move list", at(0, -20, 600, 60, (0.5, 1)), 52, "MiddleCenter"),
            node("List", rect((0, 0), (1, 1), (0, -16), (-48, -120)), [
                {"type": "MoveListText", "player1": s + "/Moves Screen/Card/List/Player 1",
                 "player2": s + "/Moves Screen/Card/List/Player 2"}], [
                label("Player 1", "", 19, INK, "UpperLeft", BODY, rect((0, 0), (0.5, 1), (0, 0), (-20, 0), (0, 0.5))),
                label("Player 2", "", 19, INK, "UpperLeft", BODY, rect((0.5, 0), (1, 1), (0, 0), (-20, 0), (1, 0.5))),
            ]),
        ]),
        secondary("Back", "Back", at(0, 40, 260, 64, (0.5, 0)), call(s, c, "GoToScreen", 0)),
    ], active=False)
    dialog = node("Leave Dialog", fill(), [{"type": "OvakScreen", "highlightFirstOption": True}], [
        panel("Dialog", at(0, -10, 620, 300), [
            heading("Question", "Leave the fight?", at(0, -28, 560, 60, (0.5, 1)), 52, "MiddleCenter"),
            label("Note", "This fight will not count.", 20, MUTED, "MiddleCenter", BODY, at(0, -92, 560, 30, (0.5, 1))),
            danger("Yes", "Leave", at(-145, 40, 250, 64, (0.5, 0)), call(s, c, "GoToMainMenu")),
            secondary("No", "Keep fighting", at(145, 40, 250, 64, (0.5, 0)), call(s, c, "HideBackToMenuConfirmationDialog"),
                      caption_size=28),
        ]),
    ], active=False)
    return screen_root(s, [
        {"type": c, "screens": [s + "/Menu", s + "/Controls Screen", s + "/Moves Screen"],
         "backToMenuConfirmationDialog": s + "/Leave Dialog", "hasFadeIn": False, "hasFadeOut": False},
    ], [menu, controls, moves, dialog], backdrop=False, scrim=True)


def screen_templates():
    # The custom screens: 0 is the character selection of story and training.
    return {
        "MainMenu": main_menu(),
        "CharacterSelection": character_selection(),
        "StageSelection": stage_selection(),
        "LoadingBattle": loading(),
        "VersusMode": versus_mode(),
        "VersusResult": versus_after_battle(),
        "Congratulations": congratulations(),
        "GameOver": game_over(),
        "Continue": story_continue(),
        "Challenges": challenge_list(),
        "ChallengeResult": challenge_after_battle(),
        "Credits": credits(),
        "Options": options(),
        "Pause": pause(),
    }
