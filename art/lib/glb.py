"""Small edits of exported .glb files.

Blender computes normals on several threads, so their last bits change from run to run; `steady_normals`
recomputes them in one fixed order (area-weighted, welded where vertices share a position, as smooth shading
does), so the same sources always give the same bytes.
"""
import json
import struct

import numpy as np

COMPONENT = {5120: np.int8, 5121: np.uint8, 5122: np.int16, 5123: np.uint16, 5125: np.uint32, 5126: np.float32}
WIDTH = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4}


def read(path):
    data = open(path, "rb").read()
    length = struct.unpack_from("<I", data, 12)[0]
    doc = json.loads(data[20:20 + length])
    binary = bytearray(data[20 + length + 8:])
    return doc, binary


def write(path, doc, binary):
    text = json.dumps(doc, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    binary = bytes(binary) + b"\0" * (-len(binary) % 4)
    total = 12 + 8 + len(text) + 8 + len(binary)
    with open(path, "wb") as f:
        f.write(struct.pack("<III", 0x46546C67, 2, total))
        f.write(struct.pack("<II", len(text), 0x4E4F534A) + text)
        f.write(struct.pack("<II", len(binary), 0x004E4942) + binary)


def view(doc, binary, accessor_index):
    acc = doc["accessors"][accessor_index]
    bv = doc["bufferViews"][acc["bufferView"]]
    dtype = COMPONENT[acc["componentType"]]
    width = WIDTH[acc["type"]]
    offset = bv.get("byteOffset", 0) + acc.get("byteOffset", 0)
    stride = bv.get("byteStride", 0)
    if stride and stride != width * np.dtype(dtype).itemsize:
        raise ValueError("interleaved buffers are not handled")
    count = acc["count"]
    return np.frombuffer(binary, dtype=dtype, count=count * width, offset=offset).reshape(count, width), offset


def steady_normals(path):
    doc, binary = read(path)
    for mesh in doc.get("meshes", []):
        for prim in mesh["primitives"]:
            attrs = prim["attributes"]
            if "NORMAL" not in attrs or "indices" not in prim:
                continue
            pos, _ = view(doc, binary, attrs["POSITION"])
            normals, offset = view(doc, binary, attrs["NORMAL"])
            tris = view(doc, binary, prim["indices"])[0].reshape(-1, 3).astype(np.int64)
            p = pos.astype(np.float64)
            face = np.cross(p[tris[:, 1]] - p[tris[:, 0]], p[tris[:, 2]] - p[tris[:, 0]])
            # Weld by exact position: vertices split at colour seams share one normal.
            _, welded = np.unique(pos.view(np.dtype((np.void, 12))).ravel(), return_inverse=True)
            total = np.zeros((welded.max() + 1, 3))
            for corner in range(3):
                np.add.at(total, welded[tris[:, corner]], face)
            n = total[welded]
            length = np.linalg.norm(n, axis=1, keepdims=True)
            n = np.where(length > 1e-12, n / np.maximum(length, 1e-12), np.array([0.0, 1.0, 0.0]))
            binary[offset:offset + n.size * 4] = n.astype(np.float32).tobytes()
    write(path, doc, binary)
