"""Builds one fighter into assets/fighters/NAME/NAME.glb (and NAME_alt.glb, the alternative costume).

    blender -b -P art/fighters/build.py -- NAME [--preview DIR]

The fighter's file art/fighters/NAME.py holds its measures, radii, colours and dress(); the clips come from
art/lib/clips.py with the fighter's style.
"""
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
ROOT = os.path.dirname(ART)
sys.path[:0] = [os.path.join(ART, "lib"), os.path.join(ART, "fight"), HERE]

import bpy  # noqa: E402

import body  # noqa: E402
import clips  # noqa: E402
import dress  # noqa: E402
import glb  # noqa: E402


def main(argv):
    name = argv[0]
    preview = argv[argv.index("--preview") + 1] if "--preview" in argv else None
    fighter = importlib.import_module(name)
    out_dir = os.path.join(ROOT, "assets", "fighters", name)
    os.makedirs(out_dir, exist_ok=True)
    for costume, colours in (("", fighter.COLOURS), ("_alt", fighter.ALT_COLOURS)):
        body.clear_scene()
        armature, mesh = dress.build(fighter, colours)
        print(f"{name}{costume}: {body.triangle_count(mesh)} triangles, {len(armature.data.bones)} bones")
        clips.make_all(armature, fighter)
        path = os.path.join(out_dir, f"{name}{costume}.glb")
        export(path)
        if preview and not costume:
            bpy.ops.wm.save_as_mainfile(filepath=os.path.join(preview, f"{name}.blend"))


def export(path):
    bpy.ops.export_scene.gltf(
        filepath=path, export_format="GLB", export_texcoords=True, export_normals=True, export_colors=False,
        export_materials="EXPORT", export_image_format="AUTO", export_cameras=False, export_lights=False,
        export_yup=True, export_apply=False, export_animations=True, export_force_sampling=True,
        export_nla_strips=True, export_def_bones=False, export_optimize_animation_size=True,
        export_skins=True, export_all_influences=False, export_morph=False, export_extras=False,
        export_reset_pose_bones=True, export_copyright="Vellmor")
    glb.steady_normals(path)


if __name__ == "__main__":
    main(sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else [])
