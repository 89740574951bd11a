#!/usr/bin/env python3
"""Writes the tutorial fight's configuration (assets/tutorial/config.json): the shipped configuration, deployed
straight into a training battle on the first stage, the player against a dummy that stands still within a step or
two, with no round clock, so the tutorial's steps set the pace; both intros play at once. The training battle's
replay tools stay out of the lesson, and with no stage selection the stages need no pictures.

    art/ui/make_tutorial_config.py      (run again whenever assets/config.json changes)
"""
import json
import os

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


def main():
    with open(os.path.join(ASSETS, "config.json")) as f:
        config = json.load(f)
    config["deploymentOptions"].update({
        "deploymentType": "TrainingMode", "selectedStageIndex": 0, "controllers": ["Player", "SimpleAI"],
        "simpleAIBehaviours": ["fighters/ai/stand_still.json", "fighters/ai/stand_still.json"],
        "activeCharacters": ["fighters/tovin/tovin.json", "fighters/hollis/hollis.json"], "skipLoadingScreen": True})
    config["roundOptions"].update({"hasTimer": False, "playIntrosAtSameTime": True, "_p1XPosition": [-2.2, 0, 0],
                                   "_p2XPosition": [2.2, 0, 0]})
    config.pop("debugOptions", None)
    config["gameGUI"].pop("replayTools", None)
    for stage in config["stages"]:
        stage.pop("screenshot", None)
    out = os.path.join(ASSETS, "tutorial")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "config.json"), "w") as f:
        json.dump(config, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
