#!/usr/bin/env python3
"""Writes the interface templates of assets/ui/: the kit (assets/ui/kit/) and the game's screens.

Run: python3 tools/ui/make_ui.py   (the written files are committed; playing needs no Python)
"""
import json
import re
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402
import screens  # noqa: E402
import online  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
UI = os.path.join(ROOT, "assets", "ui")


def write(relative, tree, note):
    path = os.path.join(UI, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tree = dict(tree)
    tree = {"// ": note, **tree}
    out = json.dumps(tree, indent=1)
    # Lists of numbers (positions, sizes, colours) on one line.
    out = re.sub(r"\[\s*([-0-9.eE,\s]+?)\s*\]", lambda m: "[" + ", ".join(m.group(1).split()).replace(",,", ",") + "]", out)
    with open(path, "w") as f:
        f.write(out + "\n")


def main():
    for name, tree in kit.kit_templates().items():
        write(f"kit/{name}.json", tree, "Made by tools/ui/make_ui.py: a piece of the interface kit (see ../README.md).")
    for name, tree in screens.screen_templates().items():
        write(f"{name}.json", tree, "Made by tools/ui/make_ui.py from the interface kit.")
    for name, tree in online.online_templates().items():
        write(f"{name}.json", tree, "Made by tools/ui/make_ui.py from the interface kit.")


if __name__ == "__main__":
    main()
