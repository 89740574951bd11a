"""The interface kit: colours, type and the node helpers that every screen template is written with.

The kit's own templates (assets/ui/kit/*.json) are written by make_ui.py from the functions here; screens copy them
with "template" and change their caption, size and calls. Sizes are canvas units of the 1280x720 design area (the
hub's canvas scaler expands the canvas to cover the screen, so that area is always whole on screen).
"""

# ---- colours (straight RGBA, 0..1) -------------------------------------------------------------------------------
NIGHT = [0.047, 0.051, 0.078, 1]  # the deepest background
PANEL = [0.094, 0.102, 0.149, 0.95]  # panels and cards
RAISED = [0.176, 0.188, 0.259, 1]  # secondary buttons, tracks, empty slots
EDGE = [1, 1, 1, 0.08]  # hairlines and panel outlines
EMBER = [0.976, 0.498, 0.157, 1]  # the accent: primary buttons, selections, fills
EMBER_SOFT = [0.976, 0.498, 0.157, 0.22]
STEEL = [0.278, 0.714, 0.780, 1]  # the second player, information
GOLD = [1.0, 0.80, 0.30, 1]  # coins
DANGER = [0.878, 0.247, 0.247, 1]  # refusals, quit
INK = [0.949, 0.953, 0.976, 1]  # text on dark
MUTED = [0.600, 0.635, 0.733, 1]  # secondary text
DARK_INK = [0.071, 0.063, 0.086, 1]  # text on the accent
SCRIM = [0.02, 0.02, 0.035, 0.72]  # covers what lies behind a dialog or the pause menu
CLEAR = [1, 1, 1, 0]

# ---- type ---------------------------------------------------------------------------------------------------------
DISPLAY = "fonts/BebasNeue-Bold.otf"  # titles, buttons, names, numbers
BODY = "fonts/Lato-Regular.ttf"  # running text
BODY_BOLD = "fonts/Lato-Bold.ttf"  # labels, status lines


# ---- nodes --------------------------------------------------------------------------------------------------------
def rect(anchor_min=(0.5, 0.5), anchor_max=None, position=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
            "anchoredPosition": list(position), "sizeDelta": list(size), "pivot": list(pivot)}


def at(x, y, w, h, anchor=(0.5, 0.5), pivot=None):
    """A fixed-size box whose pivot (the anchor point by default) stands at (x, y) from its anchor."""
    return rect(anchor, anchor, (x, y), (w, h), pivot or anchor)


def fill(inset=(0, 0), offset=(0, 0)):
    """Stretched over the parent, `inset` smaller in total on each axis."""
    return rect((0, 0), (1, 1), offset, (-inset[0], -inset[1]))


def node(name, transform=None, components=(), children=(), active=True):
    n = {"name": name, "rectTransform": transform or fill(), "components": list(components)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def copy(template, name, transform=None, components=(), overrides=(), active=True, children=()):
    """A copy of a kit (or screen) template; `components` change the copy's root components of the same type."""
    n = {"template": template, "name": name}
    if transform:
        n["rectTransform"] = transform
    if components:
        n["components"] = list(components)
    if overrides:
        n["overrides"] = list(overrides)
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def text(value, size, color=INK, alignment="MiddleLeft", font=BODY, **more):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": alignment,
         "raycastTarget": False, "font": font}
    c.update(more)
    return c


def image(color, radius=0, **more):
    c = {"type": "Image", "color": color}
    if radius:
        c["cornerRadius"] = radius
    c.update(more)
    return c


def label(name, value, size, color=INK, alignment="MiddleLeft", font=BODY, transform=None, **more):
    return node(name, transform, [text(value, size, color, alignment, font, **more)])


def gradient(top=1.12, bottom=0.86):
    return {"type": "Gradient", "top": [top, top, top, 1], "bottom": [bottom, bottom, bottom, 1]}


def shadow(dy=-5, alpha=0.4):
    return {"type": "Shadow", "effectDistance": [0, dy], "effectColor": [0, 0, 0, alpha]}


def outline(color=EDGE, width=1.5):
    return {"type": "Outline", "effectDistance": [width, width], "effectColor": color, "useGraphicAlpha": False}


# State tints of every selectable: hover brightens, the keyboard or pad selection brightens a little less, a press
# darkens, a disabled element greys out to half strength.
def tints():
    return {"normalColor": [1, 1, 1, 1], "highlightedColor": [1.22, 1.22, 1.28, 1],
            "pressedColor": [0.72, 0.72, 0.76, 1], "selectedColor": [1.14, 1.14, 1.2, 1],
            "disabledColor": [0.46, 0.46, 0.52, 0.55], "fadeDuration": 0.08}


def calls(*entries):
    """An interface event: entries of (target path, component, operation[, argument])."""
    out = []
    for e in entries:
        c = {"target": e[0], "component": e[1], "operation": e[2]}
        if len(e) > 3:
            c["argument"] = str(e[3])
        out.append(c)
    return {"calls": out}


def caption(value, size=None):
    """The override that sets a kit button's caption."""
    c = {"type": "Text", "text": value}
    if size:
        c["fontSize"] = size
    return {"path": "Caption", "components": [c]}


def button(template, name, value, transform, on_click=None, interactable=True, caption_size=None, more=(),
           active=True):
    b = {"type": "Button"}
    if on_click:
        b["onClick"] = on_click
    if not interactable:
        b["interactable"] = False
    return copy(template, name, transform, [b], [caption(value, caption_size)] + list(more), active=active)


# ---- the kit's templates (file name → root node) ----------------------------------------------------------------
def kit_button(name, size, color, caption_color, caption_size, radius=14):
    return node(name, at(0, 0, *size), [
        image(color, radius),
        gradient(),
        shadow(-4, 0.35),
        {"type": "Button", "colors": tints()},
    ], [label("Caption", name, caption_size, caption_color, "MiddleCenter", DISPLAY,
              resizeTextForBestFit=True, resizeTextMinSize=14, resizeTextMaxSize=caption_size)])


def kit_toggle():
    return node("Toggle", at(0, 0, 420, 52), [
        image(CLEAR),  # the whole row takes the touch
        {"type": "Toggle", "isOn": True, "colors": tints(), "targetGraphic": "Toggle/Box",
         "graphic": "Toggle/Box/Mark"},
    ], [
        label("Label", "Toggle", 24, INK, "MiddleLeft", BODY_BOLD, rect((0, 0), (1, 1), (0, 0), (-70, 0), (0, 0.5))),
        node("Box", at(-4, 0, 40, 40, (1, 0.5)), [image(RAISED, 10), outline()], [
            node("Mark", at(0, 0, 24, 24), [image(EMBER, 6, raycastTarget=False)]),
        ]),
    ])


def kit_slider():
    return node("Slider", at(0, 0, 300, 40), [
        {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 1, "colors": tints(),
         "fillRect": "Slider/Track/Fill", "handleRect": "Slider/Track/Handle Area/Handle",
         "targetGraphic": "Slider/Track/Handle Area/Handle"},
        image(CLEAR),
    ], [
        node("Track", rect((0, 0.5), (1, 0.5), (0, 0), (-32, 10)), [image(RAISED, 5)], [
            node("Fill", rect((0, 0), (0, 1), (0, 0), (0, 0), (0, 0.5)), [image(EMBER, 5, raycastTarget=False)]),
            node("Handle Area", fill(), [], [
                node("Handle", at(0, 0, 32, 32), [image(INK, 16), shadow(-2, 0.45)]),
            ]),
        ]),
    ])


def kit_title_logo():
    return node("Title Logo", at(0, 0, 720, 190), [], [
        label("Word", "VELLMOR", 156, INK, "MiddleCenter", DISPLAY, rect((0, 1), (1, 1), (0, 0), (0, 150), (0.5, 1)),
              outlineWidth=3, outlineColor=[0.02, 0.02, 0.03, 1]),
        node("Underline", at(0, 28, 300, 6, (0.5, 0)), [image(EMBER, 3, raycastTarget=False)]),
        label("Tagline", "", 20, MUTED, "MiddleCenter", BODY_BOLD, rect((0, 0), (1, 0), (0, 0), (0, 24), (0.5, 0))),
    ])


def kit_templates():
    return {
        "TitleLogo": kit_title_logo(),
        "ButtonPrimary": kit_button("Primary", (320, 64), EMBER, DARK_INK, 34),
        "ButtonSecondary": kit_button("Secondary", (320, 64), RAISED, INK, 32),
        "ButtonDanger": kit_button("Danger", (320, 64), DANGER, INK, 32),
        "ButtonSquare": kit_button("Square", (64, 64), RAISED, INK, 38),
        "Panel": node("Panel", at(0, 0, 560, 420), [image(PANEL, 20), outline(), shadow(-8, 0.45)]),
        "Scrim": node("Scrim", fill(), [image(SCRIM)]),
        "Backdrop": node("Backdrop", fill(), [image(NIGHT, raycastTarget=False), gradient(2.3, 0.8)], [
            node("Horizon", rect((0, 0), (1, 0), (0, 150), (0, 2), (0.5, 0.5)), [image(EMBER_SOFT, raycastTarget=False)]),
        ]),
        "Heading": label("Heading", "Heading", 52, INK, "MiddleLeft", DISPLAY, at(0, 0, 600, 60)),
        "Label": label("Label", "Label", 24, INK, "MiddleLeft", BODY_BOLD, at(0, 0, 400, 36)),
        "Note": label("Note", "Note", 19, MUTED, "MiddleLeft", BODY, at(0, 0, 400, 28)),
        "Toggle": kit_toggle(),
        "Slider": kit_slider(),
        "CoinBadge": node("Coin Badge", at(0, 0, 200, 52), [image(PANEL, 26), outline()], [
            node("Coin", at(26, 0, 30, 30, (0, 0.5)), [image(GOLD, 15, raycastTarget=False), gradient(1.15, 0.8)]),
            label("Amount", "0", 32, GOLD, "MiddleRight", DISPLAY, rect((0, 0), (1, 1), (-18, 0), (-70, 0), (1, 0.5))),
        ]),
    }
