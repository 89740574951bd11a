"""A fighter's body as one continuous skinned mesh, built in Blender from a graph of joints with radii.

The graph (torso, neck, head, arms with hands and fingers, legs with feet) goes through Blender's skin modifier and
one level of subdivision, so limbs grow out of the torso without seams. A fighter's file then shapes it (clothing
volume, chest, calves), paints flat colour regions by rules, and adds the pieces that are not skin: hair, the face's
eyes and brows, collars and cuffs. Every vertex is weighted to the shared skeleton by its distance to the bones.

Colours are a small palette texture: each face samples the centre of its colour's pixel, so regions stay flat for
the toon shader and the texture costs a few hundred bytes.
"""
import math

import bmesh
import bpy
from mathutils import Matrix, Vector

import rig

PALETTE_SIZE = 8  # an 8x8 picture: 64 colours


# ---- scene ----------------------------------------------------------------------------------------------------------

def clear_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    for block in (bpy.data.meshes, bpy.data.materials, bpy.data.images, bpy.data.armatures, bpy.data.actions):
        for item in list(block):
            block.remove(item)


def link(obj):
    bpy.context.scene.collection.objects.link(obj)
    return obj


def activate(obj):
    for o in bpy.context.view_layer.objects:
        o.select_set(False)
    obj.select_set(True)
    bpy.context.view_layer.objects.active = obj


# ---- the skeleton ---------------------------------------------------------------------------------------------------

def build_armature(measures, name="Armature"):
    arm = bpy.data.armatures.new(name)
    obj = link(bpy.data.objects.new(name, arm))
    activate(obj)
    bpy.ops.object.mode_set(mode="EDIT")
    bones = {}
    for bone_name, parent, head, tail in rig.placements(measures):
        b = arm.edit_bones.new(bone_name)
        b.head, b.tail = Vector(head), Vector(tail)
        # Roll so that every bone's local z points to the fighter's front (-y) or, for bones that point along y
        # (feet), up; poses are written in rest-aligned axes anyway (see pose.py).
        b.align_roll(Vector((0, -1, 0)) if abs((b.tail - b.head).normalized().y) < 0.9 else Vector((0, 0, 1)))
        if parent:
            b.parent = bones[parent]
            b.use_connect = False
        bones[bone_name] = b
    bpy.ops.object.mode_set(mode="OBJECT")
    return obj


def attach_node(armature, name, bone, point):
    """An empty object named `name` carried by `bone`, at `point` (armature space) in the rest pose: the glTF file
    has it as a child node of the bone's, so the game finds it as it finds the bones."""
    node = link(bpy.data.objects.new(name, None))
    node.parent = armature
    node.parent_type = "BONE"
    node.parent_bone = bone
    b = armature.data.bones[bone]
    # A bone's child hangs from the bone's tail, in the bone's axes.
    node.matrix_parent_inverse = (armature.matrix_world @ b.matrix_local @ Matrix.Translation((0, b.length, 0))).inverted()
    node.location = point
    return node


# ---- the skin graph -------------------------------------------------------------------------------------------------

class Graph:
    """Joints with radii (x, y of the skin modifier's frame) and the edges between them."""

    def __init__(self):
        self.points, self.radii, self.edges, self.names = [], [], [], {}

    def add(self, name, position, radius, parent=None):
        r = radius if isinstance(radius, tuple) else (radius, radius)
        self.names[name] = len(self.points)
        self.points.append(tuple(position))
        self.radii.append(r)
        if parent is not None:
            self.edges.append((self.names[parent], self.names[name]))
        return name

    def chain(self, parent, items):
        """items: (name, position, radius), each linked to the one before, the first to `parent`."""
        for name, position, radius in items:
            self.add(name, position, radius, parent)
            parent = name
        return parent


def lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lerp_r(a, b, t):
    a = a if isinstance(a, tuple) else (a, a)
    b = b if isinstance(b, tuple) else (b, b)
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def body_graph(m, r):
    """The joints of the body for measures `m` and radii `r` (dicts of the fighter's file)."""
    j = rig.joints(m)
    g = Graph()
    hy = m["hip_y"]
    g.add("pelvis", (0, 0.02, hy + 0.05), r["pelvis"])
    g.chain("pelvis", [
        ("belly", (0, 0.0, hy + 0.34), lerp_r(r["pelvis"], r["waist"], 0.55)),
        ("waist", (0, 0.0, hy + 0.62), r["waist"]),
        ("ribs", (0, -0.02, m["shoulder_y"] - 0.62), r["ribs"]),
        ("chest", (0, 0.0, m["shoulder_y"] - 0.12), r["chest"]),
        ("neck0", (0, 0.04, m["neck_y"] + 0.02), r["neck"]),
        ("neck1", (0, 0.02, m["head_y"] + 0.02), r["neck"] * 0.95),
        ("jaw", (0, -0.06, m["head_y"] + 0.18), r["jaw"]),
        ("skull", (0, 0.0, m["head_y"] + 0.5), r["skull"]),
        ("crown", (0, 0.02, m["head_top"] - 0.14), r["crown"]),
    ])
    for side, sx in (("L", 1), ("R", -1)):
        def s(p):
            return (p[0] * sx, p[1], p[2])
        sh, el = j["UpperArm"]
        wr = j["LowerArm"][1]
        hand_end = j["Hand"][1]
        g.chain("chest", [
            (f"clav.{side}", s((m["shoulder_x"] * 0.55, 0.04, m["shoulder_y"] - 0.02)), r["clavicle"]),
            (f"shoulder.{side}", s(sh), r["shoulder"]),
            (f"bicep.{side}", s(lerp(sh, el, 0.4)), r["bicep"]),
            (f"arm.{side}", s(lerp(sh, el, 0.72)), lerp_r(r["bicep"], r["elbow"], 0.5)),
            (f"elbow.{side}", s(el), r["elbow"]),
            (f"forearm.{side}", s(lerp(el, wr, 0.3)), r["forearm"]),
            (f"forearm2.{side}", s(lerp(el, wr, 0.66)), lerp_r(r["forearm"], r["wrist"], 0.5)),
            (f"wrist.{side}", s(wr), r["wrist"]),
            (f"palm.{side}", s(lerp(wr, hand_end, 0.6)), r["palm"]),
        ])
        g.chain(f"palm.{side}", [
            (f"index0.{side}", s(j["Index1"][0]), r["finger"]),
            (f"index1.{side}", s(j["Index1"][1]), r["finger"] * 0.95),
            (f"index2.{side}", s(j["Index2"][1]), r["finger"] * 0.8),
        ])
        g.chain(f"palm.{side}", [
            (f"fing0.{side}", s(j["Fingers1"][0]), r["fingers"]),
            (f"fing1.{side}", s(j["Fingers1"][1]), r["fingers"]),
            (f"fing2.{side}", s(j["Fingers2"][1]), (r["fingers"][0] * 0.85, r["fingers"][1] * 0.8)),
        ])
        g.chain(f"wrist.{side}", [
            (f"thumb0.{side}", s(lerp(j["Thumb1"][0], j["Thumb1"][1], 0.3)), r["finger"] * 1.1),
            (f"thumb1.{side}", s(j["Thumb1"][1]), r["finger"]),
            (f"thumb2.{side}", s(j["Thumb2"][1]), r["finger"] * 0.8),
        ])
        hip, knee = j["UpperLeg"]
        ankle = j["LowerLeg"][1]
        ball, toe = j["Toes"]
        g.chain("pelvis", [
            (f"hip.{side}", s((hip[0], 0.0, hip[2] - 0.05)), r["hip"]),
            (f"thigh.{side}", s(lerp(hip, knee, 0.35)), r["thigh"]),
            (f"thigh2.{side}", s(lerp(hip, knee, 0.7)), lerp_r(r["thigh"], r["knee"], 0.5)),
            (f"knee.{side}", s(knee), r["knee"]),
            (f"calf.{side}", s(lerp(knee, ankle, 0.3)), r["calf"]),
            (f"shin.{side}", s(lerp(knee, ankle, 0.72)), r["shin"]),
            (f"ankle.{side}", s(ankle), r["ankle"]),
            (f"ball.{side}", s((ball[0], ball[1], 0.12)), r["ball"]),
            (f"toe.{side}", s((toe[0], toe[1], 0.1)), r["toe"]),
        ])
        g.add(f"heel.{side}", s((ankle[0], ankle[1] + 0.1, 0.12)), r["heel"], f"ankle.{side}")
    return g


# One level of subdivision pulls the skin modifier's boxes in by about this much; radii are given as the body's.
SUBDIVISION_SHRINK = 1.3


def skin_mesh(graph, name="Body", subdivisions=1):
    mesh = bpy.data.meshes.new(name + "Graph")
    mesh.from_pydata(graph.points, graph.edges, [])
    obj = link(bpy.data.objects.new(name, mesh))
    activate(obj)
    skin = obj.modifiers.new("Skin", "SKIN")
    skin.branch_smoothing = 0.3
    skin.use_smooth_shade = True
    layer = mesh.skin_vertices[0].data
    for i, radius in enumerate(graph.radii):
        layer[i].radius = (radius[0] * SUBDIVISION_SHRINK, radius[1] * SUBDIVISION_SHRINK)
        layer[i].use_root = i == 0
    sub = obj.modifiers.new("Subdivide", "SUBSURF")
    sub.levels = subdivisions
    sub.render_levels = subdivisions
    bpy.ops.object.modifier_apply(modifier="Skin")
    bpy.ops.object.modifier_apply(modifier="Subdivide")
    return obj


# ---- shaping --------------------------------------------------------------------------------------------------------

def deform(obj, function):
    """Moves every vertex to function(Vector) -> Vector."""
    for v in obj.data.vertices:
        v.co = function(v.co.copy())


def smooth_step(a, b, x):
    t = min(max((x - a) / (b - a), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def bump(x, centre, width):
    """1 at the centre, 0 beyond `width`, smooth between."""
    d = abs(x - centre) / width
    return 0.0 if d >= 1 else (1 - d * d) ** 2


# ---- extra pieces ---------------------------------------------------------------------------------------------------

def unique_faces(verts):
    """The faces around some vertices, each once, in a fixed order (a set's order would change every run)."""
    seen, out = set(), []
    for v in verts:
        for f in v.link_faces:
            if f not in seen:
                seen.add(f)
                out.append(f)
    return out


class Pieces:
    """Loose geometry added to the body: each piece has a colour and one bone (rigid weight) or none (weighted by
    distance like the body)."""

    def __init__(self):
        self.bm = bmesh.new()
        self.colour_layer = self.bm.faces.layers.int.new("colour")
        self.bone_layer = self.bm.verts.layers.int.new("bone")

    def _finish(self, geom_verts, geom_faces, colour, bone, matrix):
        bmesh.ops.transform(self.bm, matrix=matrix, verts=geom_verts)
        for f in geom_faces:
            f[self.colour_layer] = colour
            f.smooth = True
        for v in geom_verts:
            v[self.bone_layer] = bone

    def sphere(self, centre, size, colour, bone=-1, segments=8, rings=6, rotation=None):
        result = bmesh.ops.create_uvsphere(self.bm, u_segments=segments, v_segments=rings, radius=1.0)
        verts = result["verts"]
        faces = unique_faces(verts)
        m = Matrix.Translation(Vector(centre)) @ (rotation or Matrix()) @ Matrix.Diagonal((*size, 1.0))
        self._finish(verts, faces, colour, bone, m)
        return verts

    def cone(self, base, tip, radius, colour, bone=-1, segments=5, flatten=1.0):
        """A cone from a base centre to a tip; `flatten` squashes the base across the cone's side axis."""
        base, tip = Vector(base), Vector(tip)
        axis = tip - base
        result = bmesh.ops.create_cone(self.bm, cap_ends=True, cap_tris=True, segments=segments, radius1=1.0,
                                       radius2=0.0, depth=1.0)
        verts = result["verts"]
        faces = unique_faces(verts)
        rot = axis.to_track_quat("Z", "Y").to_matrix().to_4x4()
        m = (Matrix.Translation(base + axis * 0.5) @ rot @
             Matrix.Diagonal((radius, radius * flatten, axis.length, 1.0)))
        self._finish(verts, faces, colour, bone, m)
        return verts

    def ring(self, centre, radii, height, colour, bone=-1, segments=12, taper=1.0, rotation=None, gap=0.0):
        """An open tube (a collar, a cuff, a belt): radii (x, y) at the bottom, times `taper` at the top. `gap`
        (0..1 of the circle) leaves it open at the front (-y)."""
        verts, faces = [], []
        # Outside and a slightly smaller inside, so the tube shows from within too with single-sided drawing.
        for wall in (1.0, 0.96):
            for i in range(segments):
                a = -math.pi / 2 + math.pi * gap + (2 * math.pi * (1 - gap)) * i / (segments - (1 if gap else 0))
                for k, t in enumerate((1.0, taper)):
                    verts.append(self.bm.verts.new((math.cos(a) * radii[0] * t * wall,
                                                    math.sin(a) * radii[1] * t * wall, height * (k - 0.5))))
        n = 2 * segments
        for i in range(segments - (1 if gap else 0)):
            a, b = 2 * i, 2 * ((i + 1) % segments)
            faces.append(self.bm.faces.new((verts[a], verts[b], verts[b + 1], verts[a + 1])))
            faces.append(self.bm.faces.new((verts[n + a + 1], verts[n + b + 1], verts[n + b], verts[n + a])))
            # The rims close the wall top and bottom.
            faces.append(self.bm.faces.new((verts[a + 1], verts[b + 1], verts[n + b + 1], verts[n + a + 1])))
            faces.append(self.bm.faces.new((verts[n + a], verts[n + b], verts[b], verts[a])))
        m = Matrix.Translation(Vector(centre)) @ (rotation or Matrix())
        self._finish(verts, faces, colour, bone, m)
        return verts

    def box(self, centre, size, colour, bone=-1, rotation=None):
        result = bmesh.ops.create_cube(self.bm, size=1.0)
        verts = result["verts"]
        faces = unique_faces(verts)
        m = Matrix.Translation(Vector(centre)) @ (rotation or Matrix()) @ Matrix.Diagonal((*size, 1.0))
        self._finish(verts, faces, colour, bone, m)
        return verts


# ---- colours, weights, assembly -------------------------------------------------------------------------------------

def palette_image(name, colours):
    """colours: list of (r, g, b) 0..255, at most 64; the rest of the picture is magenta, to show mistakes."""
    img = bpy.data.images.new(name, PALETTE_SIZE, PALETTE_SIZE, alpha=False)
    pixels = []
    for y in range(PALETTE_SIZE):
        for x in range(PALETTE_SIZE):
            i = (PALETTE_SIZE - 1 - y) * PALETTE_SIZE + x  # Blender's rows start at the bottom
            c = colours[i] if i < len(colours) else (255, 0, 255)
            pixels += [c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, 1.0]
    img.pixels = pixels
    img.pack()
    return img


def palette_uv(index):
    """UV of a colour's pixel centre; glTF's v runs downwards from the first row, Blender's upwards."""
    x, y = index % PALETTE_SIZE, index // PALETTE_SIZE
    return ((x + 0.5) / PALETTE_SIZE, 1.0 - (y + 0.5) / PALETTE_SIZE)


def palette_material(name, image):
    mat = bpy.data.materials.new(name)
    mat.use_nodes = True
    nodes = mat.node_tree.nodes
    bsdf = nodes["Principled BSDF"]
    bsdf.inputs["Metallic"].default_value = 0.0
    bsdf.inputs["Roughness"].default_value = 0.8
    bsdf.inputs["Specular"].default_value = 0.2
    tex = nodes.new("ShaderNodeTexImage")
    tex.image = image
    tex.interpolation = "Closest"
    mat.node_tree.links.new(tex.outputs["Color"], bsdf.inputs["Base Color"])
    return mat


def segment_distance(p, a, b):
    ab = b - a
    t = max(0.0, min(1.0, (p - a).dot(ab) / max(ab.length_squared, 1e-9)))
    return (p - (a + ab * t)).length


def weigh(obj, armature, reach, side_of, pinned=None):
    """Vertex groups for every bone from distances to the bones' segments.

    reach: bone name -> the bone's typical radius (distances are measured in it, so a thick torso bone reaches as
    far as its flesh and a finger no further than its own). side_of(vertex position, bone name) says whether the
    bone may move that vertex at all (no left bone for the right side, no finger for the wrist...). pinned: vertex
    index -> bone name for rigid pieces."""
    bones = [(b.name, b.head_local.copy(), b.tail_local.copy()) for b in armature.data.bones]
    groups = {name: obj.vertex_groups.new(name=name) for name, _, _ in bones}
    pinned = pinned or {}
    for v in obj.data.vertices:
        if v.index in pinned:
            groups[pinned[v.index]].add([v.index], 1.0, "REPLACE")
            continue
        p = v.co
        scores = []
        for name, a, b in bones:
            if name not in reach or not side_of(p, name):
                continue
            d = segment_distance(p, a, b) / reach[name]
            scores.append((d, name))
        if not scores:
            scores = [(segment_distance(p, a, b) / reach.get(name, 1.0), name) for name, a, b in bones]
        scores.sort()
        best = scores[:4]
        d0 = best[0][0]
        weights = [(math.exp(-6.0 * (d - d0) ** 2 - 4.0 * max(d - d0, 0.0)), n) for d, n in best]
        weights = [(w, n) for w, n in weights if w > 0.04]
        total = sum(w for w, _ in weights)
        for w, n in weights:
            groups[n].add([v.index], w / total, "REPLACE")


def assemble(body, pieces, colour_of_face, palette_count):
    """Joins the pieces into the body mesh and gives every face its colour's UV. colour_of_face(centre, normal)
    gives the body faces' colours. Returns (object, {vertex index: bone index of a rigid piece})."""
    me = body.data
    bm = bmesh.new()
    bm.from_mesh(me)
    colour_layer = bm.faces.layers.int.new("colour")
    bone_layer = bm.verts.layers.int.new("bone")
    for f in bm.faces:
        f[colour_layer] = colour_of_face(f.calc_center_median(), f.normal)
    for v in bm.verts:
        v[bone_layer] = -1
    # Append the pieces.
    pieces.bm.verts.ensure_lookup_table()
    vmap = {}
    for v in pieces.bm.verts:
        nv = bm.verts.new(v.co)
        nv[bone_layer] = v[pieces.bone_layer]
        vmap[v] = nv
    for f in pieces.bm.faces:
        nf = bm.faces.new([vmap[v] for v in f.verts])
        nf[colour_layer] = f[pieces.colour_layer]
        nf.smooth = True
    verts, pinned, tris, colours = canonical_triangles(bm, colour_layer, bone_layer)
    bm.free()
    me.clear_geometry()
    me.from_pydata(verts, [], tris)
    uv = me.uv_layers.new(name="UVMap")
    for poly, colour in zip(me.polygons, colours):
        poly.use_smooth = True
        c = palette_uv(min(max(colour, 0), palette_count - 1))
        for li in poly.loop_indices:
            uv.data[li].uv = c
    return body, pinned


def canonical_triangles(bm, colour_layer, bone_layer):
    """The mesh as triangles in an order that depends only on its shape: vertices sorted by position, quads
    split along their shorter diagonal, triangles sorted. (Blender's own order changes from run to run.)"""
    bm.verts.index_update()
    co = [tuple(round(c, 6) for c in v.co) for v in bm.verts]
    bone = [v[bone_layer] for v in bm.verts]
    order = sorted(range(len(co)), key=lambda i: (co[i], bone[i]))
    new_index = {old: new for new, old in enumerate(order)}
    tris = []
    for f in bm.faces:
        idx = [new_index[v.index] for v in f.verts]
        colour = f[colour_layer]
        if len(idx) == 4:
            a, b, c, d = idx
            pa, pb, pc, pd = (Vector(co[order[i]]) for i in idx)
            ac, bd = (pa - pc).length, (pb - pd).length
            if ac < bd - 1e-6 or (abs(ac - bd) <= 1e-6 and min(a, c) < min(b, d)):
                pieces = [(a, b, c), (a, c, d)]
            else:
                pieces = [(a, b, d), (b, c, d)]
        else:
            pieces = [(idx[0], idx[k], idx[k + 1]) for k in range(1, len(idx) - 1)]
        for t in pieces:
            r = t.index(min(t))
            tris.append((t[r:] + t[:r], colour))
    tris.sort()
    verts = [co[i] for i in order]
    pinned = {new: bone[old] for new, old in enumerate(order) if bone[old] >= 0}
    return verts, pinned, [t for t, _ in tris], [c for _, c in tris]


def triangle_count(obj):
    return sum(len(p.vertices) - 2 for p in obj.data.polygons)


def bind(obj, armature):
    # Not parented to the armature: glTF wants a skinned mesh's node at the root of the scene.
    mod = obj.modifiers.new("Armature", "ARMATURE")
    mod.object = armature
