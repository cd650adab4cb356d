/*
 * Prepares one accessory prop for use and later destroys the materials made for it. `Awake` comes
 * first and, for a beard, swaps the skinned renderer for a rigid one; `Init` relies on that, since
 * it reads the beard flag and the renderer list that `Awake` may have replaced. `Init` then wraps
 * each renderer in an entry that owns its material instances, while the flat material list and the
 * lens material refer to the same instances. `Clear` ends them, at the start of each `Init` and on
 * destruction.
 */
#include "avatar/props/AccessoryProp.h"

#include <algorithm>

#include "engine/core/log/Log.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"

namespace Quorvel {
namespace {

const Engine::Registered<AccessoryProp> c_AccessoryPropType;

// Where a beard sits on the head bone of the shipped skeleton.
const Engine::Vector3 c_BeardPosition{0.2066069f, 0.00543672f, 0.0f};
const Engine::Vector3 c_BeardRotation{-93.106f, 90.0f, 0.0f};

}  // namespace

void AccessoryProp::Describe(Engine::TypeBuilder<AccessoryProp>& type) {
    type.Field("Renderers", &AccessoryProp::m_Renderers);
    type.Field("BlendshapesSynchronizers", &AccessoryProp::m_BlendshapesSynchronizers);
}

void AccessoryProp::Awake() {
    if (Name().starts_with("BD_")) {
        Engine::Log::Info("AccessoryProp.BD_");
        MakeBeardRigid();
    }
}

void AccessoryProp::OnDestroy() {
    Clear();
}

void AccessoryProp::MakeBeardRigid() {
    Engine::GameObject& object = *GetGameObject();
    const Engine::Ref<Engine::SkinnedMeshRenderer> skinned = object.GetComponent<Engine::SkinnedMeshRenderer>();
    // Without a skinned renderer the flag stays false, so `Init` leaves the prop under its locator
    // like any other.
    if (!skinned) {
        return;
    }
    // Both are read before the renderer goes, as its replacement needs them. Asking for material
    // instances here would make ones that no entry owns.
    const Engine::Ref<Engine::Material> material = skinned->SharedMaterial();
    const Engine::Ref<Engine::Mesh> mesh = skinned->SharedMesh();
    // Immediate, so that the collection of renderers below no longer finds it.
    Engine::DestroyImmediate(skinned.Get());
    // A rigid mesh has no blend shapes for the synchroniser beside it to write.
    for (const Engine::Ref<Engine::Behaviour>& synchronizer : m_BlendshapesSynchronizers) {
        if (synchronizer && synchronizer->GetGameObject() == &object) {
            Engine::DestroyImmediate(synchronizer.Get());
        }
    }
    std::erase_if(m_BlendshapesSynchronizers, [](const Engine::Ref<Engine::Behaviour>& each) { return !each; });
    object.AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh.Get());
    object.AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material.Get());
    m_Renderers = object.GetComponentsInChildren<Engine::Renderer>(true);
    m_Beard = true;
}

void AccessoryProp::Init() {
    Clear();
    if (m_Beard) {
        AttachBeard();
    }
    for (const Engine::Ref<Engine::Renderer>& renderer : m_Renderers) {
        m_RendererEntries.emplace_back(renderer);
    }
    for (const RendererEntry& entry : m_RendererEntries) {
        for (const Engine::Ref<Engine::Material>& material : entry.Materials()) {
            m_Materials.push_back(material);
            if (material->Name().find("Lenses") != std::string::npos) {
                m_LensesMaterial = material;
            }
        }
    }
}

void AccessoryProp::Clear() {
    // Emptying the vector alone would leave the material instances alive, as an entry destroys
    // them only in its own `Clear`.
    for (RendererEntry& entry : m_RendererEntries) {
        entry.Clear();
    }
    m_RendererEntries.clear();
    m_Materials.clear();
    m_LensesMaterial = nullptr;
}

void AccessoryProp::AttachBeard() {
    // Kept after the first success: by the next `Init` the parent is `Head_M` itself, so the
    // search would start elsewhere in the skeleton. After a failure the next `Init` searches
    // again.
    if (!m_HeadM) {
        const Engine::Ref<Engine::Transform> locator = GetTransform()->Parent();
        const Engine::Ref<Engine::Transform> grandparent = locator ? locator->Parent() : nullptr;
        if (grandparent) {
            m_HeadM = FindChild(grandparent.Get(), "Head_M");
        }
        if (!m_HeadM) {
            Engine::Log::Error("QBLog - Unable to find 'Head_M' transform",
                               grandparent ? grandparent->GetGameObject() : nullptr);
        }
    }
    if (m_HeadM) {
        Engine::Transform& transform = *GetTransform();
        transform.SetParent(m_HeadM.Get(), false);
        transform.SetLocalPosition(c_BeardPosition);
        transform.SetLocalEulerAngles(c_BeardRotation);
    }
}

Engine::Ref<Engine::Transform> AccessoryProp::FindChild(Engine::Transform* parent, std::string_view name) {
    if (parent == nullptr) {
        return nullptr;
    }
    // With children A and `Head_M`, where A has a `Head_M` of its own, the one below A is
    // returned, as a child's subtree is searched before the next child.
    for (Engine::Transform* child : std::vector<Engine::Transform*>(parent->Children())) {
        if (child->GetGameObject()->Name() == name) {
            return child;
        }
        if (const Engine::Ref<Engine::Transform> found = FindChild(child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace Quorvel
