"""Renders a fighter (a .glb) from the front, the side and three-quarters, or a clip's frames, into one PNG.

    blender -b -P art/tools/look.py -- FILE.glb OUT.png [CLIP [FRAMES]]

FRAMES is a comma list of frame numbers (24 per second); without a clip the rest pose is drawn. For looking only:
nothing in assets/ is made by it.
"""
import math
import sys

import bpy
import numpy

if not hasattr(numpy, "bool"):
    numpy.bool = bool  # the glTF importer of Blender 3.4 still names it
from mathutils import Vector

args = sys.argv[sys.argv.index("--") + 1:]
path, out = args[0], args[1]
clip = args[2] if len(args) > 2 and args[2] != "-" else None
frames = [int(f) for f in args[3].split(",")] if len(args) > 3 and args[3] != "-" else [0]
zoom = [float(x) for x in args[4].split(",")] if len(args) > 4 else None  # ortho size, target height

bpy.ops.wm.read_factory_settings(use_empty=True)
bpy.ops.import_scene.gltf(filepath=path)
scene = bpy.context.scene
arm = next((o for o in scene.objects if o.type == "ARMATURE"), None)
if clip and arm:
    action = bpy.data.actions.get(clip) or next(a for a in bpy.data.actions if a.name.startswith(clip))
    arm.animation_data_create()
    for track in list(arm.animation_data.nla_tracks):
        arm.animation_data.nla_tracks.remove(track)
    arm.animation_data.action = action

if arm and not clip and arm.animation_data:
    arm.animation_data.action = None
    for pb in arm.pose.bones:
        pb.matrix_basis.identity()

floor_mesh = bpy.data.meshes.new("floor")
floor_mesh.from_pydata([(-20, -20, 0), (20, -20, 0), (20, 20, 0), (-20, 20, 0)], [], [(0, 1, 2, 3)])
floor = bpy.data.objects.new("floor", floor_mesh)
scene.collection.objects.link(floor)

cam = bpy.data.objects.new("cam", bpy.data.cameras.new("cam"))
cam.data.type = "ORTHO"
cam.data.ortho_scale = 6.8
scene.collection.objects.link(cam)
scene.camera = cam
scene.render.engine = "BLENDER_WORKBENCH"
scene.display.shading.light = "FLAT"
scene.display.shading.color_type = "TEXTURE"
scene.display.shading.show_shadows = True
scene.display.shading.show_cavity = False
scene.display.shading.show_object_outline = True
scene.render.resolution_x = 360
scene.render.resolution_y = 420
scene.render.film_transparent = False

views = [int(v) for v in args[5].split(",")] if len(args) > 5 else ([0, 90, 35] if not clip else [20])
tiles = []
import os
import tempfile
tmp = tempfile.mkdtemp()
for f in frames:
    scene.frame_set(f)
    for yaw in views:
        a = math.radians(yaw)
        target = Vector((zoom[2] if zoom and len(zoom) > 2 else 0, 0, zoom[1] if zoom else 3.1))
        cam.data.ortho_scale = zoom[0] if zoom else 6.8
        cam.location = target + Vector((math.sin(a) * 12, -math.cos(a) * 12, 1.0))
        cam.rotation_euler = (math.radians(85), 0, a)
        scene.render.filepath = os.path.join(tmp, f"t{len(tiles):03d}.png")
        bpy.ops.render.render(write_still=True)
        tiles.append(scene.render.filepath)

# Tile them into one picture.
imgs = [bpy.data.images.load(t) for t in tiles]
w, h = imgs[0].size
cols = min(len(imgs), 6)
rows = (len(imgs) + cols - 1) // cols
sheet = bpy.data.images.new("sheet", w * cols, h * rows)
import numpy as np
buf = np.zeros((h * rows, w * cols, 4), dtype=np.float32)
for i, im in enumerate(imgs):
    px = np.array(im.pixels[:], dtype=np.float32).reshape(h, w, 4)
    r, c = rows - 1 - i // cols, i % cols
    buf[r * h:(r + 1) * h, c * w:(c + 1) * w] = px
sheet.pixels = buf.ravel()
sheet.filepath_raw = out
sheet.file_format = "PNG"
sheet.save()
