/*
 * Duplicates an object so that references inside the copied part lead to the copies, while
 * references to things outside it stay as they are. A game object or component goes through
 * `TreeCloner`, whose first pass fills a map from original to copy that the second pass uses to
 * translate references; anything else is copied singly by `CloneAsset`. `InstantiateObject` fixes
 * the order: build asleep, copy fields, place, choose a scene, and only then wake.
 */
#include "engine/scene/Instantiate.h"

#include <unordered_map>

#include "engine/content/Asset.h"
#include "engine/core/reflection/Members.h"
#include "engine/core/reflection/Serializer.h"
#include "engine/scene/Hierarchy.h"

namespace Engine {
namespace {

/// Copies a tree in two passes, first its shape and then its fields, so that a field can point anywhere in it.
class TreeCloner {
public:
    Ref<GameObject> CloneShape(GameObject& original, Transform* parent) {
        const EditionScope scope(original.GetEdition());
        // Taken first: the parent may lie inside the original.
        const std::vector<Transform*> children = original.GetTransform()->Children();
        const Ref<GameObject> copy =
            Hierarchy::CreateTemplate(original.Name(), parent, &original.GetTransform()->GetType());
        m_Root = m_Root ? m_Root : copy;
        copy->SetActive(original.ActiveSelf());
        copy->SetLayer(original.Layer());
        copy->SetTag(original.Tag());
        m_Copies[&original] = copy;
        for (Component* component : original.Components()) {
            m_Copies[component] = Hierarchy::Attach(*copy, component->GetType(), component->GetEdition());
            m_Components.push_back(component);
        }
        for (Transform* child : children) {
            // If `parent` lies inside the original, the new root is by now among that parent's
            // children. Cloning A under its own child B puts the copy below B, and when the walk
            // reaches B it would clone the copy too, without end.
            if (child->GetGameObject() != m_Root) {
                CloneShape(*child->GetGameObject(), copy->GetTransform());
            }
        }
        return copy;
    }

    void CopyFields() const {
        const Remap remap = [this](Object* object) { return CopyOf(object); };
        for (Component* component : m_Components) {
            const EditionScope scope(component->GetEdition());
            CopyValue(component->GetType(), InstanceOf(*CopyOf(component)), InstanceOf(*component), remap);
        }
    }

    Object* CopyOf(Object* original) const {
        const auto found = m_Copies.find(original);
        // An object that was not cloned stands for itself, so outside references stay shared and
        // null stays null.
        return found != m_Copies.end() ? found->second : original;
    }

private:
    Ref<GameObject> m_Root;
    std::unordered_map<Object*, Object*> m_Copies;
    std::vector<Component*> m_Components;
};

Ref<Object> CloneAsset(Object& original) {
    const EditionScope scope(original.GetEdition());
    const Ref<Object> copy = Create(original.GetType());
    copy->SetName(original.Name() + "(Clone)");
    CopyValue(original.GetType(), InstanceOf(*copy), InstanceOf(original),
              [&](Object* object) { return object == &original ? copy.Get() : object; });
    if (const Ref<DataAsset> data = copy.As<DataAsset>()) {
        // Comes after the field copy, so that enabling already sees the copied values.
        data->Enable();
    }
    return copy;
}

}  // namespace

Ref<Object> InstantiateObject(Object* original, Transform* parent, bool keepWorldPlacement) {
    if (original == nullptr) {
        throw NullReferenceError("The object to instantiate is missing");
    }
    const auto* component = dynamic_cast<Component*>(original);
    GameObject* object = component != nullptr ? component->GetGameObject() : dynamic_cast<GameObject*>(original);
    if (object == nullptr) {
        return CloneAsset(*original);
    }

    TreeCloner cloner;
    const Ref<GameObject> copy = cloner.CloneShape(*object, parent);
    copy->SetName(object->Name() + "(Clone)");
    cloner.CopyFields();
    // Follows `CopyFields`, so no copied field can overwrite the placement. Scale is not set here,
    // so a scaled parent still changes the copy's world size.
    if (keepWorldPlacement) {
        copy->GetTransform()->SetPosition(object->GetTransform()->Position());
        copy->GetTransform()->SetRotation(object->GetTransform()->Rotation());
    }
    if (parent == nullptr) {
        Hierarchy::MoveToScene(*copy, Scenes::Active());
    }
    // The map holds plain pointers, so the lookup comes before `Wake`, whose hooks may destroy
    // objects.
    const Ref<Object> result = cloner.CopyOf(original);
    Hierarchy::Wake(*copy);
    return result;
}

}  // namespace Engine
