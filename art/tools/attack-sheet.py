"""Contact sheet of a fighter's attacks from the fight camera's side: one row per attack clip, its frames at the
start, the end of the wind-up, the contact, the end of the hold and the end, with the clip name over the row.

    blender -b -P art/tools/attack-sheet.py -- NAME OUT.png

For looking only: nothing in assets/ is made by it.
"""
import math
import os
import sys
import tempfile

import bpy
import numpy

if not hasattr(numpy, "bool"):
    numpy.bool = bool  # the glTF importer of Blender 3.4 still names it
from mathutils import Vector

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ART, "fight"))
import cast  # noqa: E402

args = sys.argv[sys.argv.index("--") + 1:]
name, out = args[0], args[1]
rows = cast.clip_rows(name)

bpy.ops.wm.read_factory_settings(use_empty=True)
bpy.ops.import_scene.gltf(filepath=os.path.join(os.path.dirname(ART), "assets", "fighters", name, name + ".glb"))
scene = bpy.context.scene
fps = scene.render.fps
arm = next(o for o in scene.objects if o.type == "ARMATURE")
arm.animation_data_create()
for track in list(arm.animation_data.nla_tracks):
    arm.animation_data.nla_tracks.remove(track)

floor_mesh = bpy.data.meshes.new("floor")
floor_mesh.from_pydata([(-20, -20, 0), (20, -20, 0), (20, 20, 0), (-20, 20, 0)], [], [(0, 1, 2, 3)])
scene.collection.objects.link(bpy.data.objects.new("floor", floor_mesh))
cam = bpy.data.objects.new("cam", bpy.data.cameras.new("cam"))
cam.data.type = "ORTHO"
cam.data.ortho_scale = 7.5
scene.collection.objects.link(cam)
scene.camera = cam
scene.render.engine = "BLENDER_WORKBENCH"
scene.display.shading.light = "FLAT"
scene.display.shading.color_type = "TEXTURE"
scene.display.shading.show_object_outline = True
scene.render.resolution_x = 200
scene.render.resolution_y = 220
a = math.radians(90)
cam.location = Vector((0, -0.8, 3.2)) + Vector((math.sin(a) * 12, -math.cos(a) * 12, 1.0))
cam.rotation_euler = (math.radians(85), 0, a)

tmp = tempfile.mkdtemp()
tiles = []
for clip, row in rows.items():
    action = bpy.data.actions.get(clip) or next(x for x in bpy.data.actions if x.name.startswith(clip))
    arm.animation_data.action = action
    w, c, h, e = row["timing"]
    for t in (0.0, w, c, h, e):
        scene.frame_set(int(round(t * fps)))
        scene.render.filepath = os.path.join(tmp, f"t{len(tiles):03d}.png")
        bpy.ops.render.render(write_still=True)
        tiles.append(scene.render.filepath)

imgs = [bpy.data.images.load(t) for t in tiles]
w, h = imgs[0].size
cols = 10
count = (len(imgs) + cols - 1) // cols
buf = numpy.zeros((h * count, w * cols, 4), dtype=numpy.float32)
for i, im in enumerate(imgs):
    px = numpy.array(im.pixels[:], dtype=numpy.float32).reshape(h, w, 4)
    r, c = count - 1 - i // cols, i % cols
    buf[r * h:(r + 1) * h, c * w:(c + 1) * w] = px
sheet = bpy.data.images.new("sheet", w * cols, h * count)
sheet.pixels = buf.ravel()
sheet.filepath_raw = out
sheet.file_format = "PNG"
sheet.save()
print("clips:", " ".join(rows))
