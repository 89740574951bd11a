#!/usr/bin/env python3
"""Writes assets/scenes/showcase/figure.glb: a blocky figure about 6 units tall with a 14-bone skeleton, rigid
skinning (each box follows one bone), a 4x4 palette texture and two looping clips, "Idle" and "Wave".

The file is in glTF's own right-handed space: the figure faces +z and its left hand is at +x. Needs only Python's
standard library: python3 art/make_figure.py
"""
import json
import math
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "scenes", "showcase", "figure.glb")

# The palette: one 4x4 picture, a colour per pixel, read at pixel centres.
PALETTE = {
    "skin": (236, 188, 150), "shirt": (196, 48, 52), "trim": (240, 200, 70), "pants": (40, 52, 92),
    "shoe": (30, 26, 24), "hair": (58, 36, 24), "eye": (20, 20, 28), "belt": (24, 20, 18),
    "glove": (235, 235, 235), "band": (240, 200, 70),
}
NAMES = list(PALETTE)


def palette_png():
    pixels = [PALETTE[NAMES[i]] if i < len(NAMES) else (255, 0, 255) for i in range(16)]
    rows = b"".join(b"\x00" + b"".join(bytes([*pixels[y * 4 + x], 255]) for x in range(4)) for y in range(4))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", 4, 4, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def uv_of(colour):
    i = NAMES.index(colour)
    return ((i % 4 + 0.5) / 4, (i // 4 + 0.5) / 4)


# Bones: name, parent, position in the bind pose (world, no rotation).
BONES = [
    ("Hips", None, (0, 2.9, 0)),
    ("Spine", "Hips", (0, 3.25, 0)),
    ("Chest", "Spine", (0, 4.0, 0)),
    ("Head", "Chest", (0, 4.75, 0)),
    ("UpperArm.L", "Chest", (0.86, 4.55, 0)),
    ("LowerArm.L", "UpperArm.L", (0.86, 3.7, 0)),
    ("Hand.L", "LowerArm.L", (0.86, 2.9, 0)),
    ("UpperArm.R", "Chest", (-0.86, 4.55, 0)),
    ("LowerArm.R", "UpperArm.R", (-0.86, 3.7, 0)),
    ("Hand.R", "LowerArm.R", (-0.86, 2.9, 0)),
    ("UpperLeg.L", "Hips", (0.32, 2.75, 0)),
    ("LowerLeg.L", "UpperLeg.L", (0.32, 1.45, 0)),
    ("UpperLeg.R", "Hips", (-0.32, 2.75, 0)),
    ("LowerLeg.R", "UpperLeg.R", (-0.32, 1.45, 0)),
]
BONE_INDEX = {name: i for i, (name, _, _) in enumerate(BONES)}


def mirrored(boxes):
    """Boxes of the left side (+x) and their mirror images for the right."""
    out = []
    for bone, lo, hi, colour in boxes:
        out.append((bone, lo, hi, colour))
        out.append((bone.replace(".L", ".R"), (-hi[0], lo[1], lo[2]), (-lo[0], hi[1], hi[2]), colour))
    return out


# Boxes: bone, min corner, max corner (world, bind pose), colour.
BOXES = [
    ("Hips", (-0.56, 2.55, -0.34), (0.56, 3.1, 0.34), "pants"),
    ("Hips", (-0.6, 2.95, -0.37), (0.6, 3.15, 0.37), "belt"),
    ("Spine", (-0.55, 3.15, -0.33), (0.55, 4.0, 0.33), "shirt"),
    ("Chest", (-0.72, 3.95, -0.38), (0.72, 4.7, 0.38), "shirt"),
    ("Chest", (-0.2, 4.3, 0.38), (0.2, 4.62, 0.42), "trim"),
    ("Head", (-0.14, 4.68, -0.14), (0.14, 4.9, 0.14), "skin"),
    ("Head", (-0.38, 4.88, -0.36), (0.38, 5.68, 0.38), "skin"),
    ("Head", (-0.41, 5.5, -0.41), (0.41, 5.84, 0.4), "hair"),
    ("Head", (-0.41, 4.95, -0.42), (0.41, 5.6, -0.3), "hair"),
    ("Head", (-0.4, 5.38, -0.4), (0.4, 5.48, 0.41), "band"),
    ("Head", (0.1, 5.18, 0.38), (0.22, 5.32, 0.41), "eye"),
    ("Head", (-0.22, 5.18, 0.38), (-0.1, 5.32, 0.41), "eye"),
] + mirrored([
    ("UpperArm.L", (0.72, 3.7, -0.17), (1.02, 4.7, 0.17), "shirt"),
    ("LowerArm.L", (0.73, 2.95, -0.15), (1.0, 3.72, 0.15), "skin"),
    ("Hand.L", (0.7, 2.55, -0.2), (1.04, 2.97, 0.2), "glove"),
    ("UpperLeg.L", (0.06, 1.45, -0.25), (0.56, 2.78, 0.25), "pants"),
    ("LowerLeg.L", (0.08, 0.22, -0.23), (0.54, 1.47, 0.23), "pants"),
    ("LowerLeg.L", (0.05, 0.0, -0.3), (0.57, 0.24, 0.5), "shoe"),
])


def box_geometry():
    positions, normals, uvs, joints, weights, indices = [], [], [], [], [], []
    faces = [  # normal, four corners as (x, y, z) picks of lo (0) / hi (1), counter-clockwise seen from outside
        ((1, 0, 0), [(1, 0, 0), (1, 1, 0), (1, 1, 1), (1, 0, 1)]),
        ((-1, 0, 0), [(0, 0, 1), (0, 1, 1), (0, 1, 0), (0, 0, 0)]),
        ((0, 1, 0), [(0, 1, 1), (1, 1, 1), (1, 1, 0), (0, 1, 0)]),
        ((0, -1, 0), [(0, 0, 0), (1, 0, 0), (1, 0, 1), (0, 0, 1)]),
        ((0, 0, 1), [(0, 0, 1), (1, 0, 1), (1, 1, 1), (0, 1, 1)]),
        ((0, 0, -1), [(1, 0, 0), (0, 0, 0), (0, 1, 0), (1, 1, 0)]),
    ]
    for bone, lo, hi, colour in BOXES:
        uv = uv_of(colour)
        for normal, corners in faces:
            base = len(positions)
            for pick in corners:
                positions.append(tuple((hi if p else lo)[k] for k, p in enumerate(pick)))
                normals.append(normal)
                uvs.append(uv)
                joints.append((BONE_INDEX[bone], 0, 0, 0))
                weights.append((1.0, 0.0, 0.0, 0.0))
            indices += [base, base + 1, base + 2, base, base + 2, base + 3]
    return positions, normals, uvs, joints, weights, indices


def quat(axis, degrees):
    h = math.radians(degrees) / 2
    s = math.sin(h)
    return (axis[0] * s, axis[1] * s, axis[2] * s, math.cos(h))


def quat_mul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz)


X, Y, Z = (1, 0, 0), (0, 1, 0), (0, 0, 1)


def idle_pose(t):
    """t in 0..1 of a 2-second loop: breathing, a slight sway, arms hanging loose."""
    w = math.sin(2 * math.pi * t)
    c = math.cos(2 * math.pi * t)
    return {
        "Hips": {"translation": (0, 2.9 + 0.04 * c, 0), "rotation": quat(Y, 4 * w)},
        "Chest": {"rotation": quat(X, 2.5 * c)},
        "Head": {"rotation": quat(Y, -5 * w)},
        "UpperArm.L": {"rotation": quat(Z, 12 + 3 * c)},
        "UpperArm.R": {"rotation": quat(Z, -12 - 3 * c)},
        "LowerArm.L": {"rotation": quat(X, -15 - 4 * c)},
        "LowerArm.R": {"rotation": quat(X, -15 - 4 * c)},
    }


def wave_pose(t):
    """t in 0..1 of a 1.2-second loop: the right arm high, the forearm swinging, a little bounce."""
    w = math.sin(2 * math.pi * t)
    c = math.cos(4 * math.pi * t)
    return {
        "Hips": {"translation": (0, 2.9 + 0.05 * c, 0), "rotation": quat(Y, -6)},
        "Chest": {"rotation": quat(Z, 4)},
        "Head": {"rotation": quat_mul(quat(Z, 6), quat(Y, 8))},
        "UpperArm.R": {"rotation": quat(Z, -150)},
        "LowerArm.R": {"rotation": quat(Z, 30 * w)},
        "Hand.R": {"rotation": quat(Z, 15 * w)},
        "UpperArm.L": {"rotation": quat(Z, 10)},
        "LowerArm.L": {"rotation": quat(X, -20)},
    }


class Builder:
    def __init__(self):
        self.data = bytearray()
        self.views = []
        self.accessors = []

    def view(self, blob, target=None):
        while len(self.data) % 4:
            self.data.append(0)
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(blob)}
        if target:
            view["target"] = target
        self.views.append(view)
        self.data += blob
        return len(self.views) - 1

    def floats(self, values, kind, minmax=False, target=None):
        rows = [v if isinstance(v, (list, tuple)) else (v,) for v in values]
        flat = [x for row in rows for x in row]
        accessor = {"bufferView": self.view(struct.pack("<%df" % len(flat), *flat), target), "componentType": 5126,
                    "count": len(rows), "type": kind}
        if minmax:
            accessor["min"] = [min(r[i] for r in rows) for i in range(len(rows[0]))]
            accessor["max"] = [max(r[i] for r in rows) for i in range(len(rows[0]))]
        self.accessors.append(accessor)
        return len(self.accessors) - 1

    def ints(self, values, kind, component, fmt, target=None):
        rows = [v if isinstance(v, (list, tuple)) else (v,) for v in values]
        flat = [x for row in rows for x in row]
        self.accessors.append({"bufferView": self.view(struct.pack("<%d%s" % (len(flat), fmt), *flat), target),
                               "componentType": component, "count": len(rows), "type": kind})
        return len(self.accessors) - 1


def clip(builder, name, seconds, pose, keys):
    times = [seconds * k / keys for k in range(keys + 1)]
    time_accessor = builder.floats(times, "SCALAR", minmax=True)
    channels, samplers = [], []
    tracks = {}
    for k in range(keys + 1):
        for bone, values in pose(k / keys).items():
            for path, value in values.items():
                tracks.setdefault((bone, path), []).append(value)
    for (bone, path), values in tracks.items():
        output = builder.floats(values, "VEC4" if path == "rotation" else "VEC3")
        samplers.append({"input": time_accessor, "output": output, "interpolation": "LINEAR"})
        channels.append({"sampler": len(samplers) - 1, "target": {"node": BONE_INDEX[bone], "path": path}})
    return {"name": name, "channels": channels, "samplers": samplers}


def main():
    b = Builder()
    positions, normals, uvs, joints, weights, indices = box_geometry()
    attributes = {
        "POSITION": b.floats(positions, "VEC3", minmax=True, target=34962),
        "NORMAL": b.floats(normals, "VEC3", target=34962),
        "TEXCOORD_0": b.floats(uvs, "VEC2", target=34962),
        "JOINTS_0": b.ints(joints, "VEC4", 5121, "B", target=34962),
        "WEIGHTS_0": b.floats(weights, "VEC4", target=34962),
    }
    index_accessor = b.ints(indices, "SCALAR", 5123, "H", target=34963)

    nodes = []
    for name, parent, position in BONES:
        origin = BONES[BONE_INDEX[parent]][2] if parent else (0, 0, 0)
        nodes.append({"name": name, "translation": [position[i] - origin[i] for i in range(3)]})
    for i, (name, parent, _) in enumerate(BONES):
        if parent:
            nodes[BONE_INDEX[parent]].setdefault("children", []).append(i)
    inverse_binds = []
    for _, _, (x, y, z) in BONES:
        inverse_binds.append((1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -x, -y, -z, 1))
    bind_accessor = b.floats(inverse_binds, "MAT4")
    body = len(nodes)
    nodes.append({"name": "Body", "mesh": 0, "skin": 0})
    nodes.append({"name": "Figure", "children": [BONE_INDEX["Hips"], body]})

    image_view = b.view(palette_png())
    animations = [clip(b, "Idle", 2.0, idle_pose, 40), clip(b, "Wave", 1.2, wave_pose, 24)]

    document = {
        "asset": {"version": "2.0", "generator": "art/make_figure.py"},
        "scene": 0,
        "scenes": [{"nodes": [len(nodes) - 1]}],
        "nodes": nodes,
        "meshes": [{"name": "Body", "primitives": [{"attributes": attributes, "indices": index_accessor,
                                                     "material": 0}]}],
        "materials": [{"name": "Palette", "pbrMetallicRoughness": {
            "baseColorTexture": {"index": 0}, "metallicFactor": 0.0, "roughnessFactor": 0.8}}],
        "textures": [{"source": 0, "sampler": 0}],
        "samplers": [{"magFilter": 9728, "minFilter": 9728, "wrapS": 33071, "wrapT": 33071}],
        "images": [{"bufferView": image_view, "mimeType": "image/png"}],
        "skins": [{"name": "Skeleton", "joints": list(range(len(BONES))), "skeleton": BONE_INDEX["Hips"],
                   "inverseBindMatrices": bind_accessor}],
        "animations": animations,
        "accessors": b.accessors,
        "bufferViews": b.views,
        "buffers": [{"byteLength": len(b.data)}],
    }
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    binary = bytes(b.data) + b"\x00" * (-len(b.data) % 4)
    glb = struct.pack("<III", 0x46546C67, 2, 12 + 8 + len(text) + 8 + len(binary))
    glb += struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(binary), 0x004E4942) + binary
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "wb") as f:
        f.write(glb)
    print("wrote %s (%d bytes, %d triangles, %d bones)" % (os.path.relpath(OUT, ROOT), len(glb), len(indices) // 3,
                                                           len(BONES)))


if __name__ == "__main__":
    main()
