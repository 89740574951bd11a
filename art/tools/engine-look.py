#!/usr/bin/python3
"""Shows models through the game's own renderer: writes a scratch data folder with a scene that lines up one
instance of a model per clip (each playing its clip from the start) and a driver script that photographs it at
some frames, then runs the program headless. For looking only: nothing in assets/ is made by it.

    art/tools/engine-look.py --program build/release/vellmor --out /tmp/look \\
        --model fighters/tovin/tovin.glb[,another.glb...] --clips Idle,Jab,MoveForward --frames 0,10,20 [--yaw 200] [--stage X.glb]
"""
import argparse
import json
import os
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", default=os.path.join(ROOT, "build", "release", "vellmor"))
    ap.add_argument("--out", required=True)
    ap.add_argument("--model")
    ap.add_argument("--clips", default="")
    ap.add_argument("--frames", default="0")
    ap.add_argument("--yaw", type=float, default=200)
    ap.add_argument("--euler", help="x,y,z degrees for the figures, in place of --yaw")
    ap.add_argument("--at", default="0,0,0", help="where the row of figures is centred")
    ap.add_argument("--spacing", type=float, default=3.6)
    ap.add_argument("--stage")
    ap.add_argument("--stage-clip")
    ap.add_argument("--camera", default="0,4.2,-14")
    ap.add_argument("--pitch", type=float, default=8)
    ap.add_argument("--fov", type=float, default=40)
    ap.add_argument("--size", default="1280x720")
    ap.add_argument("--fog", help="start,end,r,g,b (colour 0..1); none: no fog")
    ap.add_argument("--sun", default="45,30,0")
    a = ap.parse_args()

    data = tempfile.mkdtemp(prefix="vellmor-look-")
    for name in os.listdir(os.path.join(ROOT, "assets")):
        os.symlink(os.path.join(ROOT, "assets", name), os.path.join(data, name))
    os.unlink(os.path.join(data, "scenes"))
    os.makedirs(os.path.join(data, "scenes"))
    objects = [
        {"name": "Main Camera", "tag": "MainCamera",
         "transform": {"localPosition": [float(v) for v in a.camera.split(",")], "localEulerAngles": [a.pitch, 0, 0]},
         "components": [{"type": "Camera", "fieldOfView": a.fov, "farClipPlane": 2000,
                         "backgroundColor": [0.16, 0.2, 0.3, 1]}]},
        {"name": "Sun", "transform": {"localEulerAngles": [float(v) for v in a.sun.split(",")]},
         "components": [{"type": "Light", "intensity": 1.1}]},
    ]
    settings = {"type": "RenderSettings", "fog": bool(a.fog)}
    if a.fog:
        start, end, r, g, b = (float(v) for v in a.fog.split(","))
        settings.update({"fogStart": start, "fogEnd": end, "fogColor": [r, g, b]})
    objects.append({"name": "Lighting", "components": [settings]})
    clips = [c for c in a.clips.split(",") if c]
    if a.model:
        models = a.model.split(",")  # several models take the clips in turn
        for i, clip in enumerate(clips or [""]):
            x = (i - (max(len(clips), 1) - 1) / 2) * a.spacing
            model = models[i % len(models)]
            components = [{"type": "Skeleton", "model": model}]
            if clip:
                components.append({"type": "ClipPlayer", "clip": f"{model}#{clip}", "wrapMode": "Loop"})
            euler = [float(v) for v in a.euler.split(",")] if a.euler else [0, a.yaw, 0]
            at = [float(v) for v in a.at.split(",")]
            objects.append({"name": f"Figure{i}", "transform": {"localPosition": [at[0] + x, at[1], at[2]],
                                                                "localEulerAngles": euler},
                            "components": components})
    if a.stage:
        components = [{"type": "Skeleton", "model": a.stage}]
        if a.stage_clip:
            components.append({"type": "ClipPlayer", "clip": f"{a.stage}#{a.stage_clip}", "wrapMode": "Loop"})
        objects.append({"name": "Stage", "components": components})
    else:
        objects.append({"name": "Floor", "transform": {"localPosition": [0, -0.25, 0], "localScale": [40, 0.5, 12]},
                        "components": [{"type": "MeshRenderer", "primitive": "Box",
                                        "materials": [{"color": [0.42, 0.4, 0.46, 1]}]}]})
    with open(os.path.join(data, "scenes", "Look.json"), "w") as f:
        json.dump({"objects": objects}, f, indent=1)
    with open(os.path.join(data, "scenes", "build.json"), "w") as f:
        json.dump({"scenes": ["scenes/Look.json"]}, f)
    os.makedirs(a.out, exist_ok=True)
    lines = ["wait 1"]
    done = 0
    for frame in sorted(int(v) for v in a.frames.split(",")):
        if frame > done:
            lines.append(f"wait {frame - done}")
            done = frame
        lines.append(f"shot {os.path.join(a.out, f'frame{frame:04d}.png')}")
    lines.append("quit")
    script = os.path.join(data, "look.script")
    with open(script, "w") as f:
        f.write("\n".join(lines) + "\n")
    subprocess.run([a.program, "--headless", "--data", data, "--scene", "Look", "--size", a.size,
                    "--script", script], check=True)


if __name__ == "__main__":
    main()
