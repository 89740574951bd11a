"""Renders a fighter's portraits from its model into assets/fighters/NAME/: NAME_portrait.png (512 x 640, from the
crown to the waist, three-quarters, for the selection screens) and NAME_icon.png (256 x 256, head and shoulders, for
the battle overlay), both on a transparent ground in the fighter's victory pose. The alternative costume
(NAME_alt.glb), when there is one, gets NAME_alt_portrait.png and NAME_alt_icon.png the same way.

    blender -b -P art/fighters/portrait.py -- NAME
"""
import math
import os
import sys

import bpy
import numpy

if not hasattr(numpy, "bool"):
    numpy.bool = bool  # the glTF importer of Blender 3.4 still names it
from mathutils import Vector

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

# Where each fighter's head is (top of the frame) and how much of the body a portrait shows.
FRAMING = {"tovin": 5.6, "hollis": 5.6, "nix": 5.1, "sefa": 6.0}


def render(path, width, height, target, scale, yaw):
    scene = bpy.context.scene
    cam = scene.camera
    a = math.radians(yaw)
    cam.data.ortho_scale = scale
    cam.location = Vector(target) + Vector((math.sin(a) * 14, -math.cos(a) * 14, 0.6))
    direction = Vector(target) - cam.location
    cam.rotation_euler = direction.to_track_quat("-Z", "Y").to_euler()
    scene.render.resolution_x, scene.render.resolution_y = width, height
    scene.render.filepath = path
    bpy.ops.render.render(write_still=True)


def portraits(name, model):
    """Renders the two portraits of one model (NAME or NAME_alt) of the fighter NAME."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.ops.import_scene.gltf(filepath=os.path.join(ROOT, "assets", "fighters", name, model + ".glb"))
    scene = bpy.context.scene
    arm = next(o for o in scene.objects if o.type == "ARMATURE")
    arm.animation_data_create()
    for track in list(arm.animation_data.nla_tracks):
        arm.animation_data.nla_tracks.remove(track)
    arm.animation_data.action = next(a for a in bpy.data.actions if a.name.startswith("Idle"))
    scene.frame_set(0)
    cam = bpy.data.objects.new("cam", bpy.data.cameras.new("cam"))
    cam.data.type = "ORTHO"
    scene.collection.objects.link(cam)
    scene.camera = cam
    scene.render.engine = "BLENDER_WORKBENCH"
    shading = scene.display.shading
    shading.light = "STUDIO"
    shading.color_type = "TEXTURE"
    shading.show_object_outline = True
    shading.object_outline_color = (0.05, 0.04, 0.08)
    shading.show_cavity = False
    scene.render.film_transparent = True
    scene.render.image_settings.color_mode = "RGBA"
    scene.view_settings.view_transform = "Standard"
    # No date or render time in the files' metadata: the same model gives the same bytes.
    scene.render.use_stamp_date = False
    scene.render.use_stamp_render_time = False
    top = FRAMING[name]
    out = os.path.join(ROOT, "assets", "fighters", name)
    # The fighter faces -y; a yaw of -35 shows the face three-quarters.
    render(os.path.join(out, f"{model}_portrait.png"), 512, 640, (0.0, 0.0, top - 1.75), 5.0, -35)
    render(os.path.join(out, f"{model}_icon.png"), 256, 256, (0.0, 0.0, top - 0.6), 2.1, -30)


def main(name):
    portraits(name, name)
    if os.path.exists(os.path.join(ROOT, "assets", "fighters", name, name + "_alt.glb")):
        portraits(name, name + "_alt")


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1])
