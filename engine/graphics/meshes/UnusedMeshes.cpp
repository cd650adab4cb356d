#include "engine/graphics/meshes/UnusedMeshes.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/content/Assets.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

const UnusedContentPass c_DeferUnusedMeshes(&DeferUnusedMeshes);

/// A template is a tree in no scene: what it holds is not shown.
bool IsInTemplate(const Component& component) {
    const GameObject* object = component.GetGameObject();
    return object != nullptr && object->GetScene() == nullptr;
}

struct Candidate {
    Mesh* mesh = nullptr;
    std::weak_ptr<Lifetime> life;
    long templateHandles = 0;
};

}  // namespace

void DeferUnusedMeshes() {
    std::map<const Mesh*, Candidate> candidates;
    std::vector<Mesh*> meshes;
    {
        // The list holds a handle to everything: it goes before the handles are counted.
        const std::vector<Ref<Object>> all = ObjectStore::All();
        for (const Ref<Object>& object : all) {
            if (auto* mesh = dynamic_cast<Mesh*>(object.Get())) {
                candidates[mesh] = {mesh, mesh->GetLifetime(), 0};
            }
        }
        const auto countTemplateHandle = [&candidates](const Mesh* mesh) {
            if (const auto found = candidates.find(mesh); found != candidates.end()) {
                ++found->second.templateHandles;
            }
        };
        for (const Ref<Object>& object : all) {
            if (const auto* filter = dynamic_cast<MeshFilter*>(object.Get()); filter && IsInTemplate(*filter)) {
                countTemplateHandle(filter->SharedMesh().Get());
            } else if (const auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(object.Get());
                       skinned && IsInTemplate(*skinned)) {
                countTemplateHandle(skinned->SharedMesh().Get());
            }
        }
    }
    for (const auto& [key, candidate] : candidates) {
        const std::shared_ptr<Lifetime> life = candidate.life.lock();
        // One count is the mesh's own and one is this lock; a mesh that only a template holds is shown by nothing.
        if (life && life->alive && life.use_count() - 2 == candidate.templateHandles) {
            candidate.mesh->DeferAgain();
        }
    }
}

}  // namespace Engine
