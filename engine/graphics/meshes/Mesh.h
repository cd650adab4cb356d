#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color.h"
#include "engine/graphics/rendering/SurfaceGeometry.h"

namespace Engine {

/// The bones that move one vertex, the strongest first. The weights add up to 1.
struct BoneWeight {
    std::array<int, 4> Bones{};
    std::array<float, 4> Weights{};
};

/// How far each vertex moves, and its normal turns, at a weight of 100.
struct BlendShape {
    struct Offset {
        uint32_t Vertex = 0;
        Vector3 Position{};
        Vector3 Normal{};
    };

    std::string Name;
    std::vector<Offset> Offsets;  // only of the vertices that change
};

class Mesh;

/// What fills the lists of a mesh at their first use, once `Mesh::Defer` dropped them. Main thread only.
class MeshSource {
public:
    virtual ~MeshSource() = default;
    /// Fills the lists as they were, as the setters do; a failure throws.
    virtual void Fill(Mesh& mesh) = 0;
};

/// Triangles, in one submesh for each material. A front face runs clockwise. Every list but the vertices may be empty;
/// one of another length than theirs, or an index that names no vertex, throws std::invalid_argument and changes
/// nothing. Shaders see the first two UV channels. Main thread only.
class Mesh : public Asset {
public:
    static constexpr int c_UVChannels = 8;

    static void Describe(TypeBuilder<Mesh>& type);

    /// It lives until it is destroyed.
    static Ref<Mesh> Create(std::string name = {});
    static Ref<Mesh> Create(const Mesh& original);

    void Clear();
    /// Drops the lists, all but the bind poses, until their first use, read or change, at which `source` fills them
    /// again: a model's bodies that nothing shows then hold none of their vertices. The bounds stay as they are.
    void Defer(std::shared_ptr<MeshSource> source);
    bool IsDeferred() const { return m_Source != nullptr; }
    /// Drops the lists again, as `Defer` did, when its source filled them and nothing changed them since: they are
    /// filled the same at their next use. False, and nothing dropped, for a mesh that code wrote or changed.
    bool DeferAgain();
    /// Fills the lists now, when they wait for their source. A source that fails leaves them empty, with an error line.
    void Load() const;

    int VertexCount() const { return static_cast<int>(Contents().Vertices.size()); }
    const std::vector<Vector3>& Vertices() const { return Contents().Vertices; }
    /// Lists that are in use grow or shrink with it. It must keep every vertex that a triangle names.
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& Normals() const { return Contents().Normals; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector4>& Tangents() const { return Contents().Tangents; }
    void SetTangents(std::vector<Vector4> tangents);
    const std::vector<Color>& Colors() const { return Contents().Colors; }
    void SetColors(std::vector<Color> colors);
    const std::vector<Vector2>& UV(int channel = 0) const { return Contents().UVs.at(channel); }
    void SetUV(int channel, std::vector<Vector2> uv);

    int SubMeshCount() const { return static_cast<int>(Contents().SubMeshes.size()); }
    /// Those of all submeshes, one after another. Setting them leaves one submesh.
    std::vector<int> Triangles() const;
    void SetTriangles(std::vector<int> triangles);
    const std::vector<int>& Triangles(int subMesh) const { return Contents().SubMeshes.at(subMesh); }
    /// Adds submeshes up to that one.
    void SetTriangles(std::vector<int> triangles, int subMesh);

    const std::vector<BoneWeight>& BoneWeights() const { return Contents().BoneWeights; }
    void SetBoneWeights(std::vector<BoneWeight> weights);
    /// From the mesh's space into each bone's, in the pose that it was modelled in.
    const std::vector<Matrix4x4>& BindPoses() const { return Contents().BindPoses; }
    void SetBindPoses(std::vector<Matrix4x4> poses);

    int BlendShapeCount() const { return static_cast<int>(Contents().BlendShapes.size()); }
    const std::vector<BlendShape>& BlendShapes() const { return Contents().BlendShapes; }
    /// -1 when there is none of that name.
    int GetBlendShapeIndex(std::string_view name) const;
    void AddBlendShape(std::string name, const std::vector<Vector3>& positionOffsets,
                       const std::vector<Vector3>& normalOffsets = {});
    /// Only the vertices that move, as a model file keeps them.
    void AddBlendShape(std::string name, std::vector<BlendShape::Offset> offsets);

    /// Follows the vertices by itself.
    const Engine::Bounds& Bounds() const { return m_Data.Extent; }
    void RecalculateBounds();
    /// Smooth across shared vertices.
    void RecalculateNormals();
    /// From the normals and the first UV channel.
    void RecalculateTangents();

    /// Grows with every change, for caches.
    uint32_t Version() const { return m_Version; }
    /// For renderers: fills a geometry with the undeformed mesh, and draws one submesh of such a geometry.
    void Fill(SurfaceGeometry& geometry) const;
    void DrawSubMesh(const SurfaceGeometry& geometry, int subMesh, const RenderView& view,
                     const SurfaceLook& look) const;
    /// The undeformed mesh on the graphics card.
    const SurfaceGeometry& Geometry();

protected:
    void TearDown() override { m_Geometry.ReleaseUpload(); }

private:
    struct Data {
        std::vector<Vector3> Vertices;
        std::vector<Vector3> Normals;
        std::vector<Vector4> Tangents;
        std::vector<Color> Colors;
        std::array<std::vector<Vector2>, c_UVChannels> UVs;
        std::vector<std::vector<int>> SubMeshes;
        std::vector<BoneWeight> BoneWeights;
        std::vector<Matrix4x4> BindPoses;
        std::vector<BlendShape> BlendShapes;
        Engine::Bounds Extent;
    };

    const Data& Contents() const {
        Load();
        return m_Data;
    }
    template <class T>
    void Assign(std::vector<T>& list, std::vector<T> values);
    void RequireOnePerVertex(size_t count) const;
    static void RequireTriangles(const std::vector<int>& triangles, size_t vertexCount);

    Data m_Data;
    std::shared_ptr<MeshSource> m_Source;    // while the lists wait for their first use
    std::shared_ptr<MeshSource> m_FilledBy;  // once it filled them, until they change
    uint32_t m_FilledVersion = 0;
    uint32_t m_Version = 1;
    uint32_t m_UploadedVersion = 0;
    SurfaceGeometry m_Geometry;
};

}  // namespace Engine
