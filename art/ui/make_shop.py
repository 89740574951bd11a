#!/usr/bin/env python3
"""Writes the move shop's records (assets/shop/*.json) from the cast's fight data: every move that another move
unlocks through a move-lock link is for sale, under the name by which the fight asks for it (its title), with the inputs
that perform it (the parent move's, then its own) as icons, the button that performs it as its entry's icon, and
its preview movie (video/shop/NAME.ogv, recorded from the game by art/video/record_shop_previews.py).

    art/ui/make_shop.py
"""
import glob
import json
import os

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
ARROWS = {"Forward": "arrow_right", "Back": "arrow_left", "Up": "arrow_up", "Down": "arrow_down",
          "DownForward": "arrow_down_right", "DownBack": "arrow_down_left"}
PRICES = [150, 200, 250]


def icons(inputs):
    names = [ARROWS[b] for b in inputs.get("buttonSequence", []) if b in ARROWS]
    names += ["button%s" % b[len("Button"):] for b in inputs.get("buttonExecution", []) if b.startswith("Button")]
    return ["ui/icons/%s.png" % n for n in names]


def main():
    out = os.path.join(ASSETS, "shop")
    os.makedirs(out, exist_ok=True)
    index = 0
    for path in sorted(glob.glob(os.path.join(ASSETS, "fighters", "*", "moves", "*.json"))):
        parent = json.load(open(path))
        for link in parent.get("frameLinks", []):
            if link.get("linkType") != "moveLockState":
                continue
            move = json.load(open(os.path.join(ASSETS, link["linkableMoves"][0])))
            inputs = icons(parent.get("defaultInputs", {})) + icons(move.get("defaultInputs", {}))
            # The entry shows the button that performs the move.
            # Named after the fighter and the move's file: fighters/tovin/moves/Backfist.json is tovin_backfist.
            move_path = link["linkableMoves"][0]
            name = "%s_%s" % (move_path.split("/")[1], os.path.splitext(os.path.basename(move_path))[0].lower())
            record = {"moveIndex": index, "moveName": move["moveName"], "price": PRICES[index % len(PRICES)],
                      "icon": inputs[-1], "previewVideo": "video/shop/%s.ogv" % name, "moveIcons": inputs}
            with open(os.path.join(out, name + ".json"), "w") as f:
                json.dump(record, f, indent=1)
                f.write("\n")
            index += 1


if __name__ == "__main__":
    main()
