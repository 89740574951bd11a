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


# The top banner's band: the main menu shows the top banner, and it stays until a battle starts (560 x 64 units).
TOP_BANNER = 64


def heading(name, value, transform, size=52, alignment="MiddleLeft", color=INK):
    return label(name, value, size, color, alignment, DISPLAY, transform)


def hidden(n):
    n["active"] = False
    return n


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
    """A small result panel (hidden until shown); it hides itself again 2 s after it shows, since it lies over the
    status line, which it covers whole: from the heading's foot down."""
    return copy(K + "Panel.json", name, at(0, -TOP_BANNER - 76, 460, 120, (0.5, 1)), [{"type": "Disableafterdelay"}], children=[
        heading("Title", title, at(0, -18, 420, 48, (0.5, 1)), 40, "MiddleCenter", color),
        label("Note", note, 20, MUTED, "MiddleCenter", BODY, at(0, 20, 420, 30, (0.5, 0))),
    ], active=False)


def back_button(screen, component, operation, name="Back", argument=None):
    return secondary(name, "Back", at(32, 32, 200, 64, (0, 0)), call(screen, component, operation, argument))


# ---- interface sounds ---------------------------------------------------------------------------------------------
SFX = "sound/sfx/"
CURSOR_SOUND = {"moveCursorSound": SFX + "ui_click.ogg"}
PRESS_SOUND = {"selectSound": SFX + "ui_confirm.ogg"}
BACK_SOUND = {"cancelSound": SFX + "ui_back.ogg"}
# Screens that the pad and keys navigate, and the sounds of their navigation. The main menu's buttons play their own
# press sound, so its pad press is left silent; cancel goes back only on the two selection screens.
NAVIGATION_SOUNDS = {
    "MainMenu": CURSOR_SOUND,
    "CharacterSelection": {**CURSOR_SOUND, **BACK_SOUND},
    "StageSelection": {**CURSOR_SOUND, **PRESS_SOUND, **BACK_SOUND},
    **{name: {**CURSOR_SOUND, **PRESS_SOUND} for name in (
        "VersusMode", "VersusResult", "Congratulations", "Continue", "Challenges", "Credits", "Options", "Pause",
        "NetworkConnection", "NetworkOptions", "RoomMatch", "HostGame", "JoinGame", "WirelessHostGame",
        "WirelessJoinGame", "RandomMatch", "WirelessGame", "ConnectionLost", "OnlineResult")},
}


def with_navigation_sounds(templates):
    for name, sounds in NAVIGATION_SOUNDS.items():
        templates[name]["components"][0].update(sounds)
    return templates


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
    versus = primary("Versus", "Against the computer", at(0, 40, 420, 64), call(s, c, "OnVersusMode"),
                     caption_size=30)
    versus["children"] = [
        # The second child of the versus button is its lock overlay.
        # Opaque, so the caption below does not show through: it names the mode, then what opens it.
        node("Lock", fill(), [image([0.094, 0.102, 0.149, 1], 14)], [
            label("Mode", "Against the computer", 22, MUTED, "MiddleCenter", DISPLAY,
                  rect((0, 0.5), (1, 1), (0, 0), (-20, 0))),
            label("Reason", "Own a second fighter to open versus", 17, GOLD, "MiddleCenter", BODY_BOLD,
                  rect((0, 0), (1, 0.5), (0, 0), (-20, 0))),
        ]),
    ]
    # Opened only by a network add-on; without one it shows the kit's disabled look, its caption dimmed too.
    network = secondary("Network", "Network", at(0, -200, 420, 64), call(s, c, "GoToNetworkOptionsScreen"),
                        interactable=False)
    network["overrides"][0]["components"][0]["color"] = MUTED
    modes = node("Mode Panel", fill(), [], [
        versus,
        secondary("Two Players", "Two players", at(0, -40, 420, 64), call(s, c, "SelectPlayerVersusPlayer")),
        secondary("Cpu Versus Cpu", "Computer against computer", at(0, -120, 420, 64),
                  call(s, c, "SelectCpuVersusCpu"), caption_size=30),
        network,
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
        # Every button of the menu sounds its press with a short buzz of the pads.
        {"type": "UISounds", "buttonPressSound": SFX + "ui_confirm.ogg", "ButtonVibration": s},
        {"type": "FeedbackPlayer", "rumbles": [{"lowFrequency": 0, "highFrequency": 0.3, "duration": 0.05}]},
        {"type": "EndGameAndLoadScene"},
    ], [
        node("Shade", fill(), [image([0.047, 0.051, 0.078, 0.55], raycastTarget=False)]),
        logo(-TOP_BANNER - 16, "Steel, smoke and the last round"),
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
    # The grid keeps to the bottom band, below the previews' feet (about 228 units up on a 16:9 screen): the cards
    # with their names on them, and the cursors' tabs above.
    slot = 108
    gap = 18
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
            label("Name", who.split()[0], 22, INK, "MiddleCenter", DISPLAY, at(0, 4, slot, 26, (0.5, 0)),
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
         # Player 2 starts on a fighter everyone owns; a second owned fighter, when there is one, replaces it.
         "defaultCharacterPlayer2": 0,
         "characterSelectionPopUp": s + "/Purchase"},
    ], [
        heading("Heading", "Choose your fighter", at(0, -TOP_BANNER - 12, 700, 64, (0.5, 1)), 58, "MiddleCenter"),
        label("Status", "Select Your Character", 24, GOLD, "MiddleCenter", BODY_BOLD,
              at(0, -TOP_BANNER - 76, 440, 34, (0.5, 1))),
        node("Player 1", at(48, -150, 360, 66, (0, 1)), [], [
            label("Side", "Player 1", 20, EMBER, "UpperLeft", BODY_BOLD, rect((0, 1), (1, 1), (0, 0), (0, 24), (0.5, 1))),
            label("Name", "", 40, INK, "LowerLeft", DISPLAY, rect((0, 0), (1, 0), (0, 0), (0, 40), (0.5, 0))),
        ]),
        node("Player 2", at(-48, -150, 360, 66, (1, 1)), [], [
            label("Side", "Player 2", 20, STEEL, "UpperRight", BODY_BOLD,
                  rect((0, 1), (1, 1), (0, 0), (0, 24), (0.5, 1))),
            label("Name", "", 40, INK, "LowerRight", DISPLAY, rect((0, 0), (1, 0), (0, 0), (0, 40), (0.5, 0))),
        ]),
        node("Grid", at(0, 36, width, slot, (0.5, 0)), [], slots),
        node("Locked Mark", at(0, 312, 300, 36, (0.5, 0)), [], [
            label("Label", "This fighter is locked", 22, GOLD, "MiddleCenter", BODY_BOLD),
        ], active=False),
        # Story mode's purchase, stacked above Next: the price, then the button.
        node("Price", at(-32, 188, 200, 52, (1, 0)), [image(PANEL, 26), outline()], [
            node("Coin", at(26, 0, 30, 30, (0, 0.5)), [image(GOLD, 15, raycastTarget=False)]),
            label("Amount", "0", 32, GOLD, "MiddleRight", DISPLAY, rect((0, 0), (1, 1), (-18, 0), (-70, 0), (1, 0.5))),
        ], active=False),
        primary("Buy", "Buy", at(-32, 112, 200, 64, (1, 0)), call(s, c, "PurchaseCharacter"), active=False),
        primary("Next", "Next", at(-32, 32, 220, 64, (1, 0)), call(s, c, "Nextbtn")),
        secondary("Reselect", "Reselect", at(32, 112, 200, 64, (0, 0)), call(s, c, "Reselectbtn")),
        back_button(s, c, "GoToPreviousScreen"),
        # The purchase popup: shown when a locked fighter is hovered outside the story, with that fighter's name
        # and price, above Next and clear of the grid. Its button buys through the screen, which also opens Next and
        # the slot's lock.
        copy(K + "Panel.json", "Purchase", at(-32, 112, 340, 132, (1, 0)), [
            {"type": "CharacterSelectionPopUp", "characterNameTxt": s + "/Purchase/Fighter",
             "characterPricetxt": s + "/Purchase/Price/Amount"},
        ], children=[
            label("Fighter", "", 34, INK, "MiddleLeft", DISPLAY, at(20, -10, 300, 44, (0, 1)),
                  resizeTextForBestFit=True, resizeTextMinSize=18, resizeTextMaxSize=34),
            node("Price", at(20, 14, 130, 50, (0, 0)), [], [
                node("Coin", at(0, 0, 30, 30, (0, 0.5)), [image(GOLD, 15, raycastTarget=False), gradient(1.15, 0.8)]),
                label("Amount", "0", 32, GOLD, "MiddleLeft", DISPLAY, rect((0, 0), (1, 1), (40, 0), (-40, 0), (0, 0.5))),
            ]),
            primary("Buy Fighter", "Buy", at(-14, 12, 150, 56, (1, 0)), call(s, c, "PurchaseCharacter")),
        ], active=False),
        toast("No Coins", "Not enough coins", "Win fights to earn more.", DANGER),
        toast("Unlocked", "Fighter unlocked", "Press Next to fight as them.", GOLD),
    ], backdrop=False)


# ---- stage selection ----------------------------------------------------------------------------------------------
def stage_pictures():
    """The carousel's card pictures, in card order (the configuration's stages)."""
    with open(os.path.join(ROOT, "assets", "ui", "StageCarousel.json")) as f:
        cards = json.load(f)["children"][0]["children"]
    return [next(c["sprite"] for c in card["components"] if c["type"] == "Image") for card in cards]


def stage_selection():
    s = "Stage Selection"
    c = "DefaultStageSelectionScreen"
    picker = copy("ui/StageCarousel.json", "Stage Picker", overrides=[
        # Neighbouring cards stay whole inside the 1280-wide design area.
        # The centred stage's own picture fills the screen behind the cards, dimmed.
        {"path": "Cards", "components": [{"type": "SwipeChildren", "spacing": 440, "centerScale": 1.0,
                                          "normalScale": 0.7, "backgroundImage": s + "/Stage View/Stage Backdrop",
                                          "stageBackgrounds": stage_pictures()}]},
        {"path": "Select", "components": [{"type": "Button", "onClick": call(s, c, "TrySelectStage")}]},
        {"path": "Try With Ad", "components": [{"type": "Button", "onClick": call(s, c, "TryStagewithAd")}]},
        # The cards slide by with the swipe sound. The carousel opens on the first card, with nothing before it.
        {"path": "Next", "components": [{"type": "Button", "onClick": call(s, "UISounds", "SwipeSound")}]},
        {"path": "Previous", "components": [{"type": "Button", "onClick": call(s, "UISounds", "SwipeSound"),
                                              "interactable": False}]},
    ])
    # A 16:9 picture that covers the canvas at every supported shape (1600 x 720 at 2400 x 1080, 1280 x 960 at
    # 1024 x 768), under a fade to the night at the top and the bottom, so that the title and the buttons read.
    backdrop = node("Stage View", fill(), [{"type": "RectMask2D"}], [
        node("Stage Backdrop", at(0, 0, 1707, 960), [
            image([0.24, 0.24, 0.3, 1], raycastTarget=False, sprite=stage_pictures()[0]),
        ]),
    ])
    shade = node("Stage Shade", fill(), [image(NIGHT, raycastTarget=False),
                                         {"type": "Gradient", "top": [1, 1, 1, 0.85], "bottom": [1, 1, 1, 0.45]}])
    return screen_root(s, [
        {"type": c, "nameStage": s + "/Stage Name", "highlightFirstOption": False},
        {"type": "UISounds", "swipeSound": SFX + "ui_swipe.ogg"},
    ], [
        backdrop,
        shade,
        heading("Heading", "Choose the stage", at(0, -TOP_BANNER - 12, 700, 64, (0.5, 1)), 58, "MiddleCenter"),
        label("Stage Name", "", 28, GOLD, "MiddleCenter", BODY_BOLD, at(0, -TOP_BANNER - 80, 600, 36, (0.5, 1))),
        picker,
        back_button(s, c, "TryDeselectStage"),
    ])


# ---- loading ------------------------------------------------------------------------------------------------------
def loading():
    s = "Loading Battle"

    # A side: the fighter's portrait on a card in the player's colour, the name beneath it.
    def side(player, x, color):
        return [
            node(f"Portrait Frame {player}", at(x, 60, 272, 340), [image(RAISED, 18), outline(color, 3)], [
                node("Portrait", fill((10, 10)), [{"type": "Image", "preserveAspect": True, "raycastTarget": False}]),
            ]),
            label(f"Player {player}", "", 60, color, "MiddleCenter", DISPLAY, at(x, -160, 380, 70),
                  resizeTextForBestFit=True, resizeTextMinSize=28, resizeTextMaxSize=60),
        ]

    return screen_root(s, [
        {"type": "DefaultLoadingBattleScreen", "namePlayer1": s + "/Player 1", "namePlayer2": s + "/Player 2",
         "portraitPlayer1": s + "/Portrait Frame 1/Portrait", "portraitPlayer2": s + "/Portrait Frame 2/Portrait",
         "nameStage": s + "/Stage", "screenshotStage": s + "/Stage Frame/Picture",
         "hasFadeOut": False, "highlightFirstOption": False},
    ], [
        *side(1, -400, EMBER),
        *side(2, 400, STEEL),
        label("Versus", "VS", 96, INK, "MiddleCenter", DISPLAY, at(0, 160, 160, 110), outlineWidth=3),
        # Where they fight: the stage's picture and name between the two.
        node("Stage Frame", at(0, -10, 352, 198), [image(RAISED, 14), outline()], [
            node("Picture", fill((6, 6)), [{"type": "Image", "preserveAspect": True, "raycastTarget": False}]),
        ]),
        label("Stage", "", 30, MUTED, "MiddleCenter", BODY_BOLD, at(0, -140, 400, 40)),
        label("Loading", "Loading the fight", 22, MUTED, "MiddleCenter", BODY, at(0, 84, 500, 30, (0.5, 0))),
    ])


# ---- versus -------------------------------------------------------------------------------------------------------
def versus_mode():
    s = "Versus Mode"
    c = "DefaultVersusModeScreen"
    return screen_root(s, [{"type": c}], [
        heading("Heading", "Versus", at(0, -TOP_BANNER - 16, 600, 70, (0.5, 1)), 64, "MiddleCenter"),
        primary("Player Versus Cpu", "Against the computer", at(0, 80, 420, 64),
                call(s, c, "SelectPlayerVersusCpu"), caption_size=30),
        secondary("Player Versus Player", "Two players", at(0, 0, 420, 64), call(s, c, "SelectPlayerVersusPlayer")),
        secondary("Cpu Versus Cpu", "Computer against computer", at(0, -120, 420, 64),
                  call(s, c, "SelectCpuVersusCpu"), caption_size=30),
        back_button(s, c, "GoToMainMenu"),
    ])


def versus_after_battle():
    s = "Versus Result"
    c = "DefaultVersusModeAfterBattleScreen"
    # A win pays: the reward panel belongs to the victory, and lies over the buttons until it is used.
    return screen_root(s, [{"type": c, "winpng": s + "/Victory", "losepng": s + "/Defeat"}], [
        # One of the two is shown when the result is known.
        hidden(heading("Defeat", "Defeat", at(0, 150, 800, 140), 150, "MiddleCenter", DANGER)),
        primary("Rematch", "Rematch", at(0, 10, 360, 64), call(s, c, "RepeatBattle")),
        secondary("Fighters", "Choose fighters", at(-190, -74, 360, 64), call(s, c, "GoToCharacterSelectionScreen")),
        secondary("Stages", "Choose stage", at(190, -74, 360, 64), call(s, c, "GoToStageSelectionScreen")),
        secondary("Main Menu", "Main menu", at(0, -158, 360, 64), call(s, c, "GoToMainMenu")),
        hidden(node("Victory", fill(), children=[
            heading("Heading", "Victory", at(0, 150, 800, 140), 150, "MiddleCenter", GOLD),
            copy("ui/RewardPanel.json", "Reward Panel"),
        ])),
    ], backdrop=False, scrim=True)


# ---- story result screens -----------------------------------------------------------------------------------------
def congratulations():
    s = "Congratulations"
    c = "DefaultCongratulationsScreen"
    # The two fighters' pictures lie on cards of their own: a picture takes the colour of its image, and an outline
    # would trace its cut-out.
    return screen_root(s, [{"type": c, "winerPng": s + "/Winner/Picture", "loserPng": s + "/Loser/Picture"}], [
        heading("Heading", "Champion", at(0, -40, 800, 110, (0.5, 1)), 110, "MiddleCenter", GOLD),
        node("Winner", at(-130, 30, 200, 200), [image(RAISED, 18), outline(GOLD, 3)], [
            node("Picture", fill((24, 24)), [image([1, 1, 1, 1], preserveAspect=True, raycastTarget=False)]),
        ]),
        node("Loser", at(150, 10, 140, 140), [image(RAISED, 14), outline()], [
            node("Picture", fill((16, 16)), [image([0.62, 0.62, 0.66, 1], preserveAspect=True, raycastTarget=False)]),
        ]),
        label("Note", "The story is yours.", 24, MUTED, "MiddleCenter", BODY, at(0, -120, 600, 34)),
        primary("Continue", "Continue", at(-180, 96, 320, 64, (0.5, 0)), call(s, c, "Continuebtn")),
        secondary("Home", "Main menu", at(180, 96, 320, 64, (0.5, 0)), call(s, c, "HomeBtn")),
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
def asset(path):
    with open(os.path.join(ROOT, "assets", path)) as f:
        return json.load(f)


def challenge_summary(challenge):
    """What a challenge asks, in a line for its card: its description, or for a list of moves the moves' titles in
    order ("Land Jab, then Harbour Hook.")."""
    if challenge.get("description", "%list%") != "%list%":
        return challenge["description"]
    steps = challenge.get("actionSequence", [])
    titles = [asset(step["specialMove"]).get("description", "?") for step in steps if step.get("specialMove")]
    if all(step.get("isCombo") for step in steps):
        return "Combo %s into %s." % (", ".join(titles[:-1]), titles[-1]) if len(titles) > 1 else titles[0] + "."
    verb = "Land" if all(step.get("mustHit") for step in steps) else "Throw"
    return "%s %s." % (verb, ", then ".join(titles))


def challenge_footer(challenge):
    """Who the player fights as and how long the clock gives: "Tovin Marsh · 20 s" or "Tovin Marsh · No clock"."""
    who = asset(challenge["p1Settings"]["character"]).get("characterName", "")
    clock = "%d s" % challenge["timer"] if challenge.get("enableTimer") else "No clock"
    return "%s  \u00b7  %s" % (who, clock) if who else clock


def challenge_list():
    s = "Challenges"
    c = "DefaultChallengeModeScreen"
    options = config().get("challengeModeOptions", [])
    names = challenges() or ["Challenge %d" % (i + 1) for i in range(8)]
    # Two rows of four cards fill the room between the note and the back button: the card's title, what it asks
    # and, at its foot, the fighter and the clock. What it asks has the room between the two for three lines at its
    # full size, so a long description never shrinks against the title.
    card_w, card_h, gap = 290, 190, 16
    cells = []
    for i, title in enumerate(names):
        col, row = i % 4, i // 4
        challenge = options[i] if i < len(options) else {}
        summary = challenge_summary(challenge) if challenge else ""
        footer = challenge_footer(challenge) if challenge else ""
        cells.append(secondary("Challenge %d" % (i + 1), title,
                               at(-1.5 * (card_w + gap) + col * (card_w + gap), 58 - row * (card_h + gap), card_w,
                                  card_h),
                               call(s, c, "SelectChallenge", i + 1), caption_size=30))
        cells[-1]["overrides"][0]["rectTransform"] = rect((0, 1), (1, 1), (0, -8), (-24, 44), (0.5, 1))
        cells[-1]["children"] = [
            label("Summary", summary, 19, MUTED, "MiddleCenter", BODY, rect((0, 0), (1, 1), (0, 3), (-28, -98)),
                  resizeTextForBestFit=True, resizeTextMinSize=14, resizeTextMaxSize=19),
            label("Footer", footer, 18, GOLD, "MiddleCenter", BODY_BOLD, rect((0, 0), (1, 0), (0, 12), (-24, 26),
                                                                              (0.5, 0)),
                  resizeTextForBestFit=True, resizeTextMinSize=12, resizeTextMaxSize=18),
        ]
    return screen_root(s, [{"type": c}], [
        heading("Heading", "Challenges", at(0, -TOP_BANNER - 16, 700, 70, (0.5, 1)), 64, "MiddleCenter"),
        label("Note", "Each challenge teaches one skill. Finish its steps to pass, some of them against the clock.", 22, MUTED,
              "MiddleCenter", BODY, at(0, -TOP_BANNER - 90, 1100, 32, (0.5, 1))),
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
        rows.append(label("Role %d" % i, role, 22, MUTED, "MiddleCenter", BODY_BOLD, at(0, 138 - i * 84, 700, 30)))
        rows.append(label("Who %d" % i, who, 34, INK, "MiddleCenter", DISPLAY, at(0, 102 - i * 84, 700, 40)))
    return screen_root(s, [{"type": c}], [
        heading("Heading", "Credits", at(0, -TOP_BANNER - 16, 600, 70, (0.5, 1)), 64, "MiddleCenter"),
        *rows,
        # clear of the bottom banner, still shown when the credits follow the story's last fight
        secondary("Back", "Main menu", at(0, 96, 320, 64, (0.5, 0)), call(s, c, "GoToMainMenuScreen")),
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
        # The controls button is shown only with an input add-on that remaps keys: the row centres what it shows.
        node("Links", at(0, -184, 760, 56), [
            {"type": "HorizontalLayoutGroup", "spacing": 80, "childAlignment": "MiddleCenter",
             "childControlWidth": False, "childControlHeight": False, "childForceExpandWidth": False,
             "childForceExpandHeight": False}], [
            secondary("Privacy", "Privacy policy", at(0, 0, 300, 56), call(s, c, "OnPrivacypolicyBtn"),
                      caption_size=28),
            secondary("Controls", "Controls", at(0, 0, 300, 56), call(s, c, "GoToControlsScreen"), caption_size=28),
        ]),
    ])
    return screen_root(s, [
        {"type": c, "musicToggle": p + "Music", "soundToggle": p + "Sounds", "musicSlider": p + "Music Volume",
         "soundSlider": p + "Sound Volume", "difficultyName": p + "Difficulty",
         "aiEngineName": p + "Engine/Caption", "debugModeToggle": p + "Debug", "changeControlsButton": p + "Links/Controls",
         "leftButton": p + "Easier", "rightButton": p + "Harder", "buttonDelay": 0.2,
         "privacyPolicyLink": "https://vellmor.example/privacy"},
    ], [
        heading("Heading", "Options", at(0, -TOP_BANNER - 8, 600, 64, (0.5, 1)), 60, "MiddleCenter"),
        card,
        back_button(s, c, "GoToMainMenuScreen"),
    ])


# ---- pause --------------------------------------------------------------------------------------------------------
# The controls page: what each row does and the roles behind it. The keys and pad buttons are filled in from the
# bindings when the page shows (BoundControlsText); the texts written here are the default bindings.
CONTROLS = [
    ("Move", ["Forward"], "A / D", "Left / Right", "D-pad / stick"),
    ("Jump, crouch", ["Up"], "W / S", "Up / Down", "D-pad / stick"),
    ("Light, heavy punch", ["Button1", "Button2"], "J  K", "Num 1  Num 2", "A  B"),
    ("Light, heavy kick", ["Button3", "Button4"], "L  U", "Num 3  Num 4", "X  Y"),
    ("Throw, special", ["Button5", "Button6"], "I  O", "Num 5  Num 6", "LB  RB"),
    ("Pause", ["Start"], "Return", "Num Enter", "Start"),
    ("Block", None, "Hold back", "Hold back", "Hold back"),
]


def pause():
    s = "Pause"
    c = "DefaultPauseScreen"
    # With sub-screens the pause menu is driven by taps; nothing is highlighted, so the key that opened it (Return
    # is both start and confirm) can't press a button in the same frame.
    menu = node("Menu", fill(), [{"type": "OvakScreen", "highlightFirstOption": False}], [
        heading("Heading", "Paused", at(0, 190, 600, 90), 96, "MiddleCenter"),
        # A card behind the buttons: the fight's own alerts, which may be up as the game pauses, stay out of sight.
        panel("Card", at(0, -53, 424, 364)),
        primary("Resume", "Resume", at(0, 70, 360, 64), call(s, c, "ResumeGame")),
        secondary("Controls", "Controls", at(0, -12, 360, 64), call(s, c, "GoToScreen", 1)),
        secondary("Moves", "Move list", at(0, -94, 360, 64), call(s, c, "GoToScreen", 2)),
        danger("Quit", "Main menu", at(0, -176, 360, 64), call(s, c, "ShowBackToMenuConfirmationDialog")),
    ])
    rows = []
    for i, (what, roles, p1, p2, pad) in enumerate(CONTROLS):
        y = 90 - i * 42
        def bound(name, value, color, x, player, on_pad=False):
            made = label(name, value, 26, color, "MiddleCenter", DISPLAY, at(x, y, 190, 40),
                         resizeTextForBestFit=True, resizeTextMinSize=16, resizeTextMaxSize=26)
            if roles:
                made["components"].append({"type": "BoundControlsText", "player": player, "roles": roles, "pad": on_pad})
            return made
        rows += [label("What %d" % i, what, 22, INK, "MiddleLeft", BODY_BOLD, at(-440, y, 300, 40, (0.5, 0.5), (0, 0.5))),
                 bound("P1 %d" % i, p1, EMBER, -40, 1),
                 bound("P2 %d" % i, p2, STEEL, 170, 2),
                 bound("Pad %d" % i, pad, INK, 380, 1, True)]
    controls = node("Controls Screen", fill(), [{"type": "OvakScreen", "highlightFirstOption": False}], [
        panel("Card", at(0, 10, 980, 470), [
            heading("Heading", "Controls", at(0, -20, 600, 60, (0.5, 1)), 52, "MiddleCenter"),
            label("P1 Head", "Player 1", 20, EMBER, "MiddleCenter", BODY_BOLD, at(-40, 128, 190, 30)),
            label("P2 Head", "Player 2", 20, STEEL, "MiddleCenter", BODY_BOLD, at(170, 128, 190, 30)),
            label("Pad Head", "Pad", 20, INK, "MiddleCenter", BODY_BOLD, at(380, 128, 190, 30)),
            *rows,
            label("Touch", "On a touch screen: the stick on the left, the attack buttons on the right.", 19,
                  MUTED, "MiddleCenter", BODY, at(0, 24, 900, 28, (0.5, 0))),
        ]),
        back_button(s, c, "GoToScreen", argument=0),
    ], active=False)
    # A fighter has two dozen moves: the lists take the height of the design area under their fighter's name and
    # shrink their type to fit. A move is one line, never broken: its inputs stay beside its name.
    def move_list(name, x_from, x_to):
        return label(name, "", 19, INK, "UpperLeft", BODY, rect((x_from, 0), (x_to, 1), (0, -26), (-24, -52)),
                     resizeTextForBestFit=True, resizeTextMinSize=10, resizeTextMaxSize=19,
                     horizontalOverflow="Overflow")

    def fighter_name(name, x_from, x_to, color):
        return label(name, "", 36, color, "MiddleLeft", DISPLAY, rect((x_from, 1), (x_to, 1), (0, 0), (-24, 42), (0.5, 1)),
                     resizeTextForBestFit=True, resizeTextMinSize=20, resizeTextMaxSize=36)

    moves = node("Moves Screen", fill(), [{"type": "OvakScreen", "highlightFirstOption": False}], [
        panel("Card", at(0, 48, 1100, 584), [
            heading("Heading", "Move list", at(0, -16, 600, 56, (0.5, 1)), 48, "MiddleCenter"),
            node("List", rect((0, 0), (1, 1), (0, -28), (-48, -104)), [
                {"type": "MoveListText", "player1": s + "/Moves Screen/Card/List/Player 1",
                 "player2": s + "/Moves Screen/Card/List/Player 2",
                 "player1Name": s + "/Moves Screen/Card/List/Player 1 Name",
                 "player2Name": s + "/Moves Screen/Card/List/Player 2 Name"}], [
                fighter_name("Player 1 Name", 0, 0.5, EMBER), move_list("Player 1", 0, 0.5),
                fighter_name("Player 2 Name", 0.5, 1, STEEL), move_list("Player 2", 0.5, 1),
            ]),
        ]),
        back_button(s, c, "GoToScreen", argument=0),
    ], active=False)
    dialog = node("Leave Dialog", fill(), [{"type": "OvakScreen", "highlightFirstOption": False}], [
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


# ---- intro and story ----------------------------------------------------------------------------------------------
def intro():
    """The intro movie. The screen lifts itself to the top of the scene to play, so it brings its own canvas."""
    s = "Intro"
    return node(s, fill(), [
        {"type": "Canvas", "sortingOrder": 20},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
         "screenMatchMode": "Expand"},
        {"type": "VideoIntroScreen", "videoClip": "video/intro.ogv", "highlightFirstOption": False,
         "hasFadeIn": False},
    ], [
        node("Night", fill(), [image(NIGHT)]),
        # The hint lies on the movie's corner, whatever the screen's shape.
        node("Movie", at(0, 0, 1280, 720), [{"type": "RawImage", "color": [1, 1, 1, 1], "raycastTarget": False}], [
            label("Skip", "Tap to skip", 20, MUTED, "MiddleRight", BODY_BOLD, at(-32, 32, 300, 30, (1, 0))),
        ]),
    ])


def story_page(name, kicker, title, lines, portrait=None, accent=EMBER, delay=12.0, caption_text="Continue",
               reward=False):
    """A still story page: who speaks (a portrait and a name), what is said, and a button that leads on. A key or
    the button ends it early; after `delay` seconds it leads on by itself."""
    s = name
    c = "StoryModeTextureScreen"
    text_x = -100 if portrait else -420
    text_w = 620 if portrait else 840
    # a page of text alone stands a little higher, so that its longest lines end above the horizon line
    y = 0 if portrait else 30
    kids = []
    if portrait:
        kids.append(node("Portrait Frame", at(-350, 20, 400, 500), [image(RAISED, 18), outline(accent, 3)], [
            # the fighter's own portrait picture (a texture, shared with the fighter's data)
            node("Portrait", fill((12, 12)), [{"type": "RawImage", "texture": portrait, "raycastTarget": False}]),
        ]))
    kids += [
        label("Kicker", kicker, 24, accent, "MiddleLeft", BODY_BOLD, at(text_x, 200 + y, text_w, 34, (0.5, 0.5), (0, 0.5))),
        label("Title", title, 72, INK, "MiddleLeft", DISPLAY, at(text_x, 140 + y, text_w, 84, (0.5, 0.5), (0, 0.5)),
              resizeTextForBestFit=True, resizeTextMinSize=36, resizeTextMaxSize=72),
        node("Rule", at(text_x, 92 + y, 120, 5, (0.5, 0.5), (0, 0.5)), [image(accent, 2, raycastTarget=False)]),
        # with a reward the lines leave room for its badge above the button
        label("Lines", "\n\n".join(lines), 26, INK, "UpperLeft", BODY,
              at(text_x, 70 + y, text_w, 240 if reward else 300, (0.5, 0.5), (0, 1)),
              lineSpacing=1.15, resizeTextForBestFit=True, resizeTextMinSize=18, resizeTextMaxSize=26),
        primary("Continue", caption_text, at(-32, 32, 320, 64, (1, 0)), call(s, c, "GoToNextScreen")),
    ]
    if reward:
        # the pay of a won battle lies over the page; its badge then sits above the button, clear of the bottom
        # banner that the page is shown with
        kids.append(copy("ui/RewardPanel.json", "Reward Panel",
                         overrides=[{"path": "Paid", "rectTransform": at(-32, 112, 420, 72, (1, 0))}]))
    screen = {"type": c, "delayBeforeGoingToNextScreen": delay}
    if reward:
        # the page waits for the player, who first takes the pay: neither a key nor the clock leaves it
        screen.update(skippable=False, delayBeforeGoingToNextScreen=86400.0)
    return screen_root(s, [screen], kids)


# The story that every fighter plays: who speaks before and after each battle, in the order of the story's groups
# (assets/config.json names these pages by file).
STORY = "Vellmor's lanterns"
FIGHTER = {
    1: ("Hollis Grane", "fighters/hollis/hollis_portrait.png", STEEL),
    2: ("Nix Arbel", "fighters/nix/nix_portrait.png", STEEL),
    3: ("Sefa Lune", "fighters/sefa/sefa_portrait.png", STEEL),
    0: ("Tovin Marsh", "fighters/tovin/tovin_portrait.png", STEEL),
}
CONVERSATIONS = {
    # (group, opponent index): (before, after)
    ("Quay", 1): (["The barges don't move tonight. Nobody's do. Turn round and go home while the water's calm."],
                  ["Fine. Take the quay road. The gangs at the top of it won't be as polite."]),
    ("Quay", 2): (["You're on my roofs now. Catch me first, then we talk about who lit what."],
                  ["Alright, alright! The lamps went out up on the terraces. Ask Sefa, she keeps them."]),
    ("Quay", 3): (["Every light on this quay is mine to trim. Yours included."],
                  ["The oil was stolen, not spilled. Someone up the terraces wants the city dark."]),
    ("Terrace", 0): (["Dock work's over for the night. Whatever you heard up here, forget it."],
                     ["The quarry. They carted the lantern oil to the quarry. Go, before the fires catch."]),
    ("Terrace", 3): (["I lit these terraces for twelve years. I'll not hand them to a stranger."],
                     ["Then go to the quarry and bring the light back. I'll keep the lamps ready."]),
    ("Lantern", 2): (["You climbed all the way up here? Cute. The quarry's fires are ours now."],
                     ["He's at the top of the quarry. The big one. Don't say I didn't warn you."]),
    ("Lantern", 1): (["I dug this quarry with my hands. I'll bury the city's light in it."],
                     ["Go on, then. Light your lanterns. The dark was never going to last."]),
}
GROUP_TITLE = {"Quay": "The Quay Gangs", "Terrace": "The Terrace Bosses", "Lantern": "The Last Lantern"}


def story_screens():
    pages = {
        "story/Opening": story_page("Story Opening", STORY, "The night the lanterns went out", [
            "Vellmor is a harbour city that never sleeps: its quays, its terraces and its quarry burn lanterns "
            "from dusk to dawn.",
            "Tonight they went dark, one street at a time. Somebody stole the oil, and every gang in the city says "
            "it wasn't them.",
            "Start at the Salt Quay. Fight your way up to the last lantern and bring the light back."], delay=15),
        "story/Ending": story_page("Story Ending", STORY, "Light on every quay", [
            "The oil comes down from the quarry by barge, and by midnight the terraces glow again.",
            "Hollis, Nix and Sefa each claim they helped. Nobody argues: the city is bright, and the night is long.",
            "Thank you for playing the story."], delay=15, caption_text="Credits"),
    }
    for (group, index), (before, after) in CONVERSATIONS.items():
        who, portrait, accent = FIGHTER[index]
        base = "story/%s_%s" % (group, who.split()[0])
        pages[base + "_Before"] = story_page("Before The Fight", GROUP_TITLE[group], who, before, portrait, accent,
                                             caption_text="Fight")
        pages[base + "_After"] = story_page("After The Fight", GROUP_TITLE[group], who, after, portrait, accent,
                                            reward=True)
    return pages


# ---- touch controls -----------------------------------------------------------------------------------------------
def touch_kit():
    """The on-screen battle controls of player 1: a stick, six attack buttons, pause, and the finisher button that
    waits for its moment. They sit above the bottom banner, clear of the overlay's bars at the top, on a canvas of
    their own above the battle overlay. Keys and pads work beside them at all times."""
    s = "Touch Kit"

    # Translucent discs with a rim, so the fight shows through them; a rim is a disc behind a smaller one.
    def disc(name, transform, rim, fill_color, components=(), children=()):
        return node(name, transform, [image(rim, transform["sizeDelta"][0] / 2, raycastTarget=False), *components], [
            node("Face", fill((6, 6)), [image(fill_color, (transform["sizeDelta"][0] - 6) / 2, raycastTarget=False)]),
            *children])

    def attack(name, caption_text, axis, x, y, size=104, rim=[0.976, 0.498, 0.157, 0.85], face=[0.07, 0.07, 0.1, 0.55]):
        return disc(name, at(x, y, size, size, (1, 0)), rim, face,
                    [{"type": "TouchKitButton", "buttonName": axis}, {"type": "TouchButton"}],
                    [label("Caption", caption_text, 28 if size >= 100 else 22, INK, "MiddleCenter", DISPLAY)])

    # right of the challenge box (a fixed 20..270 pixels from the left at every size), above the bottom banner
    stick = disc("Stick", at(460, 210, 240, 240, (0, 0), (0.5, 0.5)), [1, 1, 1, 0.30], [0.07, 0.07, 0.1, 0.40], [
        {"type": "TouchStick", "horizontalAxis": "P1 Horizontal", "verticalAxis": "P1 Vertical",
         "knob": s + "/Controls/Stick/Knob"},
    ], [node("Knob", at(0, 0, 104, 104), [image([0.949, 0.953, 0.976, 0.6], 52, raycastTarget=False)])])
    buttons = [
        # a diamond of the four main attacks, with grab and call above it
        attack("Jab", "Jab", "P1 Button1", -292, 140),
        attack("Heavy", "Heavy", "P1 Button2", -172, 236),
        attack("Low", "Low", "P1 Button3", -172, 44),
        attack("Kick", "Kick", "P1 Button4", -52, 140),
        attack("Grab", "Grab", "P1 Button5", -292, 300, 80, [0.278, 0.714, 0.780, 0.85]),
        attack("Call", "Call", "P1 Button6", -52, 300, 80, [0.278, 0.714, 0.780, 0.85]),
    ]
    finisher = node("FinisherButton", at(-70, 150, 240, 96, (1, 0)), [
        image(EMBER, 20, raycastTarget=False), gradient(), shadow(-4, 0.4), outline(GOLD, 3),
        {"type": "TouchKitButton", "buttonName": "P1 Button4", "shownInBattle": False}, {"type": "TouchButton"},
    ], [label("Caption", "Finish", 38, DARK_INK, "MiddleCenter", DISPLAY)], active=False)
    pause = node("Pause", at(0, -128, 64, 64, (0.5, 1)), [
        image(RAISED, 14, raycastTarget=False), outline(), {"type": "TouchKitButton", "buttonName": "P1 Start"},
    ], [label("Caption", "II", 30, INK, "MiddleCenter", DISPLAY)])
    # Pause is no move button (no TouchButton): the finisher switch hides the move buttons only, so pause stays.
    # The bridge stays on the always-active root, so it hears every battle begin; the kit below it is what shows
    # and hides.
    return node(s, fill(), [
        {"type": "Canvas", "sortingOrder": 10},
        {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
         "screenMatchMode": "Expand"},
        {"type": "TouchKitBridge"},
    ], [node("Controls", fill(), [{"type": "TouchKit"}], [stick, *buttons, finisher, pause])])


# ---- network ------------------------------------------------------------------------------------------------------
REGIONS = ["Best", "Australia", "Brazil", "Canada", "China", "India", "Japan", "Netherlands", "Singapore",
           "South Africa", "South Korea", "Turkey", "USA, Central", "USA, East", "USA, West"]


def text_field(name, path, placeholder, transform, limit=24):
    """A one-line text field on a raised box; `path` is its node path in the file."""
    return node(name, transform, [
        image(RAISED, 12), outline(),
        {"type": "InputField", "colors": tints(), "characterLimit": limit, "textComponent": path + "/Text",
         "placeholder": path + "/Placeholder"},
    ], [
        label("Text", "", 26, INK, "MiddleLeft", BODY_BOLD, fill((-36, -8)), raycastTarget=False),
        label("Placeholder", placeholder, 24, MUTED, "MiddleLeft", BODY, fill((-36, -8)), raycastTarget=False),
    ])


def region_list(name, path, transform):
    return node(name, transform, [
        image(RAISED, 12), outline(),
        {"type": "Dropdown", "colors": tints(), "captionText": path + "/Caption",
         "options": [{"text": r} for r in REGIONS], "itemHeight": 40, "itemFontSize": 20},
    ], [
        label("Caption", REGIONS[0], 24, INK, "MiddleLeft", BODY_BOLD, fill((-48, 0)), raycastTarget=False),
        label("Arrow", "V", 24, EMBER, "MiddleRight", DISPLAY, at(-20, 0, 24, 30, (1, 0.5)), raycastTarget=False),
    ])


def network_title(value, note):
    return [
        heading("Heading", value, at(0, -TOP_BANNER - 8, 900, 64, (0.5, 1)), 60, "MiddleCenter"),
        label("Note", note, 22, MUTED, "MiddleCenter", BODY, at(0, -TOP_BANNER - 76, 1000, 32, (0.5, 1))),
    ]


def network_connection():
    s = "Network Connection"
    c = "DefaultNetworkConnectionScreen"
    p = s + "/Card/"
    card = panel("Card", at(0, -30, 640, 400), [
        label("Region Label", "Region", 24, INK, "MiddleLeft", BODY_BOLD, at(-160, 130, 240, 52)),
        region_list("Region", p + "Region", at(120, 130, 300, 52)),
        primary("Connect", "Connect", at(0, 50, 420, 64), call(s, c, "ConnectToServer")),
        secondary("Local Network", "Local network", at(0, -30, 420, 64), call(s, c, "GoToLANScreen")),
        secondary("Local Wireless", "Local wireless", at(0, -110, 420, 64), call(s, c, "GoToBluetoothScreen")),
        label("Info", "", 24, GOLD, "MiddleCenter", BODY_BOLD, at(0, 28, 580, 34, (0.5, 0))),
    ])
    return screen_root(s, [
        {"type": c, "buttonConnect": p + "Connect", "buttonLAN": p + "Local Network",
         "buttonBluetooth": p + "Local Wireless", "connectionInfo": p + "Info", "dropDown": p + "Region"},
    ], network_title("Play over the network", "Connect to the online service, or find a player nearby.") + [
        card,
        back_button(s, c, "GoToMainMenu"),
    ])


def network_options():
    s = "Network Options"
    c = "DefaultNetworkOptionsScreen"
    p = s + "/Card/"
    card = panel("Card", at(0, -30, 760, 420), [
        label("Delay", "Input Delay:0", 26, INK, "MiddleLeft", BODY_BOLD, at(-170, 150, 320, 52)),
        copy(K + "Slider.json", "Delay Slider", at(170, 150, 300, 40), components=[
            {"type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": True, "value": 0,
             "onValueChanged": call(s, c, "OnInputDelaySlider")}]),
        copy(K + "Toggle.json", "Rollback", at(-10, 80, 620, 52), components=[
            {"type": "Toggle", "onValueChanged": call(s, c, "ToggleNetworkRollback")}],
            overrides=[text_override("Label", "Roll back late inputs")]),
        primary("Quick Match", "Quick match", at(-170, -10, 300, 64), call(s, c, "GoToRandomMatchScreen")),
        secondary("Rooms", "Rooms", at(170, -10, 300, 64), call(s, c, "GoToRoomMatchScreen")),
        danger("Disconnect", "Disconnect", at(0, -100, 300, 64), call(s, c, "Disconnect")),
    ])
    return screen_root(s, [
        {"type": c, "inputDelayText": p + "Delay", "inputDelaySlider": p + "Delay Slider",
         "rollbackToggle": p + "Rollback"},
    ], network_title("Network", "Frames of input delay smooth a slow connection; rollback hides late inputs.") + [
        card,
        back_button(s, c, "GoToMainMenu", "Main Menu"),
    ])


def room_match():
    s = "Room Match"
    c = "DefaultRoomMatchScreen"
    return screen_root(s, [{"type": c}], network_title("Rooms", "Host a named match, or join one by its name.") + [
        primary("Host", "Host a match", at(0, 40, 420, 64), call(s, c, "GoToHostGameScreen")),
        secondary("Join", "Join a match", at(0, -40, 420, 64), call(s, c, "GoToJoinGameScreen")),
        back_button(s, c, "GoToNetworkOptions"),
        secondary("Main Menu", "Main menu", at(-32, 32, 240, 64, (1, 0)), call(s, c, "GoToMainMenu")),
    ])


def host_game(s, c, title):
    p = s + "/Card/"
    card = panel("Card", at(0, -30, 640, 320), [
        label("Name Label", "Match name", 24, INK, "MiddleLeft", BODY_BOLD, at(-180, 90, 220, 52)),
        text_field("Match Name", p + "Match Name", "Any name", at(110, 90, 340, 56)),
        primary("Create", "Create match", at(0, 0, 420, 64),
                call(s, c, "StartHostGame", p + "Match Name:InputField")),
        label("Status", "", 24, GOLD, "MiddleCenter", BODY_BOLD, at(0, 34, 580, 34, (0.5, 0))),
    ])
    return screen_root(s, [
        {"type": c, "connectionStatus": p + "Status", "createMatchButton": p + "Create"},
    ], network_title(title, "Name the match and tell the other player its name.") + [
        card,
        back_button(s, c, "StartRoomMatchScreen"),
    ])


def join_game(s, c, title):
    p = s + "/Card/"
    card = panel("Card", at(0, -30, 640, 320), [
        label("Name Label", "Match name", 24, INK, "MiddleLeft", BODY_BOLD, at(-180, 90, 220, 52)),
        text_field("Match Name", p + "Match Name", "The host's match", at(110, 90, 340, 56)),
        primary("Join", "Join match", at(0, 0, 420, 64), call(s, c, "JoinGame", p + "Match Name:InputField")),
        label("Status", "", 24, GOLD, "MiddleCenter", BODY_BOLD, at(0, 34, 580, 34, (0.5, 0))),
    ])
    return screen_root(s, [{"type": c, "connectionStatus": p + "Status"}],
                       network_title(title, "Type the name of the match the host created.") + [
        card,
        back_button(s, c, "GoToRoomMatchScreen"),
        secondary("Main Menu", "Main menu", at(-32, 32, 240, 64, (1, 0)), call(s, c, "GoToMainMenu")),
    ])


def random_match():
    s = "Random Match"
    c = "DefaultRandomMatchScreen"
    return screen_root(s, [{"type": c}], network_title("Finding an opponent", "The fight starts as soon as someone joins.") + [
        label("Waiting", "Searching...", 40, GOLD, "MiddleCenter", DISPLAY, at(0, 20, 600, 60)),
        back_button(s, c, "GoToNetworkOptionsScreen"),
        secondary("Main Menu", "Main menu", at(-32, 32, 240, 64, (1, 0)), call(s, c, "GoToMainMenuScreen")),
    ])


def bluetooth_game():
    s = "Local Wireless"
    c = "DefaultBluetoothGameScreen"
    return screen_root(s, [{"type": c}], network_title("Local wireless", "Play a player next to you without a network.") + [
        primary("Host", "Host a match", at(0, 40, 420, 64), call(s, c, "HostGame")),
        secondary("Join", "Join a match", at(0, -40, 420, 64), call(s, c, "JoinGame")),
        back_button(s, c, "GoToNetworkOptions"),
    ])


def connection_lost():
    s = "Connection Lost"
    c = "DefaultConnectionLostScreen"
    return screen_root(s, [{"type": c}], [
        heading("Heading", "Connection lost", at(0, 130, 900, 120), 110, "MiddleCenter", DANGER),
        label("Note", "The other player is gone, or the two fights fell out of step.", 24, MUTED, "MiddleCenter",
              BODY, at(0, 40, 900, 34)),
        primary("Network", "Network", at(0, -50, 360, 64), call(s, c, "GoToNetworkOptionsScreen")),
        secondary("Main Menu", "Main menu", at(0, -134, 360, 64), call(s, c, "GoToMainMenu")),
    ])


def online_after_battle():
    s = "Online Result"
    c = "DefaultOnlineModeAfterBattleScreen"
    return screen_root(s, [
        {"type": c, "RepeatBattleButton": s + "/Rematch", "CharacterSelectionButton": s + "/Fighters",
         "highlightColor": [0.3, 0.85, 0.45, 1]},
    ], [
        heading("Heading", "Match over", at(0, 160, 800, 120), 120, "MiddleCenter", GOLD),
        label("Note", "A rematch or new fighters start when both players agree.", 22, MUTED, "MiddleCenter", BODY,
              at(0, 84, 900, 32)),
        primary("Rematch", "Rematch", at(-190, 10, 360, 64), call(s, c, "RepeatBattle")),
        secondary("Fighters", "Choose fighters", at(190, 10, 360, 64), call(s, c, "GoToCharacterSelectionScreen")),
        secondary("New Opponent", "New opponent", at(-190, -74, 360, 64), call(s, c, "GoToSearchMatchScreen")),
        secondary("Main Menu", "Main menu", at(190, -74, 360, 64), call(s, c, "GoToMainMenu")),
    ], backdrop=False, scrim=True)


# ---- the battle overlay -------------------------------------------------------------------------------------------
# The top band holds both sides, mirrored about the clock: life bar, gauge, portrait beside the clock, name and round
# marks under the bar. Everything sits in the top 100 units and clear of the challenge box (left, from 100 down) and
# its skip button (right, 50 to 80 down), which the immediate-mode pass draws over the overlay.
HUD = "ui/hud/"


def hud_side(player, color):
    """One player's widgets; x grows outwards from the clock (player 1 to the left)."""
    side = -1 if player == 1 else 1
    align_in = "MiddleRight" if player == 1 else "MiddleLeft"

    def box(x_inner, x_outer, top, height):
        """A box between two distances from the centre line, `top` units down from the top edge."""
        lo, hi = sorted((side * x_inner, side * x_outer))
        return rect((0.5, 1), (0.5, 1), ((lo + hi) / 2, -top - height / 2), (hi - lo, height))

    name = "Player %d" % player
    bar = node("Life Frame", box(148, 608, 20, 26), [image(RAISED, 6), outline()], [
        node("Life", fill((6, 6)), [image(color, raycastTarget=False, imageType="Filled", fillMethod="Horizontal",
                                          fillOrigin=0 if player == 1 else 1), gradient(1.25, 0.8)]),
    ])
    gauge = node("Gauge Frame", box(148, 448, 52, 10), [image(RAISED, 4)], [
        node("Gauge", fill((2, 2)), [image(GOLD, raycastTarget=False, imageType="Filled", fillMethod="Horizontal",
                                           fillOrigin=0 if player == 1 else 1)]),
    ])
    portrait = node("Portrait Frame", box(56, 136, 12, 80), [image(RAISED, 14), outline(color, 2.5)], [
        node("Portrait", fill((8, 8)), [{"type": "Image", "preserveAspect": True, "raycastTarget": False}]),
    ])
    marks = []
    for i in range(3):
        inner = 148 + i * 32
        marks.append(node("Round %d" % (i + 1), box(inner, inner + 24, 68, 24),
                          [{"type": "Image", "sprite": HUD + "round_open.png", "raycastTarget": False}]))
    # The name stands beside its round marks, inward, clear of the skip button at the right edge.
    label_name = label("Name", "", 30, INK, align_in, DISPLAY, box(256, 520, 64, 32),
                       resizeTextForBestFit=True, resizeTextMinSize=18, resizeTextMaxSize=30,
                       outlineWidth=2, outlineColor=[0, 0, 0, 1])
    return node(name, fill(), [], [bar, gauge, portrait, *marks, label_name])


def announcer():
    v = "sound/voice/"
    return {"round1": v + "round_one.ogg", "round2": v + "round_two.ogg", "round3": v + "round_three.ogg",
            "finalRound": v + "final_round.ogg", "fight": v + "fight.ogg", "player1Wins": v + "you_win.ogg",
            "player2Wins": v + "you_lose.ogg", "perfect": v + "perfect.ogg", "timeOver": v + "time_over.ogg",
            "ko": v + "knockout.ogg"}


def battle_overlay():
    s = "Battle GUI"
    c = "DefaultBattleGUI"
    clock = node("Clock", at(0, -12, 96, 80, (0.5, 1)), [image(PANEL, 16), outline()], [
        label("Time", "99", 62, INK, "MiddleCenter", DISPLAY, fill((0, 4))),
    ])
    info = label("Info", "", 18, MUTED, "MiddleCenter", BODY_BOLD, at(0, -96, 200, 22, (0.5, 1)))

    def alert(player, color):
        # each ends well short of the touch kit's pause button in the middle (64 wide), and clear of the challenge
        # box on the left
        x = -210 if player == 1 else 210
        return label("Player %d Alert" % player, "", 40, color, "MiddleRight" if player == 1 else "MiddleLeft",
                     DISPLAY, at(x, 0, 280, 56), resizeTextForBestFit=True, resizeTextMinSize=20,
                     resizeTextMaxSize=40, outlineWidth=2.5, outlineColor=[0, 0, 0, 1])

    # Player alerts slide in from their side to just beside the centre line, under the top band.
    alerts = node("Alerts", fill(), [], [
        node("Player Alerts", rect((0.5, 1), (0.5, 1), (0, -148), (720, 56)), [], [
            alert(1, EMBER), alert(2, STEEL),
        ]),
        # clear of the touch kit's stick and buttons
        label("Main Alert", "", 120, INK, "MiddleCenter", DISPLAY, at(0, 40, 520, 130),
              resizeTextForBestFit=True, resizeTextMinSize=40, resizeTextMaxSize=120,
              outlineWidth=4, outlineColor=[0.02, 0.02, 0.03, 1]),
    ])
    edge = [0.878, 0.247, 0.247, 0.38]
    red = node("Low Life", fill(), [], [
        node("Top", rect((0, 1), (1, 1), (0, 0), (0, 14), (0.5, 1)), [image(edge, raycastTarget=False)]),
        node("Bottom", rect((0, 0), (1, 0), (0, 0), (0, 14), (0.5, 0)), [image(edge, raycastTarget=False)]),
        node("Left", rect((0, 0), (0, 1), (0, 0), (14, -28), (0, 0.5)), [image(edge, raycastTarget=False)]),
        node("Right", rect((1, 0), (1, 1), (0, 0), (14, -28), (1, 0.5)), [image(edge, raycastTarget=False)]),
    ], active=False)

    def gui(player):
        p = s + "/Player %d/" % player
        return {"name": p + "Name", "portrait": p + "Portrait Frame/Portrait", "lifeBar": p + "Life Frame/Life",
                "gauges": [{"gauge": p + "Gauge Frame/Gauge", "gaugeId": "Gauge1"}],
                "wonRoundsImages": [p + "Round %d" % (i + 1) for i in range(3)],
                "alert": {"text": s + "/Alerts/Player Alerts/Player %d Alert" % player,
                          "initialPosition": [-520 if player == 1 else 520, 0, 0],
                          "finalPosition": [-220 if player == 1 else 220, 0, 0], "movementSpeed": 15}}

    # No fade-out: the after-battle screen then replaces the overlay at once, in the step that tells it the winner.
    return node(s, fill(), [
        {"type": c, "highlightFirstOption": False, "hasFadeOut": False,
         "wonRounds": {"NotFinishedRounds": HUD + "round_open.png", "WonRounds": HUD + "round_won.png",
                       "LostRounds": HUD + "round_lost.png", "VisibleImages": "WonRounds"},
         "player1GUI": gui(1), "player2GUI": gui(2),
         "mainAlert": {"text": s + "/Alerts/Main Alert", "movementSpeed": 15},
         "info": s + "/Info", "timer": s + "/Clock/Time", "redpanel": s + "/Low Life",
         "announcer": announcer()},
    ], [red, hud_side(1, EMBER), hud_side(2, STEEL), clock, info, alerts])


def challenge_overlay():
    # Drawn by the immediate-mode pass; the object only carries the challenge runner.
    return {"name": "Challenge Overlay", "components": [{"type": "DefaultChallengeModeGUI"}]}


def screen_templates():
    # The custom screens: 0 is the character selection of story and training.
    return with_navigation_sounds({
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
        "Intro": intro(),
        "TouchKit": touch_kit(),
        **story_screens(),
        "NetworkConnection": network_connection(),
        "NetworkOptions": network_options(),
        "RoomMatch": room_match(),
        "HostGame": host_game("Host Game", "DefaultHostGameScreen", "Host a match"),
        "JoinGame": join_game("Join Game", "DefaultJoinGameScreen", "Join a match"),
        "WirelessHostGame": host_game("Wireless Host", "DefaultBluetoothHostGameScreen", "Host nearby"),
        "WirelessJoinGame": join_game("Wireless Join", "DefaultBluetoothJoinGameScreen", "Join nearby"),
        "RandomMatch": random_match(),
        "WirelessGame": bluetooth_game(),
        "ConnectionLost": connection_lost(),
        "OnlineResult": online_after_battle(),
        "BattleOverlay": battle_overlay(),
        "ChallengeOverlay": challenge_overlay(),
    })
