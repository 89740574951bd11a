"""The templates of the advertisement holders and the start-up popups, written with the kit: the house banner, the
full-screen house advertisement (interstitial, rewarded and app-open share it), the no-internet card and the
update popup. The code finds their parts by name: Headline, Body, Picture, Accent, Tag, Countdown,
"Close Advertisement" and "Advertisement Content" in the advertisements; "Retry" and "Update" in the popups."""
from kit import *  # noqa: F401,F403

K = "ui/kit/"



def heading(name, value, transform, size=52, alignment="MiddleLeft", color=INK):
    return label(name, value, size, color, alignment, DISPLAY, transform)


# Selectables that the keyboard and pad must not leave: explicit navigation with no neighbours.
STAY = {"type": "Button", "navigation": {"mode": "Explicit"}}


def banner():
    # The standard banner: a strip 560x64 at the edge the code anchors it to (top or bottom centre).
    return node("House Banner", at(0, 0, 560, 64, (0.5, 1)), [
        image(PANEL, 10), outline(), shadow(-3, 0.35),
        {"type": "Button", "colors": tints(), "navigation": {"mode": "None"}},
    ], [
        node("Accent", rect((0, 0), (0, 1), (0, 0), (6, 0), (0, 0.5)), [image(EMBER, 3, raycastTarget=False)]),
        node("Picture", at(14, 0, 52, 52, (0, 0.5)), [{"type": "RawImage", "raycastTarget": False}]),
        label("Headline", "", 26, INK, "MiddleLeft", DISPLAY, rect((0, 1), (1, 1), (76, -6), (-130, 30), (0, 1))),
        label("Body", "", 16, MUTED, "MiddleLeft", BODY, rect((0, 0), (1, 0), (76, 6), (-130, 24), (0, 0)),
              resizeTextForBestFit=True, resizeTextMinSize=12, resizeTextMaxSize=16),
        node("Tag Badge", at(-12, 0, 40, 24, (1, 0.5)), [image(RAISED, 6, raycastTarget=False)], [
            label("Tag", "AD", 18, GOLD, "MiddleCenter", DISPLAY),
        ]),
    ])


def full_screen():
    card_w, card_h = 900, 520
    return node("House Advertisement", fill(), [], [
        # Covers everything beneath and takes every touch.
        node("Cover", fill(), [image([0.02, 0.02, 0.035, 0.94])]),
        copy(K + "Panel.json", "Card", at(0, 0, card_w, card_h), children=[
            node("Accent", rect((0, 1), (1, 1), (0, 0), (0, 8), (0.5, 1)), [image(EMBER, 4, raycastTarget=False)]),
            node("Advertisement Content", at(28, 0, 340, 425, (0, 0.5)), [
                image(RAISED, 14), {"type": "Button", "colors": tints(), "navigation": {"mode": "None"}},
            ], [
                node("Picture", fill((16, 16)), [{"type": "RawImage", "raycastTarget": False}]),
            ]),
            label("Tag", "Advertisement", 20, MUTED, "MiddleLeft", BODY_BOLD,
                  rect((0, 1), (1, 1), (400, -40), (-428, 30), (0, 1))),
            label("Headline", "", 72, INK, "MiddleLeft", DISPLAY, rect((0, 1), (1, 1), (400, -76), (-428, 90), (0, 1)),
                  resizeTextForBestFit=True, resizeTextMinSize=36, resizeTextMaxSize=72),
            label("Body", "", 24, INK, "UpperLeft", BODY, rect((0, 1), (1, 1), (400, -184), (-428, 150), (0, 1))),
            label("Countdown", "", 28, EMBER, "MiddleLeft", BODY_BOLD, rect((0, 0), (1, 0), (400, 40), (-660, 64), (0, 0))),
            copy(K + "ButtonSecondary.json", "Close Advertisement", at(-28, 40, 220, 64, (1, 0)), [STAY],
                 [caption("Close")]),
        ]),
    ])


def no_internet():
    # A card, not a dialog: the game plays on beneath it. It sits at the bottom right, clear of every control.
    return copy(K + "Panel.json", "No Internet Popup", at(-32, 112, 440, 184, (1, 0)), children=[
        heading("Title", "No internet", at(24, -16, 392, 48, (0, 1)), 40),
        label("Note", "Online services are off. You can play on.", 19, MUTED, "MiddleLeft", BODY,
              at(24, -64, 392, 28, (0, 1))),
        button(K + "ButtonPrimary.json", "Retry", "Retry", at(-24, 24, 160, 56, (1, 0)), caption_size=30),
    ], active=False)


def update_popup():
    return node("Update Popup", fill(), [], [
        copy(K + "Scrim.json", "Scrim"),
        copy(K + "Panel.json", "Dialog", at(0, 0, 600, 320), children=[
            heading("Title", "Update required", at(0, -28, 540, 60, (0.5, 1)), 56, "MiddleCenter"),
            label("Note", "A new version of Vellmor is out. Update it to play on.", 22, MUTED, "MiddleCenter", BODY,
                  at(0, -100, 540, 60, (0.5, 1)), horizontalOverflow="Wrap"),
            copy(K + "ButtonPrimary.json", "Update", at(0, 36, 320, 64, (0.5, 0)), [STAY], [caption("Update")]),
        ]),
    ], active=False)


def online_templates():
    return {
        "ads/Banner": banner(),
        "ads/FullScreen": full_screen(),
        "NoInternetPopup": no_internet(),
        "UpdatePopup": update_popup(),
    }
