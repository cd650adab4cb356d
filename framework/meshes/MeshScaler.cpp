/*
 * Moves a scale out of a transform and into the corner positions of a four-vertex plane.
 * AdaptTransformScaleToMesh resets the transform and hands the old scale to the ScaleMesh that
 * takes a transform; this one finds the mesh filter and passes its mesh to the ScaleMesh that
 * edits vertices. That last step sets absolute positions instead of multiplying the current ones.
 */
#include "framework/meshes/MeshScaler.h"

#include <fmt/format.h>

#include "engine/core/device/Device.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/checks/Validity.h"
#include "framework/log/QBLog.h"
#include "framework/math/Numbers.h"

namespace ZADidaz {

void MeshScaler::AdaptTransformScaleToMesh(Engine::Transform& trans) {
    const Engine::Vector3 scale = trans.LocalScale();
    const Engine::Vector3 offset = scale - Engine::Vector3(1);
    if (glm::dot(offset, offset) < 1e-10f) {
        return;
    }
    trans.SetLocalScale(Engine::Vector3(1));
    ScaleMesh(trans, scale);
}

void MeshScaler::ScaleMesh(Engine::Transform& trans, Engine::Vector3 scale) {
    if (!Engine::Device::Profile().IsPlaying) {
        QBLog::LBS("Error", "You cannot scale a mesh in edit mode since you need it to be instanciated!");
        return;
    }
    const Engine::Ref<Engine::MeshFilter> filter = trans.GetGameObject()->GetComponent<Engine::MeshFilter>();
    if (!filter) {
        QBLog::LBS("Error", fmt::format("MeshScaler :: ScaleMesh -> {} has no meshfilter attached", trans.Name()));
        return;
    }
    ScaleMesh(filter->Mesh().Get(), scale);
}

void MeshScaler::ScaleMesh(Engine::Mesh* mesh, Engine::Vector3 scale) {
    if (!EngineExtensions::IsValid(mesh, "MeshScale.ScaleMesh.mesh")) {
        return;
    }
    std::vector<Engine::Vector3> vertices = mesh->Vertices();
    // The corners are indexed unchecked below, so a smaller mesh is left alone; vertices past the
    // fourth keep their places.
    if (vertices.size() < 4) {
        return;
    }
    const auto at = [&vertices](EVertex vertex) -> Engine::Vector3& { return vertices[static_cast<size_t>(vertex)]; };
    // Half the growth over a scale of one; adding the default half side then gives scale / 2. A
    // scale.x of 3 gives 1, then 1.5, so the corners land on -1.5 and 1.5. An axis whose scale is
    // about one keeps its current positions.
    float halfX = (scale.x - 1) * 0.5f;
    if (!Matht::MoreOrLessEquals(halfX, 0.0f)) {
        halfX += c_DefaultVertexDecal;
        at(EVertex::BottomLeft).x = -halfX;
        at(EVertex::TopLeft).x = -halfX;
        at(EVertex::BottomRight).x = halfX;
        at(EVertex::TopRight).x = halfX;
    }
    float halfZ = (scale.z - 1) * 0.5f;
    if (!Matht::MoreOrLessEquals(halfZ, 0.0f)) {
        halfZ += c_DefaultVertexDecal;
        at(EVertex::BottomLeft).z = -halfZ;
        at(EVertex::BottomRight).z = -halfZ;
        at(EVertex::TopLeft).z = halfZ;
        at(EVertex::TopRight).z = halfZ;
    }
    mesh->SetVertices(std::move(vertices));
    mesh->RecalculateBounds();
}

}  // namespace ZADidaz
