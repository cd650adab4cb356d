/*
 * Rebuilds a mesh so that no two triangle corners use the same vertex. Awake runs the work once:
 * the triangle lists of the submeshes are joined into one list of corners, each vertex list is
 * expanded along it, and the triangles are renumbered in the same order. The two Adjust hooks then
 * run on the rebuilt mesh, before its bounds are recalculated and it is handed back to the filter.
 */
#include "framework/meshes/NoSharedVertices.h"

#include "engine/core/log/Log.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace ZADidaz {
namespace {

const Engine::Registered<NoSharedVertices> c_NoSharedVerticesType;

// Every list that follows the vertices is taken corner by corner.
template <class T>
std::vector<T> Unshare(const std::vector<T>& values, const std::vector<int>& corners) {
    // A mesh may lack normals, tangents, colors or a UV channel; an empty list stays empty, since
    // its corners would index nothing.
    if (values.empty()) {
        return {};
    }
    std::vector<T> result;
    result.reserve(corners.size());
    for (const int corner : corners) {
        result.push_back(values[static_cast<size_t>(corner)]);
    }
    return result;
}

}  // namespace

void NoSharedVertices::Describe(Engine::TypeBuilder<NoSharedVertices>& type) {
    type.Field("m_PerFaceNormals", &NoSharedVertices::m_PerFaceNormals);
}

void NoSharedVertices::Awake() {
    QBBehaviour::Awake();
    NoShared();
    SetEnabled(false);
}

void NoSharedVertices::NoShared() {
    const Engine::Ref<Engine::MeshFilter> filter = GetGameObject()->GetComponent<Engine::MeshFilter>();
    if (!filter || !filter->SharedMesh()) {
        Engine::Log::Info("No mesh on the selected object", this);
        return;
    }
    const Engine::Ref<Engine::Mesh> mesh = filter->Mesh();
    // The old triangles are copied because the mesh's own are cleared before the new ones are
    // written. Triangles 0,1,2 and 2,1,3 give the corners 0,1,2,2,1,3, hence six vertices.
    std::vector<std::vector<int>> subMeshes;
    std::vector<int> corners;
    for (int subMesh = 0; subMesh < mesh->SubMeshCount(); ++subMesh) {
        subMeshes.push_back(mesh->Triangles(subMesh));
        corners.insert(corners.end(), subMeshes.back().begin(), subMeshes.back().end());
    }
    std::vector<Engine::Vector3> vertices = Unshare(mesh->Vertices(), corners);
    std::vector<Engine::Vector3> normals = Unshare(mesh->Normals(), corners);
    std::vector<Engine::Vector4> tangents = Unshare(mesh->Tangents(), corners);
    std::vector<Engine::Color> colors = Unshare(mesh->Colors(), corners);
    std::array<std::vector<Engine::Vector2>, Engine::Mesh::c_UVChannels> uvs;
    for (int channel = 0; channel < Engine::Mesh::c_UVChannels; ++channel) {
        uvs[static_cast<size_t>(channel)] = Unshare(mesh->UV(channel), corners);
    }

    // Bone weights and blend shapes name the old vertices, so they cannot follow.
    mesh->SetBoneWeights({});
    // The old indices go before the vertices change, and new ones come only once the longer lists
    // are in place.
    mesh->SetTriangles({});
    // Copied, not moved: the Adjust hooks still need this list.
    mesh->SetVertices(vertices);
    mesh->SetNormals(std::move(normals));
    mesh->SetTangents(std::move(tangents));
    mesh->SetColors(std::move(colors));
    for (int channel = 0; channel < Engine::Mesh::c_UVChannels; ++channel) {
        mesh->SetUV(channel, std::move(uvs[static_cast<size_t>(channel)]));
    }
    // Runs on across submeshes, in the order in which corners was filled, so that corner n uses
    // vertex n. Restarting it for each submesh would point later ones at the first one's vertices.
    int next = 0;
    for (size_t subMesh = 0; subMesh < subMeshes.size(); ++subMesh) {
        std::vector<int> triangles(subMeshes[subMesh].size());
        for (int& index : triangles) {
            index = next++;
        }
        mesh->SetTriangles(std::move(triangles), static_cast<int>(subMesh));
    }

    AdjustNormals(*mesh, vertices);
    AdjustUV(*mesh, vertices);
    mesh->RecalculateBounds();
    filter->SetMesh(mesh);
}

void NoSharedVertices::AdjustNormals(Engine::Mesh& mesh, const std::vector<Engine::Vector3>& /*vertices*/) {
    if (m_PerFaceNormals) {
        // Nothing is shared any more, so the smooth recalculation gives each face its own normal.
        mesh.RecalculateNormals();
        return;
    }
    Engine::Vector3 sum(0);
    for (const Engine::Vector3& normal : mesh.Normals()) {
        sum += normal;
    }
    const float length = glm::length(sum);
    // Normals that cancel out have no direction to share; they all become zero instead of being
    // divided by a length near zero.
    const Engine::Vector3 shared = length > 1e-5f ? sum / length : Engine::Vector3(0);
    mesh.SetNormals(std::vector<Engine::Vector3>(mesh.Normals().size(), shared));
}

void NoSharedVertices::AdjustUV(Engine::Mesh& /*mesh*/, const std::vector<Engine::Vector3>& /*vertices*/) {}

}  // namespace ZADidaz
