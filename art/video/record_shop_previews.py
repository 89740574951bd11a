#!/usr/bin/env python3
"""Records the move shop's preview movies (assets/video/shop/NAME.ogv) from the game itself: for every shop record
the program starts a training fight headless with the move already bought, a driver script enters the parent move
and then the shop move with the player's keys while it writes a screenshot every other frame, and ffmpeg encodes
the pictures as a small silent Theora movie.

    python3 art/video/record_shop_previews.py [--program PATH] [--data DIR] [MOVE_FILE...]

PATH defaults to build/release/vellmor, else build/debug/vellmor. DIR is the data folder the program plays and the
movies land in (default: this tree's assets/). MOVE_FILE names records of DIR/shop/ (all of them by default).
"""
import argparse
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.normpath(os.path.join(ROOT, "..", ".."))
ASSETS = os.path.join(REPO, "assets")

# Player 1 starts on the left facing right, so Forward is the right key.
KEYS = {"Forward": ["D"], "Back": ["A"], "Up": ["W"], "Down": ["S"], "DownForward": ["S", "D"],
        "DownBack": ["S", "A"], "UpForward": ["W", "D"], "UpBack": ["W", "A"],
        "Button1": ["J"], "Button2": ["K"], "Button3": ["L"], "Button4": ["U"], "Button5": ["I"], "Button6": ["O"]}
SIZE = (640, 360)           # the program's window
CROP = (640, 360, 0, 0)      # the part of the window kept: width, height, left, top
MOVIE = (320, 180)          # the movie's pictures
STEP = 2                    # frames of the game per picture (60 fps game, 30 fps movie)
SETTLE = 380                # frames from the start of the battle until the fight begins (after the intros)
LEAD, TAIL = 12, 36         # pictures before the first input, frames after the shop move ends
OPPONENT = {"tovin": "hollis", "hollis": "tovin", "nix": "sefa", "sefa": "nix"}


def program_path(given):
    for path in ([given] if given else [os.path.join(REPO, "build", p, "vellmor") for p in ("release", "debug")]):
        if path and os.path.exists(path):
            return path
    sys.exit("record_shop_previews: no program found; build it first (cmake --build --preset release)")


def parent_of(assets, move_path):
    """The move whose move-lock link opens `move_path`, with the frame at which the link opens."""
    for path in sorted(glob.glob(os.path.join(assets, "fighters", "*", "moves", "*.json"))):
        with open(path) as f:
            parent = json.load(f)
        for link in parent.get("frameLinks", []):
            if link.get("linkType") == "moveLockState" and link["linkableMoves"][0] == move_path:
                return parent, link["activeFramesBegins"]
    sys.exit("record_shop_previews: no move opens %s" % move_path)


def move_file(assets, record):
    """(fighter, path under assets) of the move a shop record sells: the move that bears its name."""
    for path in sorted(glob.glob(os.path.join(assets, "fighters", "*", "moves", "*.json"))):
        with open(path) as f:
            if json.load(f).get("moveName") == record["moveName"]:
                relative = os.path.relpath(path, assets)
                return relative.split(os.sep)[1], relative.replace(os.sep, "/")
    sys.exit("record_shop_previews: no move is named %s" % record["moveName"])


def inputs(move):
    """(keys held together, frames) steps that enter a move: each direction of its sequence, then its buttons."""
    d = move.get("defaultInputs", {})
    steps = [(KEYS[b], 3) for b in d.get("buttonSequence", [])]
    buttons = [k for b in d.get("buttonExecution", []) for k in KEYS[b]]
    if buttons:
        # The buttons go down while the last direction is still held.
        last = steps[-1][0] if steps else []
        steps.append((last + buttons, 3))
    return steps


def driver_script(assets, record, folder):
    fighter, path = move_file(assets, record)
    with open(os.path.join(assets, path)) as f:
        move = json.load(f)
    parent, opens = parent_of(assets, path)
    first, second = inputs(parent), inputs(move)
    # Frame (from the first input) at which each step starts: the shop move goes in once its link is open.
    timeline = []
    frame = 0
    for keys, length in first:
        timeline.append((frame, keys, length))
        frame += length
    frame += opens + 3
    for keys, length in second:
        timeline.append((frame, keys, length))
        frame += length
    end = frame + move.get("totalFrames", 30) + TAIL
    lines = ["# Records the shop preview of %s." % record["moveName"], 'allow "Battle GUI not found"',
             "wait %d" % (SETTLE - LEAD * STEP)]
    downs = {}
    for start, keys, length in timeline:
        for k in keys:
            downs.setdefault(start, []).append(("hold", k))
            downs.setdefault(start + length, []).append(("release", k))
    picture = 0
    for f in range(-LEAD * STEP, end):
        for verb, key in downs.get(f, []):
            lines.append("%s %s" % (verb, key))
        if f % STEP == 0:
            lines.append("shot %s" % os.path.join(folder, "p%03d.png" % picture))
            picture += 1
        lines.append("wait 1")
    lines.append("quit")
    return fighter, "\n".join(lines) + "\n"


def record(program, assets, record_path):
    with open(record_path) as f:
        record_data = json.load(f)
    name = os.path.splitext(os.path.basename(record_path))[0]
    with tempfile.TemporaryDirectory(prefix="vellmor-preview-") as work:
        pictures = os.path.join(work, "pictures")
        profile = os.path.join(work, "profile")
        os.makedirs(pictures)
        os.makedirs(profile)
        fighter, script = driver_script(assets, record_data, pictures)
        script_path = os.path.join(work, "record.script")
        with open(script_path, "w") as f:
            f.write(script)
        # The move is bought, and the recording is silent.
        key = "StageUnlocked_" + record_data["moveName"]
        settings = {"format": 1, "values": {key: {"text": record_data["moveName"]}, "MusicEnabled": {"int": 0},
                                            "SoundsEnabled": {"int": 0}}}
        with open(os.path.join(profile, "settings.json"), "w") as f:
            json.dump(settings, f)
        deployment = {"deploymentType": "TrainingMode", "selectedStageIndex": 0,
                      "controllers": ["Player", "SimpleAI"],
                      "simpleAIBehaviours": ["fighters/ai/stand_still.json", "fighters/ai/stand_still.json"],
                      "activeCharacters": ["fighters/%s/%s.json" % (fighter, fighter),
                                           "fighters/%s/%s.json" % (OPPONENT[fighter], OPPONENT[fighter])],
                      "skipLoadingScreen": True}
        command = [program, "--headless", "--data", assets, "--profile", profile, "--scene", "Vellmor", "--size", "%dx%d" % SIZE,
                   "--set", "config.json:deploymentOptions=" + json.dumps(deployment),
                   # The fight alone: no battle overlay, no replay controls over it.
                   "--set", "config.json:gameGUI.battleGUI=null", "--set", "config.json:gameGUI.replayTools=null",
                   # The two stand close, so the camera frames them both large.
                   "--set", "config.json:roundOptions._p1XPosition=[-2.2, 0, 0]",
                   "--set", "config.json:roundOptions._p2XPosition=[2.2, 0, 0]", "--script", script_path]
        # The run logs the overlay it was told to leave out; what it says is shown only when it fails.
        run = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if run.returncode != 0:
            sys.exit("record_shop_previews: %s\n%s" % (record_data["moveName"], run.stderr))
        out_folder = os.path.join(assets, "video", "shop")
        os.makedirs(out_folder, exist_ok=True)
        out = os.path.join(out_folder, name + ".ogv")
        crop = "crop=%d:%d:%d:%d,scale=%d:%d" % (CROP + MOVIE)
        subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-framerate", str(60 // STEP), "-i",
                        os.path.join(pictures, "p%03d.png"), "-vf", crop, "-an", "-c:v", "libtheora", "-q:v", "5",
                        "-fflags", "+bitexact", "-flags:v", "+bitexact", out], check=True)
        print("%s: %d pictures, %d bytes" % (os.path.relpath(out, assets), len(os.listdir(pictures)),
                                             os.path.getsize(out)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program")
    parser.add_argument("--data", default=ASSETS)
    parser.add_argument("moves", nargs="*")
    args = parser.parse_args()
    if not shutil.which("ffmpeg"):
        sys.exit("record_shop_previews: ffmpeg is needed")
    program = program_path(args.program)
    assets = os.path.abspath(args.data)
    moves = args.moves or sorted(glob.glob(os.path.join(assets, "shop", "*.json")))
    for path in moves:
        record(program, assets, os.path.abspath(path))


if __name__ == "__main__":
    main()
