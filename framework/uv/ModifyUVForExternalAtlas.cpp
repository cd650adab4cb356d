/*
 * Moves the first UV channel of a mesh into a rectangle of a larger texture. The UVs are read,
 * mapped and written back in place, so a second call on the same mesh maps the already mapped ones
 * again.
 */
#include "framework/uv/ModifyUVForExternalAtlas.h"

#include "engine/core/device/Device.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "framework/log/QBLog.h"

namespace ZADidaz {
namespace {

const Engine::Registered<ModifyUVForExternalAtlas> c_ModifyUVForExternalAtlasType;

bool InDesktopEditor() {
    const Engine::DeviceProfile& device = Engine::Device::Profile();
    return device.IsEditor && (device.Platform == Engine::RuntimePlatform::OSXEditor ||
                               device.Platform == Engine::RuntimePlatform::WindowsEditor);
}

}  // namespace

void ModifyUVForExternalAtlas::ModifyUV(Engine::Vector2 uvPosition, Engine::Vector2 uvSize) {
    Engine::GameObject& object = *GetGameObject();
    Engine::Ref<Engine::Mesh> mesh;
    if (const auto skinned = object.GetComponent<Engine::SkinnedMeshRenderer>()) {
        mesh = skinned->SharedMesh();
    } else if (InDesktopEditor()) {
        if (const auto filter = object.GetComponent<Engine::MeshFilter>()) {
            // While playing, the filter's own copy is changed, so that objects sharing the mesh
            // keep their UVs.
            mesh = Engine::Device::Profile().IsPlaying ? filter->Mesh() : filter->SharedMesh();
        }
    }
    if (!mesh) {
        QBLog::LBSError("Errors", "Mesh not found on " + object.Name());
        return;
    }
    std::vector<Engine::Vector2> uvs = mesh->UV(0);
    for (Engine::Vector2& uv : uvs) {
        // With position 0.25 and size 0.5, a coordinate of 1 becomes 0.75; a further call would
        // make it 0.625.
        uv = uvPosition + uvSize * uv;
    }
    mesh->SetUV(0, std::move(uvs));
}

}  // namespace ZADidaz
