/*
 * Holds a mesh's vertex lists, checks every list that a setter is given, and hands the result to
 * the renderer. The lists may be absent while a source waits to fill them; methods that need them
 * call `Load()` first, directly or through `Contents()`. Setters check before they store, then
 * move `m_Version` on. That number tells `Geometry()` when its uploaded copy is stale, and
 * `DeferAgain()` whether the lists are still as their source left them. A new method that changes
 * `m_Data` has to follow the same order: load, check, store, move the version.
 */
#include "engine/graphics/meshes/Mesh.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log/Log.h"
#include "engine/core/math/VectorMath.h"

namespace Engine {

namespace {

const Registered<Mesh> c_MeshType;

// An empty list means that the mesh does not use it, so it must stay empty; filling it would
// switch the attribute on with blank values.
template <class T>
void ResizeIfUsed(std::vector<T>& list, size_t count) {
    if (!list.empty()) {
        list.resize(count, T{});
    }
}

// The fallback stands in for an unused list, not for a missing item: the index is not checked, so
// a list in use must reach that far.
template <class T>
T ItemOr(const std::vector<T>& list, size_t index, const T& fallback) {
    return list.empty() ? fallback : list[index];
}

}  // namespace

// Reading goes through `Contents()`, so a mesh that still waits for its source is filled first and
// gives its full lists.
void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.Property(
        "m_Data", [](Mesh& mesh) { return mesh.Contents(); },
        [](Mesh& mesh, const Data& data) {
            // Both sources are dropped, or a waiting one would later fill over this data, and
            // `DeferAgain()` could swap it for what the old source holds.
            mesh.m_Source = nullptr;
            mesh.m_FilledBy = nullptr;
            mesh.m_Data = data;
            ++mesh.m_Version;
        });
}

Ref<Mesh> Mesh::Create(std::string name) {
    Ref<Mesh> mesh = Engine::Create<Mesh>();
    mesh->SetName(std::move(name));
    return mesh;
}

// Reading the contents fills a deferred original. The copy gets the lists but not the source, so
// `DeferAgain()` refuses it until it is given a source of its own.
Ref<Mesh> Mesh::Create(const Mesh& original) {
    Ref<Mesh> mesh = Create(original.Name());
    mesh->m_Data = original.Contents();
    return mesh;
}

// A source that is still waiting is let go without being run. Bind poses and bounds are emptied
// too, unlike in `Defer`.
void Mesh::Clear() {
    m_Source = nullptr;
    m_FilledBy = nullptr;
    m_Data = {};
    ++m_Version;
}

void Mesh::Defer(std::shared_ptr<MeshSource> source) {
    // A mesh that already waits for another source is filled from that one first, so that the bind
    // poses and bounds kept below are the current ones.
    Load();
    // The new value is complete before it is assigned, so moving the poses out of the same object
    // works. Assigning fresh lists also gives their memory back, where clearing them would keep
    // the capacity.
    m_Data = Data{.BindPoses = std::move(m_Data.BindPoses), .Extent = m_Data.Extent};
    m_Source = std::move(source);
    m_FilledBy = nullptr;
    ++m_Version;
}

// Refuses a mesh that is already waiting, one that no source filled, and one changed since. If the
// fill ended at version 5, a later `SetColors` makes it 6 and the lists stay.
bool Mesh::DeferAgain() {
    if (m_Source || !m_FilledBy || m_Version != m_FilledVersion) {
        return false;
    }
    // To its users the mesh has not changed: the version stays, and the lists come back as they are now.
    m_Data = Data{.BindPoses = std::move(m_Data.BindPoses), .Extent = m_Data.Extent};
    m_Source = std::exchange(m_FilledBy, nullptr);
    // The version does not show that this copy is gone; `Geometry()` finds out by asking whether
    // it is uploaded.
    m_Geometry.Clear();
    m_Geometry.ReleaseUpload();
    return true;
}

// Const, so that plain reads can trigger it, although it changes the mesh. After a failure the
// source is gone, so later calls return at once instead of trying again.
void Mesh::Load() const {
    if (!m_Source) {
        return;
    }
    // The lists are filled as they were before they were dropped: to its users the mesh has not changed.
    Mesh& self = const_cast<Mesh&>(*this);
    // The source is taken out before it runs: the setters that it calls come back to `Load()`,
    // which would otherwise start it again without end. The local pointer keeps it alive
    // meanwhile.
    const std::shared_ptr<MeshSource> source = std::exchange(self.m_Source, nullptr);
    // Set aside so that an empty list afterwards shows that the source brought no poses of its
    // own; then these return, even after a failure.
    std::vector<Matrix4x4> poses = std::move(self.m_Data.BindPoses);
    try {
        source->Fill(self);
        // Any later change moves the version on: a mesh changed after it was read keeps its lists.
        self.m_FilledBy = source;
        self.m_FilledVersion = self.m_Version;
    } catch (const std::exception& error) {
        self.m_Data = {};
        Log::Error(fmt::format("The mesh '{}' could not be read again: {}", Name(), error.what()));
    }
    if (self.m_Data.BindPoses.empty()) {
        self.m_Data.BindPoses = std::move(poses);
    }
}

// Zero passes because an empty list means unused: a mesh of 24 vertices takes 0 or 24 items.
void Mesh::RequireOnePerVertex(size_t count) const {
    Load();
    if (count != 0 && count != m_Data.Vertices.size()) {
        throw std::invalid_argument(fmt::format("The mesh '{}' has {} vertices, not {}", Name(), VertexCount(), count));
    }
}

void Mesh::RequireTriangles(const std::vector<int>& triangles, size_t vertexCount) {
    // The cast turns a negative index into a huge number, so one comparison catches both ends.
    const auto isOutside = [vertexCount](int index) { return static_cast<size_t>(index) >= vertexCount; };
    if (triangles.size() % 3 != 0 || std::ranges::any_of(triangles, isOutside)) {
        throw std::invalid_argument(fmt::format("Triangles need three indices each, all below {}", vertexCount));
    }
}

// `list` is a member of `m_Data`. The check comes before the move, so a list of the wrong length
// leaves the mesh as it was.
template <class T>
void Mesh::Assign(std::vector<T>& list, std::vector<T> values) {
    Load();
    RequireOnePerVertex(values.size());
    list = std::move(values);
    ++m_Version;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    Load();
    const size_t count = vertices.size();
    // Only a shrinking mesh can strand an index. The triangles are checked before anything is
    // changed, as this may throw; then blend shapes lose the offsets of vertices that go. From 8
    // vertices to 6, those of vertices 6 and 7 are erased.
    if (count < m_Data.Vertices.size()) {
        RequireTriangles(Triangles(), count);
        for (BlendShape& shape : m_Data.BlendShapes) {
            std::erase_if(shape.Offsets, [count](const BlendShape::Offset& offset) { return offset.Vertex >= count; });
        }
    }
    m_Data.Vertices = std::move(vertices);
    ResizeIfUsed(m_Data.Normals, count);
    ResizeIfUsed(m_Data.Tangents, count);
    ResizeIfUsed(m_Data.Colors, count);
    ResizeIfUsed(m_Data.BoneWeights, count);
    for (std::vector<Vector2>& channel : m_Data.UVs) {
        ResizeIfUsed(channel, count);
    }
    // Has to follow the new vertices, which it reads; it does not move the version itself.
    RecalculateBounds();
    ++m_Version;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    Assign(m_Data.Normals, std::move(normals));
}

void Mesh::SetTangents(std::vector<Vector4> tangents) {
    Assign(m_Data.Tangents, std::move(tangents));
}

void Mesh::SetColors(std::vector<Color> colors) {
    Assign(m_Data.Colors, std::move(colors));
}

// A channel outside 0 to 7 throws std::out_of_range from `at`, before anything is loaded or
// changed.
void Mesh::SetUV(int channel, std::vector<Vector2> uv) {
    Assign(m_Data.UVs.at(channel), std::move(uv));
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
    Assign(m_Data.BoneWeights, std::move(weights));
}

void Mesh::SetBindPoses(std::vector<Matrix4x4> poses) {
    // Filling first matters here: a source that brings its own poses would otherwise replace these
    // at the next use.
    Load();
    m_Data.BindPoses = std::move(poses);
    ++m_Version;
}

std::vector<int> Mesh::Triangles() const {
    Load();
    std::vector<int> all;
    for (const std::vector<int>& subMesh : m_Data.SubMeshes) {
        all.insert(all.end(), subMesh.begin(), subMesh.end());
    }
    return all;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    // The other overload checks and may throw, so the remaining submeshes are cut off after it. It
    // also moves the version for both steps.
    SetTriangles(std::move(triangles), 0);
    m_Data.SubMeshes.resize(1);
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh) {
    Load();
    RequireTriangles(triangles, m_Data.Vertices.size());
    // Never shrinks the list. Setting submesh 3 of a mesh that has one makes four, with 1 and 2
    // empty. A negative number throws at the next line.
    m_Data.SubMeshes.resize(std::max(SubMeshCount(), subMesh + 1));
    m_Data.SubMeshes.at(subMesh) = std::move(triangles);
    ++m_Version;
}

// Where several shapes share a name, the first one is found.
int Mesh::GetBlendShapeIndex(std::string_view name) const {
    Load();
    const auto found = std::ranges::find(m_Data.BlendShapes, name, &BlendShape::Name);
    return found == m_Data.BlendShapes.end() ? -1 : static_cast<int>(found - m_Data.BlendShapes.begin());
}

// Turns full lists into sparse ones. Either list may be empty and then counts as zeros. Position
// offsets (0,0,0), (1,0,0), (0,0,0) without normals leave a single entry, for vertex 1.
void Mesh::AddBlendShape(std::string name, const std::vector<Vector3>& positionOffsets,
                         const std::vector<Vector3>& normalOffsets) {
    RequireOnePerVertex(positionOffsets.size());
    RequireOnePerVertex(normalOffsets.size());
    const Vector3 none(0.0f);
    std::vector<BlendShape::Offset> offsets;
    for (uint32_t vertex = 0; vertex < m_Data.Vertices.size(); ++vertex) {
        const BlendShape::Offset offset{vertex, ItemOr(positionOffsets, vertex, none),
                                        ItemOr(normalOffsets, vertex, none)};
        if (offset.Position != none || offset.Normal != none) {
            offsets.push_back(offset);
        }
    }
    AddBlendShape(std::move(name), std::move(offsets));
}

void Mesh::AddBlendShape(std::string name, std::vector<BlendShape::Offset> offsets) {
    Load();
    // All offsets are checked before the shape is added, so a bad one leaves the mesh unchanged.
    for (const BlendShape::Offset& offset : offsets) {
        if (offset.Vertex >= m_Data.Vertices.size()) {
            throw std::invalid_argument(
                fmt::format("a blend shape moves vertex {} of {}", offset.Vertex, m_Data.Vertices.size()));
        }
    }
    // A body holds hundreds of shapes: the slack of a grown list would be held as long as the mesh.
    offsets.shrink_to_fit();
    m_Data.BlendShapes.push_back(BlendShape{std::move(name), std::move(offsets)});
    ++m_Version;
}

void Mesh::RecalculateBounds() {
    Load();
    // Starting at the first vertex, not at zero, keeps the origin out of the box: x values from 5
    // to 7 give 5 to 7. A mesh without vertices gets an empty box at the origin.
    Vector3 low = ItemOr(m_Data.Vertices, 0, Vector3(0.0f));
    Vector3 high = low;
    for (const Vector3& vertex : m_Data.Vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    m_Data.Extent = Engine::Bounds::MinMax(low, high);
}

void Mesh::RecalculateNormals() {
    Load();
    const std::vector<Vector3>& points = m_Data.Vertices;
    const std::vector<int> triangles = Triangles();
    std::vector<Vector3> normals(points.size(), Vector3(0.0f));
    for (size_t first = 0; first < triangles.size(); first += 3) {
        const int* corner = &triangles[first];
        // Left at its full length, which is twice the triangle's area, so larger faces weigh more
        // in the sum at a shared vertex.
        const Vector3 face = glm::cross(points[corner[1]] - points[corner[0]], points[corner[2]] - points[corner[0]]);
        for (int index = 0; index < 3; ++index) {
            normals[corner[index]] += face;
        }
    }
    for (Vector3& normal : normals) {
        const float length = glm::length(normal);
        // A vertex without any triangle, or whose faces cancel out, keeps a zero normal instead of
        // being divided by zero.
        normal = length > 0.0f ? normal / length : normal;
    }
    SetNormals(std::move(normals));
}

void Mesh::RecalculateTangents() {
    Load();
    const std::vector<Vector3>& points = m_Data.Vertices;
    // Without UVs there is nothing to derive a direction from, and the loop would index an empty
    // list; no triangles means that it is skipped.
    const std::vector<int> triangles = UV().empty() ? std::vector<int>() : Triangles();
    std::vector<Vector3> alongU(points.size(), Vector3(0.0f));
    std::vector<Vector3> alongV = alongU;
    for (size_t first = 0; first < triangles.size(); first += 3) {
        const int* corner = &triangles[first];
        const Vector3 edge1 = points[corner[1]] - points[corner[0]];
        const Vector3 edge2 = points[corner[2]] - points[corner[0]];
        const Vector2 step1 = UV()[corner[1]] - UV()[corner[0]];
        const Vector2 step2 = UV()[corner[2]] - UV()[corner[0]];
        // Twice the signed area of the triangle in UV space. Steps of (1,0) and (0,1) give 1, so
        // `alongU` gains `edge1` and `alongV` gains `edge2`. At zero the UVs span no area, and the
        // triangle is left out to avoid the division.
        const float area = step1.x * step2.y - step2.x * step1.y;
        for (int index = 0; index < 3 && area != 0.0f; ++index) {
            alongU[corner[index]] += (edge1 * step2.y - edge2 * step1.y) / area;
            alongV[corner[index]] += (edge2 * step1.x - edge1 * step2.x) / area;
        }
    }
    std::vector<Vector4> tangents;
    for (size_t vertex = 0; vertex < points.size(); ++vertex) {
        Vector3 normal = ItemOr(m_Data.Normals, vertex, VectorMath::Back);
        Vector3 tangent = alongU[vertex];
        VectorMath::OrthoNormalize(normal, tangent);
        // The fourth component is the side of the bitangent: -1 where the UVs are mirrored, so
        // that the cross product times this sign points towards growing V.
        tangents.emplace_back(tangent, glm::dot(glm::cross(normal, tangent), alongV[vertex]) < 0.0f ? -1.0f : 1.0f);
    }
    SetTangents(std::move(tangents));
}

void Mesh::Fill(SurfaceGeometry& geometry) const {
    Load();
    geometry.Clear();
    for (size_t vertex = 0; vertex < m_Data.Vertices.size(); ++vertex) {
        geometry.Vertices.push_back({m_Data.Vertices[vertex], ItemOr(m_Data.Normals, vertex, VectorMath::Back),
                                     ItemOr(m_Data.UVs[0], vertex, Vector2(0.0f)),
                                     ItemOr(m_Data.UVs[1], vertex, Vector2(0.0f)),
                                     ItemOr(m_Data.Colors, vertex, Color::White())});
    }
    // Submeshes are joined in order into one index list; `DrawSubMesh` relies on this order to
    // find where each begins.
    for (const std::vector<int>& subMesh : m_Data.SubMeshes) {
        geometry.Indices.insert(geometry.Indices.end(), subMesh.begin(), subMesh.end());
    }
}

const SurfaceGeometry& Mesh::Geometry() {
    // Comes before the comparison, because filling the lists can move the version.
    Load();
    if (m_UploadedVersion != m_Version || !m_Geometry.IsUploaded()) {
        Fill(m_Geometry);
        m_Geometry.Upload();
        m_UploadedVersion = m_Version;
    }
    return m_Geometry;
}

void Mesh::DrawSubMesh(const SurfaceGeometry& geometry, int subMesh, const RenderView& view,
                       const SurfaceLook& look) const {
    // Materials beyond the submeshes draw the last one again.
    subMesh = std::min(subMesh, SubMeshCount() - 1);
    // The start is the sum of the earlier lengths: with submeshes of 6, 3 and 9 indices, submesh 2
    // starts at 9. The geometry must hold the indices as `Fill` lays them out, and the mesh needs
    // at least one submesh.
    size_t firstIndex = 0;
    for (int earlier = 0; earlier < subMesh; ++earlier) {
        firstIndex += Triangles(earlier).size();
    }
    geometry.Draw(view, look, firstIndex, Triangles(subMesh).size());
}

}  // namespace Engine
