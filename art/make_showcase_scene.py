#!/usr/bin/env python3
"""Writes assets/scenes/Showcase.json: the test scene, an animated figure on a small stage beside a card with each
kind of interface widget, and the Showcase behaviour that connects them.

The interface is laid out for 1280x720 and scaled to the screen. Run: python3 art/make_showcase_scene.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "scenes", "Showcase.json")
FIGURE = "scenes/showcase/figure.glb"

INK = [0.95, 0.96, 0.98, 1]
MUTED = [0.62, 0.66, 0.76, 1]
ACCENT = [0.98, 0.62, 0.16, 1]
CARD = [0.11, 0.12, 0.17, 0.92]
FIELD = [0.95, 0.95, 0.97, 1]
BUTTON = [0.22, 0.24, 0.33, 1]
DISPLAY = "fonts/BebasNeue-Bold.otf"
BOLD = "fonts/Lato-Bold.ttf"


def rect(anchor_min=(0.5, 0.5), anchor_max=None, position=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max or anchor_min),
            "anchoredPosition": list(position), "sizeDelta": list(size), "pivot": list(pivot)}


def fill(inset=(0, 0)):
    return rect((0, 0), (1, 1), (0, 0), (-inset[0], -inset[1]))


def node(name, transform, components=(), children=(), active=True):
    n = {"name": name, "rectTransform": transform, "components": list(components)}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def text(value, size, color=INK, alignment="MiddleLeft", font=None, **more):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": alignment,
         "raycastTarget": False}
    if font:
        c["font"] = font
    c.update(more)
    return c


def label(name, value, size, color=INK, alignment="MiddleLeft", font=None, transform=None, **more):
    return node(name, transform or fill(), [text(value, size, color, alignment, font, **more)])


def image(color, radius=0, **more):
    c = {"type": "Image", "color": color}
    if radius:
        c["cornerRadius"] = radius
    c.update(more)
    return c


def height(value):
    return {"type": "LayoutElement", "preferredHeight": value}


def call(operation):
    return {"calls": [{"target": "Showcase", "component": "Showcase", "operation": operation}]}


def colors(disabled_alpha=0.45):
    return {"normalColor": [1, 1, 1, 1], "highlightedColor": [1.25, 1.25, 1.35, 1],
            "pressedColor": [0.8, 0.8, 0.8, 1], "selectedColor": [1.15, 1.15, 1.2, 1],
            "disabledColor": [0.6, 0.6, 0.6, disabled_alpha]}


def button(name, caption, operation, interactable=True):
    b = {"type": "Button", "colors": colors(), "onClick": call(operation)}
    if not interactable:
        b["interactable"] = False
    return node(name, rect(size=(100, 52)), [
        image(BUTTON, 12),
        {"type": "Gradient", "top": [1.15, 1.15, 1.2, 1], "bottom": [0.85, 0.85, 0.9, 1]},
        b,
        {"type": "LayoutElement", "preferredHeight": 52, "flexibleWidth": 1},
    ], [label("Caption", caption, 26, INK, "MiddleCenter", DISPLAY)])


def card_path(*names):
    return "/".join(("Canvas", "Card", "Rows") + names)


def controls():
    rows = []
    rows.append(label("Heading", "Controls", 30, INK, "MiddleLeft", DISPLAY, rect(size=(100, 36))))
    rows[-1]["components"].append(height(36))

    rows.append(node("Buttons", rect(size=(100, 52)), [
        {"type": "HorizontalLayoutGroup", "spacing": 10, "childForceExpandHeight": False},
        height(52),
    ], [button("Wave", "Wave", "Wave"), button("Idle", "Idle", "Idle"),
        button("Locked", "Locked", "Locked", interactable=False)]))

    rows.append(node("Spin", rect(size=(100, 36)), [
        height(36),
        image([1, 1, 1, 0]),  # the whole row takes the touch
        {"type": "Toggle", "isOn": False, "colors": colors(), "targetGraphic": card_path("Spin", "Box"),
         "graphic": card_path("Spin", "Box", "Mark"), "onValueChanged": call("SpinChanged")},
    ], [
        node("Box", rect((0, 0.5), position=(15, 0), size=(30, 30)), [image(FIELD, 8)], [
            node("Mark", rect(size=(18, 18)), [image(ACCENT, 5, raycastTarget=False)]),
        ]),
        label("Label", "Spin the figure", 20, INK, "MiddleLeft", None, rect((0, 0), (1, 1), (22, 0), (-44, 0))),
    ]))

    rows.append(node("Speed Row", rect(size=(100, 28)), [height(28)], [
        label("Label", "Animation speed", 20, INK, "MiddleLeft"),
        label("Value", "1.0x", 20, ACCENT, "MiddleRight", BOLD),
    ]))
    rows.append(node("Speed", rect(size=(100, 30)), [
        height(30),
        {"type": "Slider", "minValue": 0, "maxValue": 2, "value": 1, "colors": colors(),
         "fillRect": card_path("Speed", "Track", "Fill"),
         "handleRect": card_path("Speed", "Track", "Handle Area", "Handle"),
         "targetGraphic": card_path("Speed", "Track", "Handle Area", "Handle"),
         "onValueChanged": call("SpeedChanged")},
    ], [
        node("Track", rect((0, 0.5), (1, 0.5), (0, 0), (-26, 8)), [image([0.26, 0.28, 0.36, 1], 4)], [
            node("Fill", rect((0, 0), (0, 1), (0, 0), (0, 0), (0, 0.5)), [image(ACCENT, 4, raycastTarget=False)]),
            node("Handle Area", fill(), [], [
                node("Handle", rect(size=(26, 26)), [image([1, 1, 1, 1], 13),
                                                      {"type": "Shadow", "effectDistance": [0, -2]}]),
            ]),
        ]),
    ]))

    rows.append(node("Name", rect(size=(100, 46)), [
        height(46),
        image(FIELD, 10),
        {"type": "InputField", "colors": colors(), "characterLimit": 16,
         "textComponent": card_path("Name", "Text Area", "Text"),
         "placeholder": card_path("Name", "Text Area", "Placeholder"),
         "onValueChanged": call("NameChanged")},
    ], [
        node("Text Area", fill((28, 8)), [], [
            label("Text", "", 20, [0.1, 0.1, 0.13, 1], "MiddleLeft"),
            label("Placeholder", "Type a name", 20, [0.45, 0.46, 0.52, 1], "MiddleLeft"),
        ]),
    ]))

    rows.append(node("Stage Colour", rect(size=(100, 46)), [
        height(46),
        image(BUTTON, 10),
        {"type": "Dropdown", "colors": colors(), "captionText": card_path("Stage Colour", "Caption"),
         "options": [{"text": "Violet stage"}, {"text": "Teal stage"}, {"text": "Sand stage"}],
         "itemHeight": 40, "itemFontSize": 20, "onValueChanged": call("StageChanged")},
    ], [
        label("Caption", "Violet stage", 20, INK, "MiddleLeft", None, fill((28, 0))),
        label("Arrow", "V", 22, ACCENT, "MiddleRight", DISPLAY, rect((1, 0.5), position=(-22, 0), size=(24, 30))),
    ]))

    moves = ["Jab", "Straight", "Hook", "Uppercut", "Low kick", "Roundhouse", "Sweep", "Throw", "Parry",
             "Dash", "Finisher"]
    rows.append(node("Moves", rect(size=(100, 128)), [
        height(128),
        image([0.08, 0.09, 0.13, 1], 10),
        {"type": "RectMask2D"},
        {"type": "ScrollRect", "horizontal": False, "content": card_path("Moves", "Content"),
         "movementType": "Clamped"},
    ], [
        node("Content", rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)), [
            {"type": "VerticalLayoutGroup", "padding": {"left": 14, "right": 14, "top": 8, "bottom": 8},
             "spacing": 2, "childForceExpandHeight": False},
            {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
        ], [node("Move {}".format(i + 1), rect(size=(100, 26)), [text("{}.  {}".format(i + 1, m), 18, MUTED if i % 2 else INK),
                                           height(26)])
            for i, m in enumerate(moves)]),
    ]))

    rows.append(label("Status", "Ready", 22, ACCENT, "MiddleLeft", BOLD, rect(size=(100, 30))))
    rows[-1]["components"].append(height(30))
    return rows


def canvas():
    card = node("Card", rect((1, 1), position=(-36, -36), size=(440, 584), pivot=(1, 1)), [
        image(CARD, 16),
        {"type": "Shadow", "effectDistance": [0, -6], "effectColor": [0, 0, 0, 0.35]},
    ], [
        node("Rows", fill((48, 44)), [
            {"type": "VerticalLayoutGroup", "spacing": 13, "childForceExpandHeight": False},
        ], controls()),
    ])
    title = node("Title", rect((0, 1), position=(40, -24), size=(640, 96), pivot=(0, 1)), [], [
        label("Game Name", "Vellmor", 72, INK, "UpperLeft", DISPLAY, rect((0, 1), (1, 1), (0, 0), (0, 72), (0.5, 1)),
              outlineWidth=0),
        label("Subtitle", "Test scene: one figure, every widget", 20, MUTED, "LowerLeft", None,
              rect((0, 0), (1, 0), (0, 0), (0, 26), (0.5, 0))),
    ])
    tag = label("Name Tag", "", 34, INK, "MiddleCenter", DISPLAY,
                rect((0.33, 0.25), size=(420, 48)), outlineWidth=2, outlineColor=[0.05, 0.05, 0.08, 1])
    return {
        "name": "Canvas",
        "rectTransform": fill(),
        "components": [
            {"type": "Canvas"},
            {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
             "matchWidthOrHeight": 0.5},
        ],
        "children": [title, tag, card],
    }


def scene():
    return {
        "// ": "Made by art/make_showcase_scene.py: the test scene, an animated figure and each kind of widget.",
        "objects": [
            {"name": "Main Camera", "tag": "MainCamera",
             "transform": {"localPosition": [3.1, 4.4, -16], "localEulerAngles": [8, 0, 0]},
             "components": [{"type": "Camera", "fieldOfView": 36, "backgroundColor": [0.13, 0.15, 0.24, 1]}]},
            {"name": "Sun", "transform": {"localEulerAngles": [42, 35, 0]},
             "components": [{"type": "Light", "intensity": 1.15}]},
            {"name": "Lighting", "components": [{"type": "RenderSettings", "fog": False,
                                                 "ambientSky": [0.55, 0.58, 0.72]}]},
            {"name": "Stage", "transform": {"localPosition": [0, -0.3, 0], "localScale": [7, 0.6, 5]},
             "components": [{"type": "MeshRenderer", "primitive": "Box",
                             "materials": [{"color": [0.46, 0.38, 0.62, 1]}]}]},
            {"name": "Floor", "transform": {"localPosition": [0, -0.6, 0], "localScale": [8, 1, 8]},
             "components": [{"type": "MeshRenderer", "primitive": "Plane", "castShadows": False,
                             "materials": [{"color": [0.17, 0.18, 0.28, 1], "rimStrength": 0,
                                            "specularStrength": 0}]}]},
            {"name": "Backdrop", "transform": {"localPosition": [0, 6, 14], "localScale": [80, 30, 1]},
             "components": [{"type": "MeshRenderer", "primitive": "Box", "castShadows": False,
                             "materials": [{"color": [0.2, 0.23, 0.36, 1], "rimStrength": 0}]}]},
            {"name": "Figure", "transform": {"localEulerAngles": [0, 180, 0]},
             "components": [
                 {"type": "Skeleton", "model": FIGURE},
                 {"type": "ClipPlayer", "clip": FIGURE + "#Idle", "clips": [FIGURE + "#Wave"], "wrapMode": "Loop"},
             ]},
            canvas(),
            {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
            {"name": "Showcase", "components": [{
                "type": "Showcase", "figure": "Figure", "turntable": "Figure",
                "status": card_path("Status"), "nameTag": "Canvas/Name Tag",
                "speedValue": card_path("Speed Row", "Value"), "spin": card_path("Spin"),
                "speed": card_path("Speed"), "nameField": card_path("Name"),
                "stageColour": card_path("Stage Colour"), "stage": "Stage",
                "stageColours": [[0.46, 0.38, 0.62, 1], [0.2, 0.55, 0.55, 1], [0.78, 0.66, 0.45, 1]],
            }]},
        ],
    }


def main():
    with open(OUT, "w") as f:
        json.dump(scene(), f, indent=2)
        f.write("\n")
    print("wrote", os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()
