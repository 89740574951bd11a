"""Measures feet in a fighter's clips: how deep a foot goes below the ground, and how a planted foot moves.

    blender -b -P art/tools/feet.py -- FILE.glb

For every clip: the lowest point of the mesh (below 0 means it sinks), with its frame and the bone that carries it;
for every foot, over the frames where the ball
of the foot is on the ground, its speed along the walking direction and how far it strays from a straight,
even slide (0 for a foot that is still, or slides back at exactly the walking speed in an in-place walk).
"""
import sys

import bpy
import numpy

if not hasattr(numpy, "bool"):
    numpy.bool = bool  # the glTF importer of Blender 3.4 still names it

path = sys.argv[sys.argv.index("--") + 1]
bpy.ops.wm.read_factory_settings(use_empty=True)
bpy.ops.import_scene.gltf(filepath=path)
scene = bpy.context.scene
arm = next(o for o in scene.objects if o.type == "ARMATURE")
mesh = next(o for o in scene.objects if o.type == "MESH")
arm.animation_data_create()
for track in list(arm.animation_data.nla_tracks):
    track.mute = True
fps = scene.render.fps
for action in sorted(bpy.data.actions, key=lambda a: a.name):
    arm.animation_data.action = action
    start, end = (int(round(f)) for f in action.frame_range)
    lowest, lowest_at = 1e9, (start, 0)
    planted = {"L": [], "R": []}
    for f in range(start, end + 1):
        scene.frame_set(f)
        depsgraph = bpy.context.evaluated_depsgraph_get()
        ev = mesh.evaluated_get(depsgraph)
        heights = [(ev.matrix_world @ v.co).z for v in ev.data.vertices]
        low = min(range(len(heights)), key=heights.__getitem__)
        if heights[low] < lowest:
            lowest, lowest_at = heights[low], (f, low)
        for side in "LR":
            bone = arm.pose.bones[f"Toes.{side}"]
            p = arm.matrix_world @ bone.head
            if p.z < 0.1:
                planted[side].append((f, p.y))
    # Where the lowest point was: its frame and the bone that moves it most.
    frame, vertex = lowest_at
    groups = mesh.data.vertices[vertex].groups
    bone = mesh.vertex_groups[max(groups, key=lambda g: g.weight).group].name if len(groups) else "-"
    report = [f"{action.name:22s} lowest {lowest:+.3f} (frame {frame}, {bone})"]
    for side in "LR":
        pts = planted[side]
        if len(pts) < 3:
            report.append(f"{side}: airborne")
            continue
        # Runs of consecutive frames; in a loop, a run that ends on the last frame goes on into the first one.
        runs, run = [], [pts[0]]
        for a, b in pts[1:]:
            if a == run[-1][0] + 1:
                run.append((a, b))
            else:
                runs.append(run)
                run = [(a, b)]
        runs.append(run)
        loops = abs(runs[0][0][1] - runs[-1][-1][1]) < 1e-3  # a looping clip ends where it began
        if len(runs) > 1 and loops and runs[0][0][0] == start and runs[-1][-1][0] == end:
            # the last frame repeats the first: skip it, and count the first run after the last
            runs = [runs[-1][:-1] + [(a + end - start, b) for a, b in runs[0]]] + runs[1:-1]
        speeds, strays = [], []
        for run in runs:
            if len(run) < 3:
                continue
            t = numpy.array([a / fps for a, _ in run])
            y = numpy.array([b for _, b in run])
            slope, icpt = numpy.polyfit(t, y, 1)
            speeds.append(slope)
            strays.append(numpy.abs(y - (slope * t + icpt)).max())
        report.append(f"{side}: {len(pts)} frames down in {len(runs)}, speed "
                      + ",".join(f"{v:+.2f}" for v in speeds) + f"/s, stray {max(strays or [0]):.3f}")
    print("FEET " + "  ".join(report))
