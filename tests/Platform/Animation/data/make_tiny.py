#!/usr/bin/env python3
"""Writes tiny.glb and tiny.gltf: a small skinned model with four bones, two clips and a 2x2 texture.

The file is in glTF's own right-handed space (the character faces +z, its left is +x); the tests check that
the loader mirrors it into the engine's left-handed space. Run from anywhere: the files land beside this script.
"""
import base64
import json
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


def png_2x2():
    rows = [bytes([0, 255, 0, 0, 255, 0, 255, 0, 255]), bytes([0, 0, 0, 255, 128, 255, 255, 255, 64])]
    raw = b"".join(rows)  # filter byte 0, then two RGBA pixels per row

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", 2, 2, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


class Builder:
    def __init__(self):
        self.data = bytearray()
        self.views = []
        self.accessors = []

    def view(self, blob):
        while len(self.data) % 4:
            self.data.append(0)
        self.views.append({"buffer": 0, "byteOffset": len(self.data), "byteLength": len(blob)})
        self.data += blob
        return len(self.views) - 1

    def floats(self, values, kind, width, minmax=False):
        flat = [x for v in values for x in (v if isinstance(v, (list, tuple)) else [v])]
        accessor = {"bufferView": self.view(struct.pack("<%df" % len(flat), *flat)), "componentType": 5126,
                    "count": len(values), "type": kind}
        if minmax:
            accessor["min"] = [min(v[i] for v in values) for i in range(width)]
            accessor["max"] = [max(v[i] for v in values) for i in range(width)]
        self.accessors.append(accessor)
        return len(self.accessors) - 1

    def ints(self, values, kind, component, fmt):
        flat = [x for v in values for x in (v if isinstance(v, (list, tuple)) else [v])]
        self.accessors.append({"bufferView": self.view(struct.pack("<%d%s" % (len(flat), fmt), *flat)),
                               "componentType": component, "count": len(values), "type": kind})
        return len(self.accessors) - 1


def quat_y(degrees):
    h = math.radians(degrees) / 2
    return [0.0, math.sin(h), 0.0, math.cos(h)]


def quat_x(degrees):
    h = math.radians(degrees) / 2
    return [math.sin(h), 0.0, 0.0, math.cos(h)]


def inverse_translation(x, y, z):
    # column-major inverse of a pure translation
    return [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -x, -y, -z, 1]


def build():
    b = Builder()
    # Bones at rest (world): Hips (0,3,0), Spine (0,4,0), LeftLeg (1,3,0), RightLeg (-1,3,0).
    positions = [(0, 3, 0), (0, 5, 0), (1, 3, 1), (1, 0, 0), (-1, 0, 0), (-1, 3, 1)]
    normals = [(0, 0, 1)] * len(positions)
    uvs = [(0, 0), (1, 0), (0, 1), (1, 1), (0, 1), (1, 1)]
    joints = [(0, 0, 0, 0), (1, 0, 0, 0), (0, 2, 0, 0), (2, 0, 0, 0), (3, 0, 0, 0), (0, 3, 0, 0)]
    weights = [(1, 0, 0, 0), (1, 0, 0, 0), (0.5, 0.5, 0, 0), (1, 0, 0, 0), (1, 0, 0, 0), (0.5, 0.5, 0, 0)]
    indices = [0, 2, 1, 0, 3, 2, 0, 5, 4]  # the first triangle faces its normal (+z)
    pos = b.floats(positions, "VEC3", 3, minmax=True)
    # Normals as a sparse accessor without a base view: all zero, then each vertex given its value.
    nor_values = b.view(struct.pack("<%df" % (3 * len(normals)), *[x for n in normals for x in n]))
    nor_indices = b.view(struct.pack("<%dH" % len(normals), *range(len(normals))))
    b.accessors.append({"componentType": 5126, "count": len(normals), "type": "VEC3",
                        "sparse": {"count": len(normals), "indices": {"bufferView": nor_indices, "componentType": 5123},
                                   "values": {"bufferView": nor_values}}})
    nor = len(b.accessors) - 1
    uv = b.floats(uvs, "VEC2", 2)
    jnt = b.ints(joints, "VEC4", 5121, "B")
    wgt = b.floats(weights, "VEC4", 4)
    idx = b.ints(indices, "SCALAR", 5123, "H")
    ibm = b.floats([inverse_translation(0, 3, 0), inverse_translation(0, 4, 0), inverse_translation(1, 3, 0),
                    inverse_translation(-1, 3, 0)], "MAT4", 16)

    # Clip "Walk", 1 s: Hips moves 2 forward (linear), Spine turns 90 degrees about y (linear), LeftLeg steps to
    # 30 degrees about x at 0.5 s (step), RightLeg's translation follows a cubic spline.
    t01 = b.floats([0.0, 1.0], "SCALAR", 1)
    hips = b.floats([(0, 3, 0), (0, 3, 2)], "VEC3", 3)
    spine = b.floats([quat_y(0), quat_y(90)], "VEC4", 4)
    t_step = b.floats([0.0, 0.5, 1.0], "SCALAR", 1)
    leg = b.floats([quat_x(0), quat_x(30), quat_x(60)], "VEC4", 4)
    # in-tangent, value, out-tangent per key; 1 s interval
    cubic = b.floats([(0, 0, 0), (-1, 0, 0), (0, 4, 0), (0, -4, 0), (-1, 2, 0), (0, 0, 0)], "VEC3", 3)
    # Clip "Wave", 0.5 s: Spine rolls about x.
    t_wave = b.floats([0.0, 0.5], "SCALAR", 1)
    wave = b.floats([quat_x(0), quat_x(40)], "VEC4", 4)

    # A rigid triangle carried by the "Prop" node.
    blade = b.floats([(0, 0, 0), (0, 0.5, 0), (0.1, 0, 0)], "VEC3", 3, minmax=True)

    image_view = b.view(png_2x2())
    gltf = {
        "asset": {"version": "2.0", "generator": "make_tiny.py"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [
            {"name": "Tiny", "children": [1, 5]},
            {"name": "Hips", "translation": [0, 3, 0], "children": [2, 3, 4]},
            {"name": "Spine", "translation": [0, 1, 0], "children": [6]},
            {"name": "LeftLeg", "translation": [1, 0, 0]},
            {"name": "RightLeg", "translation": [-1, 0, 0]},
            {"name": "Body", "mesh": 0, "skin": 0},
            # 0.5 along x and turned 90 degrees about y, as a matrix (column-major).
            {"name": "Prop", "mesh": 1, "matrix": [0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0.5, 0, 0, 1]},
        ],
        "skins": [{"joints": [1, 2, 3, 4], "inverseBindMatrices": ibm, "skeleton": 1}],
        "meshes": [{"name": "Body", "primitives": [{
            "attributes": {"POSITION": pos, "NORMAL": nor, "TEXCOORD_0": uv, "JOINTS_0": jnt, "WEIGHTS_0": wgt},
            "indices": idx, "material": 0}]},
                   {"name": "Blade", "primitives": [{"attributes": {"POSITION": blade}}]}],
        "materials": [{"name": "Skin", "pbrMetallicRoughness": {"baseColorFactor": [1, 0.5, 0.25, 1],
                                                                "baseColorTexture": {"index": 0}}}],
        "textures": [{"source": 0, "sampler": 0}],
        "samplers": [{"magFilter": 9728, "minFilter": 9728}],
        "images": [{"name": "checker", "bufferView": image_view, "mimeType": "image/png"}],
        "animations": [
            {"name": "Walk",
             "samplers": [{"input": t01, "output": hips}, {"input": t01, "output": spine},
                          {"input": t_step, "output": leg, "interpolation": "STEP"},
                          {"input": t01, "output": cubic, "interpolation": "CUBICSPLINE"}],
             "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}},
                          {"sampler": 1, "target": {"node": 2, "path": "rotation"}},
                          {"sampler": 2, "target": {"node": 3, "path": "rotation"}},
                          {"sampler": 3, "target": {"node": 4, "path": "translation"}}]},
            {"name": "Wave",
             "samplers": [{"input": t_wave, "output": wave}],
             "channels": [{"sampler": 0, "target": {"node": 2, "path": "rotation"}}]},
        ],
        "bufferViews": b.views,
        "accessors": b.accessors,
    }
    return gltf, bytes(b.data)


def write_glb(gltf, data, path):
    gltf = dict(gltf, buffers=[{"byteLength": len(data)}])
    text = json.dumps(gltf, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    data += b"\0" * (-len(data) % 4)
    body = struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(data), 0x004E4942) + data
    with open(path, "wb") as f:
        f.write(struct.pack("<III", 0x46546C67, 2, 12 + len(body)) + body)


def write_gltf(gltf, data, path):
    uri = "data:application/octet-stream;base64," + base64.b64encode(data).decode()
    gltf = dict(gltf, buffers=[{"byteLength": len(data), "uri": uri}])
    with open(path, "w") as f:
        json.dump(gltf, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    model, blob = build()
    write_glb(model, blob, os.path.join(HERE, "tiny.glb"))
    write_gltf(model, blob, os.path.join(HERE, "tiny.gltf"))
