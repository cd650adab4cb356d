/*
 * Fills one UV channel of a mesh from its first as the object wakes, then destroys the component;
 * two serialized fields choose the channel and which mesh is written.
 */
#include "framework/uv/UVCopier.h"

#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/checks/Validity.h"

namespace ZADidaz {
namespace {

const Engine::Registered<UVCopier> c_UVCopierType;

}  // namespace

void UVCopier::Describe(Engine::TypeBuilder<UVCopier>& type) {
    type.Field("m_UVChannel", &UVCopier::m_UVChannel);
    type.Field("m_SharedMesh", &UVCopier::m_SharedMesh);
}

void UVCopier::Awake() {
    const Engine::Ref<Engine::MeshFilter> filter = GetGameObject()->GetComponent<Engine::MeshFilter>();
    if (EngineExtensions::IsValid(filter, "UVCopier.MeshFilter")) {
        const Engine::Ref<Engine::Mesh> mesh = m_SharedMesh ? filter->SharedMesh() : filter->Mesh();
        // The channel is authored data, so an index outside 0 to c_UVChannels - 1 leads to no
        // copy.
        const bool validChannel = m_UVChannel >= 0 && m_UVChannel < Engine::Mesh::c_UVChannels;
        if (mesh && validChannel && mesh->UV(1).empty()) {
            mesh->SetUV(m_UVChannel, mesh->UV(0));
        }
    }
    QBBehaviour::Awake();
    // Stands outside the checks, so the component goes even when nothing was copied.
    Engine::Destroy(this);
}

}  // namespace ZADidaz
