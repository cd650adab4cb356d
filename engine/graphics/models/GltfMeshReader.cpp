/*
 * Merges the primitives of a glTF mesh into one set of vertex lists and hands these to a Mesh.
 * Read runs AddPrimitive on the primitives in file order; each run appends its vertices to a
 * shared MeshData and gives the number of vertices before it, start, to the steps for weights,
 * triangles and shapes, which shift their vertex numbers by it. Positions, normals, tangents and
 * shape offsets are mirrored along z on the way, and triangles are reversed to match. Lists whose
 * lengths do not fit together end in a ModelError.
 */
#include "engine/graphics/models/GltfMeshReader.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <limits>
#include <numeric>

#include "engine/graphics/models/GltfAccessor.h"
#include "engine/graphics/models/GltfFile.h"
#include "engine/graphics/models/GltfSpace.h"

namespace Engine {

using GltfSpace::Mirrored;

namespace {

// Keeps a list either empty or as long as the vertices so far; start is the count before this
// primitive. If a primitive of 4 vertices has no colours, its list stays empty; when the next
// brings 3, the list is first filled to 4 with the missing value and then grows to 7. A third of 2
// vertices without colours pads it to 9.
template <class T, class Read>
void Append(std::vector<T>& list, size_t start, int count, const std::optional<GltfAccessor>& accessor,
            const T& missing, Read read) {
    if (!accessor && list.empty()) {
        return;
    }
    list.resize(start, missing);
    if (!accessor) {
        list.resize(start + count, missing);
        return;
    }
    const auto values = read(*accessor);
    list.insert(list.end(), values.begin(), values.end());
}

}  // namespace

/// Only the vertices that a shape moves: the file's lists hold every vertex, and a body has hundreds of shapes.
struct GltfMeshReader::ShapeData {
    std::vector<BlendShape::Offset> Offsets;
};

/// The lists that a vertex has are filled for every vertex, so that primitives with and without them can meet.
struct GltfMeshReader::MeshData {
    std::vector<Vector3> Positions;
    std::vector<Vector3> Normals;
    std::vector<Vector4> Tangents;
    std::vector<Color> Colors;
    std::array<std::vector<Vector2>, Mesh::c_UVChannels> UVs;
    std::vector<BoneWeight> Weights;
    // One list for each primitive, in file order, which is also the order in which
    // ModelBuilder::AddRenderer collects the materials.
    std::vector<std::vector<int>> Triangles;
    std::vector<ShapeData> Shapes;
    bool HasNormals = false;
    // Set once any primitive brings tangents; Read has the mesh work them out only while this
    // stays false.
    bool HasTangents = false;
};

void GltfMeshReader::Read(int index, Mesh& mesh) const {
    const tinygltf::Mesh& source = GltfElement(m_Model.meshes, index, "mesh");
    mesh.Clear();
    MeshData data;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        AddPrimitive(primitive, data);
    }
    mesh.SetVertices(std::move(data.Positions));
    mesh.SetNormals(std::move(data.Normals));
    mesh.SetTangents(std::move(data.Tangents));
    mesh.SetColors(std::move(data.Colors));
    for (int channel = 0; channel < Mesh::c_UVChannels; ++channel) {
        mesh.SetUV(channel, std::move(data.UVs[channel]));
    }
    if (!data.HasNormals) {
        mesh.RecalculateNormals();
    }
    for (size_t subMesh = 0; subMesh < data.Triangles.size(); ++subMesh) {
        mesh.SetTriangles(std::move(data.Triangles[subMesh]), static_cast<int>(subMesh));
    }
    mesh.SetBoneWeights(std::move(data.Weights));
    for (size_t shape = 0; shape < data.Shapes.size(); ++shape) {
        mesh.AddBlendShape(GltfFile::ShapeName(m_Model, index, shape), std::move(data.Shapes[shape].Offsets));
    }
    // Tangents follow the directions of the first UV channel, so without one they are not worked
    // out. The mesh is asked because the list in data has been moved away.
    if (!data.HasTangents && !mesh.UV(0).empty()) {
        mesh.RecalculateTangents();
    }
}

// A missing attribute is no error and gives nullopt. One whose length differs from the vertex
// count is refused here, so callers can index the result by vertex.
std::optional<GltfAccessor> GltfMeshReader::Attribute(const tinygltf::Primitive& primitive, const std::string& name,
                                                      int count) const {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) {
        return std::nullopt;
    }
    GltfAccessor accessor(m_Model, found->second);
    if (accessor.Count() != count) {
        throw ModelError(fmt::format("{} has {} values for {} vertices", name, accessor.Count(), count));
    }
    return accessor;
}

void GltfMeshReader::AddPrimitive(const tinygltf::Primitive& primitive, MeshData& data) const {
    // In tinygltf -1 stands for a mode that was not set, and the default of glTF is triangles.
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1) {
        throw ModelError(fmt::format("a primitive of mode {} has no triangles", primitive.mode));
    }
    const auto position = primitive.attributes.find("POSITION");
    if (position == primitive.attributes.end()) {
        throw ModelError("a primitive has no positions");
    }
    const GltfAccessor positions(m_Model, position->second);
    const int count = positions.Count();
    // Must be read before the positions are appended, since afterwards the size already includes
    // this primitive.
    const size_t start = data.Positions.size();
    // Triangles store vertex numbers as int, so the total has to fit in one.
    if (start + count > static_cast<size_t>(std::numeric_limits<int>::max())) {
        throw ModelError("a mesh has too many vertices");
    }
    for (const Vector3& point : positions.Vector3s()) {
        data.Positions.push_back(Mirrored(point));
    }
    const auto normals = Attribute(primitive, "NORMAL", count);
    data.HasNormals |= normals.has_value();
    Append(data.Normals, start, count, normals, Vector3(0.0f), [](const GltfAccessor& accessor) {
        auto values = accessor.Vector3s();
        std::ranges::transform(values, values.begin(), [](Vector3 normal) { return Mirrored(normal); });
        return values;
    });
    const auto tangents = Attribute(primitive, "TANGENT", count);
    data.HasTangents |= tangents.has_value();
    Append(data.Tangents, start, count, tangents, Vector4(1, 0, 0, 1), [](const GltfAccessor& accessor) {
        auto values = accessor.Vector4s();
        // The mirror turns the handedness of the tangent frame too.
        std::ranges::transform(values, values.begin(), [](Vector4 t) { return Vector4(t.x, t.y, -t.z, -t.w); });
        return values;
    });
    Append(data.Colors, start, count, Attribute(primitive, "COLOR_0", count), Color::White(),
           [](const GltfAccessor& accessor) {
               std::vector<Color> colors;
               // Colours may come as RGB or RGBA; without a fourth component the vertex is made
               // opaque.
               const bool hasAlpha = accessor.Width() == 4;
               for (const Vector4& value : accessor.Vector4s()) {
                   colors.emplace_back(value.r, value.g, value.b, hasAlpha ? value.a : 1.0f);
               }
               return colors;
           });
    for (int channel = 0; channel < Mesh::c_UVChannels; ++channel) {
        Append(data.UVs[channel], start, count, Attribute(primitive, fmt::format("TEXCOORD_{}", channel), count),
               Vector2(0.0f), [](const GltfAccessor& accessor) {
                   auto values = accessor.Vector2s();
                   // glTF measures v from the top of the image, so it is flipped: 0.25 becomes
                   // 0.75.
                   std::ranges::transform(values, values.begin(), [](Vector2 uv) { return Vector2(uv.x, 1 - uv.y); });
                   return values;
               });
    }
    AddBoneWeights(primitive, count, start, data);
    AddTriangles(primitive, count, start, data);
    AddShapes(primitive, count, start, data);
}

void GltfMeshReader::AddBoneWeights(const tinygltf::Primitive& primitive, int count, size_t start,
                                    MeshData& data) const {
    const auto joints = Attribute(primitive, "JOINTS_0", count);
    const auto weights = Attribute(primitive, "WEIGHTS_0", count);
    // The lambda below relies on this test: it runs when joints exist and then dereferences
    // weights without asking.
    if (joints.has_value() != weights.has_value()) {
        throw ModelError("a primitive has joints without weights or weights without joints");
    }
    Append(data.Weights, start, count, joints, BoneWeight{}, [&weights, count](const GltfAccessor& accessor) {
        const std::vector<uint32_t> bones = accessor.Integers();
        const std::vector<float> strengths = weights->Floats(4);
        if (accessor.Width() != 4 || weights->Width() != 4) {
            throw ModelError("joints and weights come in fours");
        }
        std::vector<BoneWeight> list(count);
        for (int vertex = 0; vertex < count; ++vertex) {
            std::array<int, 4> order{0, 1, 2, 3};
            const float* strength = &strengths[vertex * 4];
            // Sorts slot numbers rather than strengths, so that bones and weights move together.
            // Strengths 0.1, 0.6, 0, 0.1 give the order 1, 0, 3, 2 and, divided by their sum of
            // 0.8, the weights 0.75, 0.125, 0.125, 0. Equal strengths keep the file's order.
            std::ranges::stable_sort(order, [strength](int a, int b) { return strength[a] > strength[b]; });
            const float sum = strength[0] + strength[1] + strength[2] + strength[3];
            for (int slot = 0; slot < 4; ++slot) {
                const uint32_t bone = bones[vertex * 4 + order[slot]];
                // Cast straight to int, a number such as 0xFFFFFFFF would turn negative and pass
                // the upper bound that BindSkin tests; clamped, it stays a large positive one.
                list[vertex].Bones[slot] = static_cast<int>(std::min<uint32_t>(bone, 0xFFFF));
                // With a sum of zero there is nothing to divide by, so the first slot takes the
                // full weight.
                list[vertex].Weights[slot] = sum > 0 ? strength[order[slot]] / sum : (slot == 0 ? 1.0f : 0.0f);
            }
        }
        return list;
    });
}

void GltfMeshReader::AddTriangles(const tinygltf::Primitive& primitive, int count, size_t start, MeshData& data) const {
    std::vector<uint32_t> indices;
    if (primitive.indices >= 0) {
        indices = GltfAccessor(m_Model, primitive.indices).Integers();
    } else {
        // Without indices the vertices form triangles in their stored order: 0, 1, 2, then 3, 4,
        // 5.
        indices.resize(count);
        std::iota(indices.begin(), indices.end(), 0u);
    }
    if (indices.size() % 3 != 0) {
        throw ModelError(fmt::format("a primitive has {} indices, which make no whole triangles", indices.size()));
    }
    std::vector<int>& triangles = data.Triangles.emplace_back();
    triangles.reserve(indices.size());
    for (size_t corner = 0; corner < indices.size(); corner += 3) {
        // Mirrored triangles keep their front by running the other way.
        for (const uint32_t index : {indices[corner], indices[corner + 2], indices[corner + 1]}) {
            // Tested against this primitive's own count before start is added. With start 4 and
            // count 3, index 2 becomes vertex 6, while index 3 would reach into the next
            // primitive's vertices.
            if (index >= static_cast<uint32_t>(count)) {
                throw ModelError(fmt::format("a triangle names vertex {} of {}", index, count));
            }
            triangles.push_back(static_cast<int>(start + index));
        }
    }
}

void GltfMeshReader::AddShapes(const tinygltf::Primitive& primitive, int count, size_t start, MeshData& data) const {
    const bool isFirst = start == 0;
    // Primitives add to the same entry of Shapes by target number, so a differing count would
    // leave shapes that cover part of the mesh.
    if (!isFirst && primitive.targets.size() != data.Shapes.size()) {
        throw ModelError("the primitives of a mesh have different numbers of blend shapes");
    }
    data.Shapes.resize(primitive.targets.size());
    for (size_t shape = 0; shape < primitive.targets.size(); ++shape) {
        // Wraps the target's attributes in a primitive so that Attribute can look them up and
        // check their length against the same vertex count.
        tinygltf::Primitive target;
        target.attributes = primitive.targets[shape];
        const auto positions = Attribute(target, "POSITION", count);
        const auto normals = Attribute(target, "NORMAL", count);
        const std::vector<Vector3> movements = positions ? positions->Vector3s() : std::vector<Vector3>();
        const std::vector<Vector3> turns = normals ? normals->Vector3s() : std::vector<Vector3>();
        const Vector3 none(0.0f);
        for (int vertex = 0; vertex < count; ++vertex) {
            const BlendShape::Offset offset{static_cast<uint32_t>(start + vertex),
                                            movements.empty() ? none : Mirrored(movements[vertex]),
                                            turns.empty() ? none : Mirrored(turns[vertex])};
            // A vertex is kept if its position or its normal changes. A shape that moves nothing
            // still has its entry in Shapes, so the numbering matches the file's weights.
            if (offset.Position != none || offset.Normal != none) {
                data.Shapes[shape].Offsets.push_back(offset);
            }
        }
    }
}
}  // namespace Engine
