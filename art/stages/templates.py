"""Writes each stage's template (assets/stages/NAME/NAME.json): the model with its looping Ambient clip and the
parts of it too far for shadows, the key light and the stage's own fog and ambient colours. The battle copies the
template under its root.

    python3 art/stages/templates.py
"""
import json
import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# name: (key light Euler degrees, light colour, intensity, fog colour, fog start, fog end, ambient sky, ground)
STAGES = {
    "salt_quay": ((45, 30, 0), (1.0, 0.88, 0.74), 1.1, (0.98, 0.72, 0.55), 50, 1100, (0.62, 0.55, 0.66),
                  (0.42, 0.34, 0.3)),
    "lantern_terraces": ((40, -30, 0), (0.78, 0.82, 1.0), 0.85, (0.16, 0.18, 0.36), 60, 1100, (0.36, 0.38, 0.6),
                         (0.3, 0.26, 0.22)),
    "glasshouse": ((50, 20, 0), (1.0, 0.98, 0.9), 1.15, (0.85, 0.92, 0.9), 60, 1100, (0.7, 0.78, 0.74),
                   (0.5, 0.42, 0.36)),
    "cinder_quarry": ((30, -40, 0), (1.0, 0.7, 0.48), 1.05, (0.75, 0.42, 0.3), 60, 900, (0.5, 0.4, 0.46),
                      (0.36, 0.28, 0.26)),
    "bar_fight": ((40, -30, 0), (0.8, 0.84, 1.0), 0.8, (0.12, 0.14, 0.3), 60, 1100, (0.34, 0.36, 0.56),
                  (0.32, 0.26, 0.2)),
}


# The parts of each stage that no fighter's shadow can reach, as node names or their stems before a number
# ("Cloud" for Cloud0, Cloud1, ...): they skip the shadow look-up.
FAR = {
    "salt_quay": ("Sky", "Cloud", "Harbour", "Beam", "Boat"),
    "lantern_terraces": ("Sky", "Moon", "Cloud", "Hillside"),
    "glasshouse": ("Sky", "Garden"),
    "cinder_quarry": ("Sky", "Rim", "Wheel"),
    "bar_fight": ("Sky",),
}


def node_names(path):
    """The node names of a .glb file, in its order."""
    with open(path, "rb") as f:
        data = f.read()
    length = struct.unpack_from("<I", data, 12)[0]
    return [node.get("name", "") for node in json.loads(data[20:20 + length]).get("nodes", [])]


def far_nodes(name):
    stems = FAR.get(name, ())
    names = node_names(os.path.join(ROOT, "assets", "stages", name, name + ".glb"))
    return [n for n in names if n in stems or any(n.startswith(s) and n[len(s):].isdigit() for s in stems)]


def template(name, light, colour, intensity, fog, start, end, sky, ground):
    glb = f"stages/{name}/{name}.glb"
    return {"name": name, "components": [
        # Scenery casts no shadows: only the fighters darken the floor, and only what is near receives them.
        {"type": "Skeleton", "model": glb, "castShadows": False, "shadowlessNodes": far_nodes(name)},
        {"type": "ClipPlayer", "clip": f"{glb}#Ambient", "wrapMode": "Loop"}],
        "children": [
            {"name": "Key Light", "transform": {"localEulerAngles": list(light)},
             "components": [{"type": "Light", "color": list(colour), "intensity": intensity}]},
            {"name": "Lighting", "components": [
                {"type": "RenderSettings", "fog": True, "fogColor": list(fog), "fogStart": start, "fogEnd": end,
                 "ambientSky": list(sky), "ambientGround": list(ground)}]}]}


def main():
    for name, row in STAGES.items():
        path = os.path.join(ROOT, "assets", "stages", name, name + ".json")
        with open(path, "w") as f:
            f.write(json.dumps(template(name, *row), indent=1) + "\n")


if __name__ == "__main__":
    main()
