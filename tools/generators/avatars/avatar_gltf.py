"""Writes bodies and props as binary glTF, through the same writer as the gallery's models."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "models"))

from make_models import Writer  # noqa: E402


class Material:
    """A glTF material that names the avatar shader, so that the import gives it the avatar's own properties."""

    def __init__(self, name, colour=(1, 1, 1, 1), roughness=0.5, metallic=0.0, blend=False, double_sided=False,
                 picture=None):
        self.name = name
        self.picture = picture  # PNG bytes of a picture that comes inside the file, or None
        self.colour = colour
        self.roughness = roughness
        self.metallic = metallic
        self.blend = blend
        self.double_sided = double_sided

    def gltf(self):
        material = {"name": self.name,
                    "pbrMetallicRoughness": {"baseColorFactor": list(self.colour), "metallicFactor": self.metallic,
                                             "roughnessFactor": self.roughness},
                    "extras": {"shader": "Avatar/Lit"}}
        if self.blend:
            material["alphaMode"] = "BLEND"
        if self.double_sided:
            material["doubleSided"] = True
        return material


class MeshNode:
    """A node with a mesh: its parts, the materials of the parts, and the joints when it is skinned."""

    def __init__(self, name, parts, materials, skinned=False, parent=None, translation=None, rotation=None):
        self.name = name
        self.parts = parts
        self.materials = materials
        self.skinned = skinned
        self.parent = parent
        self.translation = translation
        self.rotation = rotation


def _primitive(writer, part, material_index, target_names, skinned):
    attributes = {
        "POSITION": writer.accessor(part.positions, "VEC3", bounds=True),
        "NORMAL": writer.accessor(part.normals, "VEC3"),
        "TEXCOORD_0": writer.accessor(part.uvs, "VEC2"),
    }
    if skinned:
        attributes["JOINTS_0"] = writer.accessor(part.joints, "VEC4", "B")
        attributes["WEIGHTS_0"] = writer.accessor(part.weights, "VEC4")
    primitive = {"attributes": attributes, "indices": writer.accessor(part.indices, "SCALAR", _index_kind(part)),
                 "material": material_index}
    if target_names:
        zero = [(0.0, 0.0, 0.0)] * part.vertex_count()
        primitive["targets"] = [{"POSITION": writer.accessor(part.targets.get(name, zero), "VEC3", bounds=True)}
                                for name in target_names]
    return primitive


def _index_kind(part):
    return "H" if part.vertex_count() < 65536 else "I"


def write_glb(path, root_name, skeleton, mesh_nodes, extra_nodes=(), animations=(), target_names=None):
    """Writes one file: a root node, the skeleton's nodes below it, the mesh nodes, and the animations.

    `extra_nodes` are (name, parent name, translation, rotation) of plain nodes such as a camera's place.
    `animations` are functions (writer, node index of a joint by name) -> glTF animation.
    """
    writer = Writer()
    writer.gltf["asset"]["generator"] = "make_avatars.py"
    materials = []
    nodes = [{"name": root_name, "children": []}]
    index_of = {}

    for node in (skeleton.nodes if skeleton else []):
        index_of[node.name] = len(nodes)
        entry = {"name": node.name}
        translation = node.local_translation()
        if any(abs(c) > 1e-9 for c in translation):
            entry["translation"] = list(translation)
        rotation = node.local_rotation()
        if abs(rotation[3] - 1) > 1e-9:
            entry["rotation"] = list(rotation)
        if abs(node.local_scale() - 1) > 1e-9:
            entry["scale"] = [node.local_scale()] * 3
        nodes.append(entry)
    for node in (skeleton.nodes if skeleton else []):
        parent = index_of[node.parent.name] if node.parent else 0
        nodes[parent].setdefault("children", []).append(index_of[node.name])

    skin_index = None
    if skeleton and any(mesh.skinned for mesh in mesh_nodes):
        joints = skeleton.joints()
        inverse = writer.accessor([joint.inverse_bind() for joint in joints], "MAT4")
        writer.gltf["skins"] = [{"name": root_name, "joints": [index_of[j.name] for j in joints],
                                 "skeleton": index_of[joints[0].name], "inverseBindMatrices": inverse}]
        skin_index = 0

    meshes = []
    for mesh in mesh_nodes:
        names = target_names if target_names is not None else sorted({n for p in mesh.parts for n in p.targets})
        names = [n for n in names if any(n in p.targets for p in mesh.parts)]
        primitives = []
        for part in mesh.parts:
            material = mesh.materials[part.material]
            if material.name not in [m["name"] for m in materials]:
                entry_material = material.gltf()
                if material.picture:
                    writer.gltf.setdefault("images", []).append(
                        {"name": material.name, "bufferView": writer.view(material.picture), "mimeType": "image/png"})
                    writer.gltf.setdefault("textures", []).append({"source": len(writer.gltf["images"]) - 1})
                    entry_material["pbrMetallicRoughness"]["baseColorTexture"] = {
                        "index": len(writer.gltf["textures"]) - 1}
                materials.append(entry_material)
            material_index = [m["name"] for m in materials].index(material.name)
            primitives.append(_primitive(writer, part, material_index, names, mesh.skinned))
        entry = {"name": mesh.name, "primitives": primitives}
        if names:
            entry["weights"] = [0.0] * len(names)
            entry["extras"] = {"targetNames": names}
        meshes.append(entry)
        node = {"name": mesh.name, "mesh": len(meshes) - 1}
        if mesh.skinned and skin_index is not None:
            node["skin"] = skin_index
        if mesh.translation:
            node["translation"] = list(mesh.translation)
        if mesh.rotation:
            node["rotation"] = list(mesh.rotation)
        index_of[mesh.name] = len(nodes)
        nodes.append(node)
        parent = index_of[mesh.parent] if mesh.parent else 0
        nodes[parent].setdefault("children", []).append(len(nodes) - 1)

    for name, parent, translation, rotation in extra_nodes:
        node = {"name": name, "translation": list(translation)}
        if rotation:
            node["rotation"] = list(rotation)
        index_of[name] = len(nodes)
        nodes.append(node)
        nodes[index_of[parent] if parent else 0].setdefault("children", []).append(len(nodes) - 1)

    gltf = writer.gltf
    gltf["materials"] = materials
    gltf["meshes"] = meshes
    gltf["nodes"] = nodes
    if animations:
        gltf["animations"] = [animation(writer, index_of) for animation in animations]
    gltf["scenes"] = [{"name": root_name, "nodes": [0]}]
    gltf["scene"] = 0
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(writer.glb())
