/*
 * Lets an object draw a rigid mesh: MeshFilter holds the mesh, and MeshRenderer looks the filter
 * up afresh for its bounds, its part count and each draw, so a swapped mesh counts from the next
 * call. The filter tells a shared mesh from its own by comparing two handles, and offers only its
 * own for release.
 */
#include "engine/graphics/meshes/MeshRenderer.h"

#include <algorithm>

#include "engine/graphics/meshes/Primitives.h"
#include "engine/graphics/rendering/UnusedAssets.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

const Registered<MeshFilter> c_MeshFilterType;
const Registered<MeshRenderer> c_MeshRendererType;

}  // namespace

void MeshFilter::Describe(TypeBuilder<MeshFilter>& type) {
    type.Field("m_Mesh", &MeshFilter::m_Mesh);
    type.Shorthand<PrimitiveType>(
        "primitive", [](MeshFilter& filter, PrimitiveType shape) { filter.m_Mesh = PrimitiveMesh(shape); });
}

Ref<Mesh> MeshFilter::Mesh() {
    // SetSharedMesh changes m_Mesh alone, so a mismatch means that the mesh is still shared. After
    // SetMesh both handles agree, and later calls return the same copy.
    if (!m_Mesh || m_Mesh.Get() != m_Instance.Get()) {
        const Ref<Engine::Mesh> copy = m_Mesh ? Engine::Mesh::Create(*m_Mesh) : Engine::Mesh::Create();
        copy->SetName(copy->Name() + " Instance");
        SetMesh(copy);
    }
    return m_Mesh;
}

void MeshFilter::SetMesh(Engine::Mesh* mesh) {
    // m_Mesh lets go first, so that it no longer holds the old instance when ReleaseIfUnused
    // judges it.
    m_Mesh = mesh;
    ReleaseIfUnused(m_Instance);
    m_Instance = mesh;
}

void MeshFilter::TearDown() {
    SetMesh(nullptr);
    Component::TearDown();
}

Mesh* MeshRenderer::FilteredMesh() const {
    const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh().Get() : nullptr;
}

Bounds MeshRenderer::Bounds() const {
    const Mesh* mesh = FilteredMesh();
    return (mesh ? mesh->Bounds() : Engine::Bounds()).Transformed(GetTransform()->LocalToWorld());
}

int MeshRenderer::PartCount() const {
    const Mesh* mesh = FilteredMesh();
    const int subMeshes = mesh ? mesh->SubMeshCount() : 0;
    // Materials beyond the submeshes add parts: 2 submeshes with 3 materials give 3, but no
    // submesh gives 0, which also covers a missing mesh.
    return subMeshes == 0 ? 0 : std::max(subMeshes, static_cast<int>(SharedMaterials().size()));
}

void MeshRenderer::Draw(const RenderView& view, int part) {
    Mesh& mesh = *FilteredMesh();
    mesh.DrawSubMesh(mesh.Geometry(), part, view, LookOf(part, GetTransform()->LocalToWorld()));
}

}  // namespace Engine
