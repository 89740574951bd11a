"""The fight's effect templates: hit sparks by strength, the block and parry flashes, the dust of a bounce, and the
lantern-light projectile. Each is one object with a particle system (a burst that never loops) and its renderer.

    python3 art/fight/effects.py        writes assets/fighters/effects/*.json
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "fighters", "effects")

# name: (particles, speed, size, lifetime, colour from, colour to, gravity)
SPARKS = {
    "spark_light": (10, (5, 9), (0.25, 0.45), (0.12, 0.22), (1.0, 0.95, 0.7, 1), (1.0, 0.6, 0.2, 0), 0.0),
    "spark_medium": (16, (7, 12), (0.3, 0.6), (0.15, 0.28), (1.0, 0.9, 0.55, 1), (1.0, 0.45, 0.15, 0), 0.0),
    "spark_heavy": (26, (9, 16), (0.4, 0.8), (0.2, 0.35), (1.0, 0.85, 0.45, 1), (0.95, 0.3, 0.1, 0), 0.5),
    "spark_block": (12, (4, 7), (0.3, 0.5), (0.12, 0.2), (0.7, 0.85, 1.0, 1), (0.3, 0.5, 1.0, 0), 0.0),
    "spark_parry": (20, (6, 10), (0.4, 0.7), (0.2, 0.3), (1.0, 1.0, 1.0, 1), (0.6, 0.9, 1.0, 0), 0.0),
    "dust": (18, (2, 4), (0.8, 1.6), (0.4, 0.8), (0.75, 0.68, 0.58, 0.7), (0.6, 0.55, 0.5, 0), -0.05),
}


def spark(name, count, speed, size, life, c0, c1, gravity):
    return {"name": name, "components": [
        {"type": "ParticleSystem", "duration": 0.5, "looping": False, "startLifetime": {"min": life[0], "max": life[1]},
         "startSpeed": {"min": speed[0], "max": speed[1]}, "startSize": {"min": size[0], "max": size[1]},
         "startColor": list(c0), "gravityModifier": gravity, "simulationSpace": "World", "rateOverTime": 0,
         "bursts": [{"time": 0, "count": count}], "useAutoRandomSeed": False,
         "shape": {"kind": "Sphere", "radius": 0.15},
         "colorOverLifetime": {"keys": [{"time": 0, "color": list(c0)}, {"time": 1, "color": list(c1)}]},
         "sizeOverLifetime": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0.2}]}},
        {"type": "ParticleSystemRenderer"}]}


def lantern_shot():
    """A ball of lantern light with a trail of embers."""
    return {"name": "LanternShot", "components": [
        {"type": "MeshRenderer", "primitive": "Sphere", "castShadows": False,
         "materials": [{"color": [1.0, 0.78, 0.32, 1], "shading": "Unlit", "emission": [1.0, 0.6, 0.2]}]},
        {"type": "ParticleSystem", "duration": 1, "looping": True, "startLifetime": {"min": 0.2, "max": 0.35},
         "startSpeed": {"min": 0.5, "max": 1.5}, "startSize": {"min": 0.3, "max": 0.6},
         "startColor": [1.0, 0.8, 0.4, 1], "simulationSpace": "World", "rateOverTime": 60,
         "shape": {"kind": "Sphere", "radius": 0.4},
         "colorOverLifetime": {"keys": [{"time": 0, "color": [1, 0.85, 0.5, 1]}, {"time": 1, "color": [1, 0.3, 0.1, 0]}]},
         "sizeOverLifetime": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0.1}]}},
        {"type": "ParticleSystemRenderer"}],
        "transform": {"localScale": [1.1, 1.1, 1.1]}}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, row in SPARKS.items():
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            f.write(json.dumps(spark(name, *row), indent=1) + "\n")
    with open(os.path.join(OUT, "lantern_shot.json"), "w") as f:
        f.write(json.dumps(lantern_shot(), indent=1) + "\n")
    ai = os.path.join(ROOT, "assets", "fighters", "ai")
    os.makedirs(ai, exist_ok=True)
    with open(os.path.join(ai, "stand_still.json"), "w") as f:
        f.write(json.dumps({"simpleAIName": "Stand still", "steps": [{"buttons": [], "frames": 60}]}, indent=1) + "\n")


if __name__ == "__main__":
    main()
