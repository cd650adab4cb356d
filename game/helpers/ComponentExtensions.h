#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Quorvel {

/// Searches for components above and below scene objects. Main thread only.
class ComponentExtensions {
public:
    /// On the component's object and its ancestors, inactive ones included, whatever `includeInactive` says.
    template <class T>
    static Engine::Ref<T> GetComponentInParent(const Engine::Component& component, bool /*includeInactive*/) {
        return component.GetComponentInParent<T>(true);
    }

    /// Active objects only, unless `includeInactive`: then the first found on the object or any ancestor.
    template <class T>
    static Engine::Ref<T> GetComponentInParent(const Engine::GameObject& object, bool includeInactive) {
        if (!includeInactive) {
            return object.GetComponentInParent<T>(false);
        }
        for (Engine::Transform* at = object.GetTransform(); at != nullptr; at = at->ParentOrNull()) {
            if (Engine::Ref<T> found = at->GetGameObject()->GetComponent<T>()) {
                return found;
            }
        }
        return {};
    }

    /// The components at and below the transform, without the first one on its own object.
    template <class T>
    static std::vector<Engine::Ref<T>> GetComponentsOnlyInChildren(const Engine::Transform& transform,
                                                                   bool includeInactive) {
        std::vector<Engine::Ref<T>> found = transform.GetGameObject()->GetComponentsInChildren<T>(includeInactive);
        const Engine::Ref<T> own = transform.GetGameObject()->GetComponent<T>();
        if (own) {
            std::erase(found, own);
        }
        return found;
    }
};

}  // namespace Quorvel
