"""Puts a fighter together: skeleton, skinned body, face, and the fighter's own hair, clothing and colours.

A fighter's file provides MEASURES, RADII, COLOURS and three functions:
    shape(p, m) -> p          moves a body vertex (clothing volume, muscles), in the rest pose
    colour(p, n, m) -> name   the colour of a body face from its centre and normal
    pieces(add, m, c)         adds hair and clothing to `add` (a body.Pieces), colour indices from c[name]
"""
import math

from mathutils import Vector

import body
import rig

# How far each bone's flesh reaches, as a multiple of the fighter's radii (see body.weigh).
REACH = {
    "Hips": "pelvis", "Spine": "waist", "Chest": "chest", "Neck": "neck", "Head": "skull",
    "Shoulder": "clavicle", "UpperArm": "bicep", "LowerArm": "forearm", "Hand": "palm",
    "Thumb1": "finger", "Thumb2": "finger", "Index1": "finger", "Index2": "finger",
    "Fingers1": "fingers", "Fingers2": "fingers",
    "UpperLeg": "thigh", "LowerLeg": "calf", "Foot": "ankle", "Toes": "toe",
}


def radius_of(r):
    return max(r) if isinstance(r, tuple) else r


def build(fighter, colours):
    m, r = fighter.MEASURES, fighter.RADII
    names = list(colours)
    index = {name: i for i, name in enumerate(names)}
    armature = body.build_armature(m)
    graph = body.body_graph(m, r)
    mesh = body.skin_mesh(graph, "Body")
    head = head_shape(m, getattr(fighter, "HEAD", {}))
    body.deform(mesh, lambda p: fighter.shape(flat_soles(head.place(p)), m))

    pieces = body.Pieces()
    bone_index = {b.name: i for i, b in enumerate(armature.data.bones)}
    face(pieces, head, index, bone_index["Head"], getattr(fighter, "FACE", {}))
    fighter.pieces(pieces, m, index, bone_index)

    mesh, pinned = body.assemble(mesh, pieces, lambda p, n: index[fighter.colour(p, n, m)], len(names))
    image = body.palette_image(fighter.NAME + "_palette", [colours[n] for n in names])
    mesh.data.materials.append(body.palette_material(fighter.NAME, image))

    reach = {}
    for b in armature.data.bones:
        base = b.name.split(".")[0]
        reach[b.name] = radius_of(r[REACH[base]]) * (1.6 if base in ("Hips", "Spine", "Chest") else 1.25)
    bones = [b.name for b in armature.data.bones]
    body.weigh(mesh, armature, reach, allowed(m), {i: bones[b] for i, b in pinned.items()})
    body.bind(mesh, armature)
    for name, bone, point in getattr(fighter, "nodes", lambda m: [])(m):
        body.attach_node(armature, name, bone, point)
    return armature, mesh


def flat_soles(p):
    """Nothing below the ground: the soles are flat at z = 0."""
    if p.z < 0.0:
        p.z = 0.0
    return p


def allowed(m):
    """Which bones may move a vertex: its own side's limbs only, hands and fingers only past the wrist, legs only
    below the crotch, the head only above the jaw line."""
    wrist_reach = m["upper_arm"] + m["lower_arm"] * 0.92

    def test(p, name):
        base, _, side = name.partition(".")
        if side == "L" and p.x < -0.02 or side == "R" and p.x > 0.02:
            return False
        along = distance_along_arm(p, m)
        if base in ("Hand", "Thumb1", "Thumb2", "Index1", "Index2", "Fingers1", "Fingers2"):
            return along > wrist_reach
        if base in ("UpperArm", "LowerArm", "Shoulder"):
            return along > -0.2 and along < wrist_reach + 0.15 and p.z > m["hip_y"] + 0.4
        if base in ("UpperLeg", "LowerLeg", "Foot", "Toes"):
            return p.z < m["hip_y"] + 0.25 and abs(p.x) > 0.02
        if base == "Head":
            return p.z > m["head_y"] - 0.05
        if base == "Neck":
            return p.z > m["shoulder_y"] - 0.3
        if base in ("Hips", "Spine", "Chest"):
            return along < 0.4 or distance_from_arm(p, m) > 0.45
        return True

    return test


def distance_from_arm(p, m):
    """How far a point lies from its side's arm line."""
    drop = math.radians(m["arm_drop"])
    direction = Vector((math.cos(drop), 0.0, -math.sin(drop)))
    shoulder = Vector((m["shoulder_x"], 0.0, m["shoulder_y"]))
    q = Vector((abs(p.x), p.y, p.z)) - shoulder
    return (q - direction * q.dot(direction)).length


def distance_along_arm(p, m):
    """How far a point lies along its side's arm, from the shoulder joint (negative: inside the shoulder)."""
    drop = math.radians(m["arm_drop"])
    direction = Vector((math.cos(drop), 0.0, -math.sin(drop)))
    shoulder = Vector((m["shoulder_x"], 0.0, m["shoulder_y"]))
    q = Vector((abs(p.x), 0.0, p.z))
    return (q - shoulder).dot(direction)


class head_shape:
    """The skull as a smooth egg: wide at the cranium, narrowing to the jaw and chin, flattened at the face.
    Body vertices above the neck are moved onto it (blended into the neck), and the face's features are placed
    on the same surface."""

    def __init__(self, m, style):
        self.centre = Vector((0.0, style.get("back", 0.03), m["head_y"] + style.get("centre", 0.4)))
        self.radii = Vector(style.get("radii", (0.34, 0.39, 0.44)))
        self.jaw = style.get("jaw", 0.34)  # how much narrower the jaw is than the cranium
        self.chin = style.get("chin", 0.06)  # how far the chin comes forward
        self.neck_top = m["head_y"] - 0.05
        self.blend = style.get("blend", 0.22)

    def radius(self, d):
        """Distance from the centre to the surface along the unit direction d."""
        x, y, z = d.x / self.radii.x, d.y / self.radii.y, d.z / self.radii.z
        k = 1.0 / math.sqrt(x * x + y * y + z * z)
        if d.z < 0:  # the jaw narrows and the chin comes forward
            low = min(-d.z / 0.8, 1.0)
            side = 1.0 - self.jaw * low * (abs(d.x) / (abs(d.x) + abs(d.y) + 1e-6))
            k *= side
        if d.y < 0:  # a flatter face
            k *= 1.0 - 0.08 * (-d.y) ** 3
        return k

    def surface(self, direction):
        d = Vector(direction).normalized()
        point = self.centre + d * self.radius(d)
        if d.y < 0 and d.z < 0:
            point.y -= self.chin * (-d.z) * (-d.y)
        return point

    def place(self, p):
        t = body.smooth_step(self.neck_top, self.neck_top + self.blend, p.z)
        if t <= 0.0:
            return p
        d = p - self.centre
        if d.length < 1e-6:
            return p
        target = self.surface(d)
        return p.lerp(target, t)


def face(add, head, c, bone, style):
    """Eyes, brows, nose, mouth and ears on the head's surface; `style` may change sizes and tilts."""
    from mathutils import Matrix

    def on(x, z, out=0.0):
        """A point of the face seen from the front at (x, z) of the head's centre, `out` in front of the skin."""
        p = head.surface(Vector((x, -math.sqrt(max(1 - x * x - z * z, 0.05)), z)))
        return p + Vector((0, -out, 0))

    eye_z = style.get("eye_z", -0.05)
    eye_x = style.get("eye_x", 0.33)
    eye_size = style.get("eye_size", 0.075)
    for sx in (1, -1):
        e = on(sx * eye_x, eye_z, -0.005)
        add.sphere(e, (eye_size * 1.1, 0.035, eye_size * 0.78), c["eye_white"], bone, 10, 6)
        add.sphere(e + Vector((sx * 0.006, -0.028, -0.004)), (eye_size * 0.5, 0.02, eye_size * 0.6),
                   c["eye"], bone, 6, 4)
        tilt = style.get("brow_tilt", 12.0) * sx
        b = on(sx * eye_x * 1.02, eye_z + style.get("brow_gap", 0.26), 0.0)
        rot = Matrix.Rotation(math.radians(tilt), 4, "Y") @ Matrix.Rotation(math.radians(sx * -18), 4, "Z")
        add.box(b, (eye_size * 2.5, 0.06, style.get("brow_thickness", 0.045)), c["brow"], bone, rot)
        ear = head.surface(Vector((sx, 0.1, -0.12)))
        add.sphere(ear + Vector((sx * -0.02, 0.02, 0)), (0.05, 0.1, 0.13), c["skin"], bone, 6, 4)
    tip = on(0.0, -0.3, 0.11)
    root = on(0.0, -0.06, -0.04)
    add.cone(root + Vector((0, 0.0, -0.02)), tip, 0.065, c["skin"], bone, 4, flatten=0.9)
    mouth = on(0.0, -0.58, -0.005)
    add.box(mouth, (style.get("mouth_width", 0.15), 0.05, 0.026), c["mouth"], bone)
