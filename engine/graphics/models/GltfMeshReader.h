#pragma once

#include <optional>
#include <string>

#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/models/GltfAccessor.h"

namespace tinygltf {
class Model;
struct Mesh;
struct Primitive;
}  // namespace tinygltf

namespace Engine {

/// Fills Meshes from the meshes of a parsed glTF file: one submesh for each primitive, with positions, normals,
/// tangents, colours, up to eight UV channels, bone weights (the strongest first) and blend shapes, all mirrored into
/// this engine's space. Throws ModelError for data that does not fit together.
class GltfMeshReader {
public:
    explicit GltfMeshReader(const tinygltf::Model& model) : m_Model(model) {}

    /// Replaces what the mesh holds.
    void Read(int index, Mesh& mesh) const;

private:
    struct ShapeData;
    struct MeshData;

    std::optional<GltfAccessor> Attribute(const tinygltf::Primitive& primitive, const std::string& name,
                                          int count) const;
    void AddPrimitive(const tinygltf::Primitive& primitive, MeshData& data) const;
    void AddBoneWeights(const tinygltf::Primitive& primitive, int count, size_t start, MeshData& data) const;
    void AddTriangles(const tinygltf::Primitive& primitive, int count, size_t start, MeshData& data) const;
    void AddShapes(const tinygltf::Primitive& primitive, int count, size_t start, MeshData& data) const;

    const tinygltf::Model& m_Model;
};

}  // namespace Engine
