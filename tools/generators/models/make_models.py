#!/usr/bin/env python3
"""make_models.py FOLDER: writes Models/Buddy.glb, the round singer that the gallery shows.

Buddy is one skinned mesh in three parts (body, eyes, pupils), with a bone for the hips and one for the head, and two
blend shapes: "Squash" flattens and widens the whole body, "Blink" closes the eyes. Its one animation, "Nod", dips
the head and closes the eyes. The body wears a small dotted texture. Everything is worked out here, in glTF's own
space: y up, the face towards +z.
"""

import json
import math
import struct
import sys
import zlib
from pathlib import Path

HEAD_Y = 1.15  # where the head bone sits; the body bends above it
EYE_Y = 1.45
EYE_X = 0.3
EYE_RADIUS = 0.2
PUPIL_RADIUS = 0.09


def body_radius(t):
    """The body's profile from bottom (t = 0) to top (t = 1): a rounded bean, a little wider below."""
    u = abs(2 * t - 1)
    return 0.92 * max(0.0, 1 - u ** 2.4) ** (1 / 2.4) * (1.06 - 0.14 * t)


def head_weight(y):
    """How much the head bone moves a point at that height."""
    low, high = HEAD_Y - 0.35, HEAD_Y + 0.35
    t = min(max((y - low) / (high - low), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def squash(point):
    """Where a point goes at the whole "Squash" shape."""
    x, y, z = point
    return (x * 1.18, y * 0.78, z * 1.18)


class Part:
    def __init__(self, material):
        self.material = material
        self.positions, self.normals, self.uvs = [], [], []
        self.joints, self.weights, self.indices = [], [], []
        self.squash, self.blink = [], []


def add_lathe(part, rings=28, segments=40):
    """The body: a surface turned about the y axis, from bottom to top."""
    height = 2.0
    for ring in range(rings + 1):
        t = ring / rings
        y = height * t
        r = body_radius(t)
        dr = (body_radius(min(t + 1e-3, 1)) - body_radius(max(t - 1e-3, 0))) / (2e-3 * height)
        for segment in range(segments + 1):
            a = 2 * math.pi * segment / segments
            point = (r * math.sin(a), y, r * math.cos(a))
            normal = (math.sin(a), -dr, math.cos(a))
            length = math.sqrt(sum(c * c for c in normal))
            part.positions.append(point)
            part.normals.append(tuple(c / length for c in normal))
            part.uvs.append((3 * segment / segments, 2 * (1 - t)))
            w = head_weight(y)
            part.joints.append((0, 1, 0, 0))
            part.weights.append((1 - w, w, 0, 0))
            part.squash.append(tuple(s - p for s, p in zip(squash(point), point)))
            part.blink.append((0.0, 0.0, 0.0))
    for ring in range(rings):
        for segment in range(segments):
            a = ring * (segments + 1) + segment
            b = a + segments + 1
            # Counter-clockwise seen from outside, as glTF wants.
            part.indices += [a, a + 1, b, a + 1, b + 1, b]


def add_sphere(part, centre, radius, rings=12, segments=18):
    """An eye or a pupil, moved by the head alone; "Blink" presses it flat about its centre."""
    start = len(part.positions)
    for ring in range(rings + 1):
        v = math.pi * ring / rings
        for segment in range(segments + 1):
            a = 2 * math.pi * segment / segments
            normal = (math.sin(v) * math.sin(a), -math.cos(v), math.sin(v) * math.cos(a))
            point = tuple(c + radius * n for c, n in zip(centre, normal))
            part.positions.append(point)
            part.normals.append(normal)
            part.uvs.append((segment / segments, ring / rings))
            part.joints.append((1, 0, 0, 0))
            part.weights.append((1, 0, 0, 0))
            part.squash.append(tuple(s - p for s, p in zip(squash(point), point)))
            part.blink.append((0.0, (centre[1] - point[1]) * 0.9, 0.0))
    for ring in range(rings):
        for segment in range(segments):
            a = start + ring * (segments + 1) + segment
            b = a + segments + 1
            part.indices += [a, a + 1, b, a + 1, b + 1, b]


def eye_centre(side, radius, forward):
    """On the body's surface at eye height, turned a little to each side."""
    angle = side * 0.32
    distance = body_radius(EYE_Y / 2.0) - radius * 0.45 + forward
    return (distance * math.sin(angle), EYE_Y, distance * math.cos(angle))


def dotted_texture(size=64):
    """A lighter dot in each cell; the material's colour tints it."""
    rows = []
    cell = size // 4
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            dx = (x % cell) - cell / 2 + 0.5
            dy = (y % cell) - cell / 2 + 0.5
            dot = min(1.0, max(0.0, (cell * 0.24 - math.hypot(dx, dy)) / 1.5))
            shade = int(222 + 33 * dot)
            row += bytes([shade, shade, shade, 255])
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


class Writer:
    """Gathers the binary chunk and the JSON that describes it."""

    def __init__(self):
        self.binary = bytearray()
        self.gltf = {"asset": {"version": "2.0", "generator": "make_models.py"}, "buffers": [], "bufferViews": [],
                     "accessors": []}

    def view(self, data):
        while len(self.binary) % 4:
            self.binary.append(0)
        self.gltf["bufferViews"].append({"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data)})
        self.binary += data
        return len(self.gltf["bufferViews"]) - 1

    def accessor(self, values, kind, component="f", bounds=False):
        width = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}[kind]
        flat = [c for value in values for c in (value if width > 1 else (value,))]
        code = {"f": 5126, "I": 5125, "H": 5123, "B": 5121}[component]
        accessor = {"bufferView": self.view(struct.pack("<%d%s" % (len(flat), component), *flat)),
                    "componentType": code, "count": len(values), "type": kind}
        if bounds:
            accessor["min"] = [min(v[i] for v in values) for i in range(width)]
            accessor["max"] = [max(v[i] for v in values) for i in range(width)]
        self.gltf["accessors"].append(accessor)
        return len(self.gltf["accessors"]) - 1

    def glb(self):
        while len(self.binary) % 4:
            self.binary.append(0)
        self.gltf["buffers"] = [{"byteLength": len(self.binary)}]
        text = json.dumps(self.gltf, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<II", len(text), 0x4E4F534A) + text
        chunks += struct.pack("<II", len(self.binary), 0x004E4942) + bytes(self.binary)
        return struct.pack("<III", 0x46546C67, 2, 12 + len(chunks)) + chunks


def translation(y):
    return [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -y, 0, 1]


def make_buddy():
    body, eyes, pupils = Part(0), Part(1), Part(2)
    add_lathe(body)
    for side in (-1, 1):
        add_sphere(eyes, eye_centre(side, EYE_RADIUS, 0.0), EYE_RADIUS)
        add_sphere(pupils, eye_centre(side, PUPIL_RADIUS, EYE_RADIUS * 0.78), PUPIL_RADIUS, 8, 12)

    writer = Writer()
    primitives = []
    for part in (body, eyes, pupils):
        attributes = {
            "POSITION": writer.accessor(part.positions, "VEC3", bounds=True),
            "NORMAL": writer.accessor(part.normals, "VEC3"),
            "TEXCOORD_0": writer.accessor(part.uvs, "VEC2"),
            "JOINTS_0": writer.accessor(part.joints, "VEC4", "B"),
            "WEIGHTS_0": writer.accessor(part.weights, "VEC4"),
        }
        targets = [{"POSITION": writer.accessor(shape, "VEC3", bounds=True)} for shape in (part.squash, part.blink)]
        primitives.append({"attributes": attributes, "indices": writer.accessor(part.indices, "SCALAR", "H"),
                           "material": part.material, "targets": targets})

    image = writer.view(dotted_texture())
    gltf = writer.gltf
    gltf["images"] = [{"name": "BuddyDots", "bufferView": image, "mimeType": "image/png"}]
    gltf["samplers"] = [{"wrapS": 10497, "wrapT": 10497}]
    gltf["textures"] = [{"source": 0, "sampler": 0}]
    gltf["materials"] = [
        {"name": "M_Body", "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1], "baseColorTexture": {"index": 0},
                                                    "metallicFactor": 0, "roughnessFactor": 0.45}},
        {"name": "M_Eyes", "pbrMetallicRoughness": {"baseColorFactor": [0.97, 0.97, 1, 1], "metallicFactor": 0,
                                                    "roughnessFactor": 0.15}},
        {"name": "M_Pupils", "pbrMetallicRoughness": {"baseColorFactor": [0.06, 0.05, 0.12, 1], "metallicFactor": 0,
                                                      "roughnessFactor": 0.1}},
    ]
    gltf["meshes"] = [{"name": "Buddy", "primitives": primitives, "weights": [0, 0],
                       "extras": {"targetNames": ["Squash", "Blink"]}}]
    inverse = writer.accessor([translation(0.0), translation(HEAD_Y)], "MAT4")
    gltf["skins"] = [{"name": "Buddy", "joints": [1, 2], "skeleton": 1, "inverseBindMatrices": inverse}]
    gltf["nodes"] = [
        {"name": "Buddy", "children": [1, 3]},
        {"name": "Hips", "children": [2]},
        {"name": "Head", "translation": [0, HEAD_Y, 0]},
        {"name": "Body", "mesh": 0, "skin": 0},
    ]
    # "Nod": the head dips forward and back while the eyes close, in one second.
    times = writer.accessor([0.0, 0.5, 1.0], "SCALAR")
    half = math.radians(20) / 2
    nods = writer.accessor([(0, 0, 0, 1), (math.sin(half), 0, 0, math.cos(half)), (0, 0, 0, 1)], "VEC4")
    blinks = writer.accessor([0, 0, 0, 1, 0, 0], "SCALAR")
    gltf["animations"] = [{
        "name": "Nod",
        "samplers": [{"input": times, "output": nods}, {"input": times, "output": blinks, "interpolation": "STEP"}],
        "channels": [{"sampler": 0, "target": {"node": 2, "path": "rotation"}},
                     {"sampler": 1, "target": {"node": 3, "path": "weights"}}],
    }]
    gltf["scenes"] = [{"name": "Buddy", "nodes": [0]}]
    gltf["scene"] = 0
    return writer.glb()


def main():
    folder = Path(sys.argv[1]) / "Models"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "Buddy.glb").write_bytes(make_buddy())


if __name__ == "__main__":
    main()
