"""Building stages in Blender: flat-colour and textured materials, simple solids gathered into a few meshes per
material, a sky dome, and node animations gathered into one looping clip ("Ambient")."""
import math

import bmesh
import bpy
import numpy as np
from mathutils import Matrix, Vector

import glb

FPS = 10  # stage motion is slow: ten samples a second are plenty


def srgb_to_linear(byte):
    c = byte / 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def image(name, pixels):
    """A picture from an (h, w, 3) array of 0..255, rows from the top."""
    h, w, _ = pixels.shape
    img = bpy.data.images.new(name, w, h, alpha=False)
    rgba = np.ones((h, w, 4), dtype=np.float32)
    rgba[..., :3] = np.asarray(pixels, dtype=np.float32)[::-1] / 255.0  # Blender's rows start at the bottom
    img.pixels.foreach_set(rgba.ravel())
    img.pack()
    return img


def material(name, colour=(255, 255, 255), texture=None, emission=None, rough=0.9, nearest=False, double=False):
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    bsdf = mat.node_tree.nodes["Principled BSDF"]
    bsdf.inputs["Base Color"].default_value = (*[srgb_to_linear(c) for c in colour], 1.0)
    bsdf.inputs["Metallic"].default_value = 0.0
    bsdf.inputs["Roughness"].default_value = rough
    bsdf.inputs["Specular"].default_value = 0.2
    if texture is not None:
        tex = mat.node_tree.nodes.new("ShaderNodeTexImage")
        tex.image = texture
        tex.interpolation = "Closest" if nearest else "Linear"
        mat.node_tree.links.new(tex.outputs["Color"], bsdf.inputs["Base Color"])
    if emission is not None:
        bsdf.inputs["Emission"].default_value = (*[srgb_to_linear(c) for c in emission], 1.0)
        bsdf.inputs["Emission Strength"].default_value = 1.0
    mat.use_backface_culling = not double
    return mat


class Builder:
    """Collects solids into one mesh object, each face with a material slot."""

    def __init__(self, name, materials):
        self.name = name
        self.bm = bmesh.new()
        self.uv = self.bm.loops.layers.uv.new("UVMap")
        self.materials = materials
        self.slots = []

    def slot(self, mat):
        if mat not in self.slots:
            self.slots.append(mat)
        return self.slots.index(mat)

    def _finish(self, verts, mat, matrix, uv_scale=None, smooth=False):
        bmesh.ops.transform(self.bm, matrix=matrix, verts=verts)
        faces = []
        seen = set()
        for v in verts:
            for f in v.link_faces:
                if f not in seen:
                    seen.add(f)
                    faces.append(f)
        index = self.slot(mat)
        for f in faces:
            f.material_index = index
            f.smooth = smooth
            if uv_scale:
                # Box-projected: each face takes the two world axes it lies across.
                n = f.normal
                axis = max(range(3), key=lambda k: abs(n[k]))
                a, b = [k for k in range(3) if k != axis]
                for loop in f.loops:
                    co = loop.vert.co
                    loop[self.uv].uv = (co[a] / uv_scale, co[b] / uv_scale)
        return faces

    def box(self, centre, size, mat, rotation=None, uv_scale=None):
        verts = bmesh.ops.create_cube(self.bm, size=1.0)["verts"]
        m = Matrix.Translation(Vector(centre)) @ (rotation or Matrix()) @ Matrix.Diagonal((*size, 1.0))
        return self._finish(verts, mat, m, uv_scale)

    def cylinder(self, base, radius, height, mat, segments=12, top_radius=None, uv_scale=None, smooth=True,
                 rotation=None):
        """Upright from `base`; a `rotation` turns it about its middle, which stays height / 2 above `base`."""
        verts = bmesh.ops.create_cone(self.bm, cap_ends=True, segments=segments, radius1=radius,
                                      radius2=radius if top_radius is None else top_radius, depth=height)["verts"]
        m = Matrix.Translation(Vector(base) + Vector((0, 0, height / 2))) @ (rotation or Matrix())
        return self._finish(verts, mat, m, uv_scale, smooth)

    def sphere(self, centre, size, mat, segments=10, rings=6, smooth=True):
        verts = bmesh.ops.create_uvsphere(self.bm, u_segments=segments, v_segments=rings, radius=1.0)["verts"]
        m = Matrix.Translation(Vector(centre)) @ Matrix.Diagonal((*size, 1.0))
        return self._finish(verts, mat, m, None, smooth)

    def quad(self, corners, mat, uvs):
        verts = [self.bm.verts.new(c) for c in corners]
        f = self.bm.faces.new(verts)
        f.material_index = self.slot(mat)
        for loop, uv in zip(f.loops, uvs):
            loop[self.uv].uv = uv
        return f

    def prism_roof(self, centre, size, mat, uv_scale=None):
        """A gabled roof: a triangular prism along x."""
        x, y, z = centre
        sx, sy, sz = size
        pts = [(-sx / 2, -sy / 2, 0), (-sx / 2, sy / 2, 0), (-sx / 2, 0, sz),
               (sx / 2, -sy / 2, 0), (sx / 2, sy / 2, 0), (sx / 2, 0, sz)]
        v = [self.bm.verts.new((x + a, y + b, z + c)) for a, b, c in pts]
        for face in ((0, 2, 1), (3, 4, 5), (0, 3, 5, 2), (1, 2, 5, 4), (0, 1, 4, 3)):
            self.bm.faces.new([v[i] for i in face])
        return self._finish(v, mat, Matrix(), uv_scale)

    def make(self, parent=None, location=(0, 0, 0)):
        mesh = bpy.data.meshes.new(self.name)
        self.bm.to_mesh(mesh)
        self.bm.free()
        for mat in self.slots:
            mesh.materials.append(mat)
        obj = bpy.data.objects.new(self.name, mesh)
        obj.location = location
        bpy.context.scene.collection.objects.link(obj)
        if parent:
            obj.parent = parent
        return obj


def empty(name, location=(0, 0, 0), parent=None):
    obj = bpy.data.objects.new(name, None)
    obj.location = location
    bpy.context.scene.collection.objects.link(obj)
    if parent:
        obj.parent = parent
    return obj


def sky_dome(name, radius, mat, rings=12, segments=32, below=0.12, u_repeat=None):
    """A dome seen from inside, faces turned inwards, its picture running from the zenith (v = 0, the top row)
    to below the horizon (`below` of the radius under it), so no gap shows under the horizon."""
    bm = bmesh.new()
    uv = bm.loops.layers.uv.new("UVMap")
    top = math.pi / 2
    bottom = -math.asin(below)
    grid = []
    for r in range(rings + 1):
        el = top - (top - bottom) * r / rings
        row = []
        for s in range(segments):
            az = 2 * math.pi * s / segments
            row.append(bm.verts.new((radius * math.cos(el) * math.cos(az), radius * math.cos(el) * math.sin(az),
                                     radius * math.sin(el))))
        grid.append(row)
    for r in range(rings):
        for s in range(segments):
            a, b = grid[r][s], grid[r][(s + 1) % segments]
            c, d = grid[r + 1][(s + 1) % segments], grid[r + 1][s]
            try:
                f = bm.faces.new((a, d, c, b))  # inwards
            except ValueError:
                continue
            for loop, vv, ss in zip(f.loops, (r, r + 1, r + 1, r), (s, s, s + 1, s + 1)):
                u = 0.5 if u_repeat is None else ss / segments * u_repeat
                loop[uv].uv = (u, 1.0 - vv / rings)
    bmesh.ops.remove_doubles(bm, verts=bm.verts, dist=1e-4)
    bm.normal_update()
    for f in bm.faces:
        if f.normal.dot(f.calc_center_median()) > 0:
            f.normal_flip()  # every face looks at the centre
    mesh = bpy.data.meshes.new(name)
    bm.to_mesh(mesh)
    bm.free()
    mesh.materials.append(mat)
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    return obj


def animate(obj, length, function):
    """Keys an object's location and rotation from function(t) -> (location, euler degrees) every sample over
    `length` seconds; the last sample repeats the first so the loop closes."""
    obj.rotation_mode = "XYZ"
    action = bpy.data.actions.new(f"Ambient_{obj.name}")
    obj.animation_data_create()
    obj.animation_data.action = action
    frames = int(round(length * FPS))
    for f in range(frames + 1):
        t = (f % frames) / FPS
        loc, rot = function(t)
        obj.location = loc
        obj.rotation_euler = [math.radians(a) for a in rot]
        obj.keyframe_insert("location", frame=f)
        obj.keyframe_insert("rotation_euler", frame=f)
    for fc in action.fcurves:
        for kp in fc.keyframe_points:
            kp.interpolation = "LINEAR"
    track = obj.animation_data.nla_tracks.new()
    track.name = "Ambient"
    track.strips.new("Ambient", 0, action)
    obj.animation_data.action = None
    loc, rot = function(0.0)
    obj.location = loc
    obj.rotation_euler = [math.radians(a) for a in rot]


def canonical(obj):
    """Rebuilds a mesh as triangles in an order that depends only on its shape (vertices sorted by position,
    triangles by material and corners), so that every run exports the same bytes."""
    me = obj.data
    bm = bmesh.new()
    bm.from_mesh(me)
    bmesh.ops.triangulate(bm, faces=bm.faces[:], quad_method="SHORT_EDGE", ngon_method="EAR_CLIP")
    uv = bm.loops.layers.uv.active
    corners = []
    for f in bm.faces:
        corners.append((f.material_index, [(tuple(round(c, 5) for c in l.vert.co),
                                            tuple(round(c, 5) for c in l[uv].uv) if uv else (0.0, 0.0),
                                            f.smooth) for l in f.loops]))
    bm.free()
    keys = sorted({(c[0], c[2]) for _, tri in corners for c in tri})
    index = {k: i for i, k in enumerate(keys)}
    tris = []
    for mat, tri in corners:
        ids = [index[(c[0], c[2])] for c in tri]
        r = ids.index(min(ids))
        tri = tri[r:] + tri[:r]
        tris.append((mat, [index[(c[0], c[2])] for c in tri], [c[1] for c in tri], tri[0][2]))
    tris.sort()
    me.clear_geometry()
    me.from_pydata([k[0] for k in keys], [], [t[1] for t in tris])
    layer = me.uv_layers.new(name="UVMap")
    for poly, (mat, _, uvs, smooth) in zip(me.polygons, tris):
        poly.material_index = mat
        poly.use_smooth = smooth
        for li, u in zip(poly.loop_indices, uvs):
            layer.data[li].uv = u


def export(path):
    bpy.context.scene.render.fps = FPS
    for obj in sorted(bpy.context.scene.objects, key=lambda o: o.name):
        if obj.type == "MESH":
            canonical(obj)
    bpy.ops.export_scene.gltf(
        filepath=path, export_format="GLB", export_texcoords=True, export_normals=True, export_colors=False,
        export_materials="EXPORT", export_image_format="AUTO", export_cameras=False, export_lights=False,
        export_yup=True, export_apply=True, export_animations=True, export_force_sampling=True,
        export_nla_strips=True, export_optimize_animation_size=True, export_skins=False, export_morph=False,
        export_extras=False, export_copyright="Vellmor")
    glb.steady_normals(path)
