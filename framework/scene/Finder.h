#pragma once

#include <concepts>
#include <optional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Transform.h"
#include "framework/object/ReferenceKey.h"

namespace ZADidaz {

/// Finds scene objects by name, and keeps a table of named roots that outlives the scenes.
///
/// A "C" in a name means that the object's name need only contain the text, an "A" that inactive branches are left
/// out. Given no root, a search for one object looks for an active object of exactly that name in all scenes, and a
/// search for many finds nothing. Main thread only.
class Finder {
public:
    using ObjectRef = Engine::Ref<Engine::GameObject>;
    using TransformRef = Engine::Ref<Engine::Transform>;
    using Objects = std::vector<ObjectRef>;
    using Transforms = std::vector<TransformRef>;

    /// Where a search starts: a scene object, a transform, or nothing.
    struct Place {
        Place(std::nullptr_t) {}
        Place(Engine::Transform* transform) : Transform(transform) {}
        Place(Engine::GameObject* object) : Transform(object ? object->GetTransform() : nullptr) {}
        template <class T>
        requires std::derived_from<T, Engine::Transform> || std::same_as<T, Engine::GameObject> Place(
            const Engine::Ref<T>& handle)
            : Place(handle.Get()) {}

        Engine::Transform* Transform = nullptr;
    };

    static void AddRoot(const ReferenceKey& rootRef, Engine::Transform* transform);
    /// An unknown or destroyed root is looked for by the key's text, and made when no such object exists.
    static TransformRef FindRoot(const ReferenceKey& rootRef);
    static TransformRef CreateRoot(const ReferenceKey& rootRef);
    /// Keeps the transform's local placement, and returns the root.
    static TransformRef PushToRoot(const ReferenceKey& rootRef, Engine::Transform* transform);
    static void DestroyRoot(const ReferenceKey& rootRef);
    static void DestroyRootImmediate(const ReferenceKey& rootRef);
    /// These two only forget; they destroy nothing.
    static void RemoveRoot(const ReferenceKey& rootRef);
    static void ClearRoots();

    /// Downward. The exact search tries all children of an object, or a path below it, before it descends; the
    /// containment search is plain depth first.
    static TransformRef FindTransform(Place root, std::string_view name, bool considerRoot = false);
    static TransformRef FindTransformC(Place root, std::string_view name, bool considerRoot = false);
    static ObjectRef FindSceneObject(Place root, std::string_view name, bool considerRoot = false);
    static ObjectRef FindSceneObjectC(Place root, std::string_view name, bool considerRoot = false);
    /// Reports a missing object, and switches a found one when `setActive` is given.
    static bool FindSceneObject(ObjectRef& result, Engine::GameObject* root, std::string_view objectName,
                                std::optional<bool> setActive = {}, bool logError = true);
    /// Downward from the parent, so the transform itself can be the answer.
    static TransformRef FindBrother(Engine::Transform* transform, std::string_view name);
    static TransformRef FindBrotherC(Engine::Transform* transform, std::string_view name);

    /// Upward through the ancestors.
    static TransformRef FindTransformUpwardStraight(Place start, std::string_view name, bool considerRoot);
    static TransformRef FindTransformUpwardStraightC(Place start, std::string_view name, bool considerRoot);
    static ObjectRef FindSceneObjectUpwardStraight(Place start, std::string_view name, bool considerRoot);
    static ObjectRef FindSceneObjectUpwardStraightC(Place start, std::string_view name, bool considerRoot);

    /// Upward through the start, the ancestors and the siblings of each, "Straight" in the name or not.
    static TransformRef FindTransformUpwardStraight(Engine::Transform* start, std::string_view name);
    static TransformRef FindTransformUpwardStraightC(Engine::Transform* start, std::string_view name);
    static ObjectRef FindSceneObjectUpwardStraight(Engine::Transform* start, std::string_view name);
    static ObjectRef FindSceneObjectUpwardStraightC(Engine::Transform* start, std::string_view name);
    static ObjectRef FindSceneObjectUpward(Place start, std::string_view name);
    static ObjectRef FindSceneObjectUpwardC(Place start, std::string_view name);

    /// Every match below, depth first.
    static Transforms FindTransforms(Place root, std::string_view name, bool considerRoot = false);
    static Transforms FindTransformsC(Place root, std::string_view name, bool considerRoot = false);
    static Transforms FindTransformsCA(Place root, std::string_view name, bool considerRoot = false);
    static Objects FindSceneObjects(Place root, std::string_view name, bool considerRoot = false);
    static Objects FindSceneObjectsC(Place root, std::string_view name, bool considerRoot = false);

    /// Every matching ancestor, nearest first.
    static Transforms FindTransformsUpward(Place start, std::string_view name, bool considerRoot = false);
    static Transforms FindTransformsUpwardC(Place start, std::string_view name, bool considerRoot = false);
    static Objects FindSceneObjectsUpward(Place start, std::string_view name, bool considerRoot = false);
    static Objects FindSceneObjectsUpwardC(Place start, std::string_view name, bool considerRoot = false);

    /// A direct child or a relative path; a miss is logged.
    static TransformRef FindInChildren(Engine::Transform* root, std::string_view name);
    /// The root and all below it that are active.
    static Objects FindAllSceneObjectsIn(Engine::Transform* root);
    /// The object itself and its ancestors.
    static Objects FindParents(Engine::GameObject* object);
    static TransformRef FindRootParent(Engine::Transform* transform);
    static Objects TransformListToSceneObjects(const Transforms& transforms);
    static int CountNodesRecursively(Engine::Transform* transform);

    template <class T>
    static void AddComponentsRange(Engine::Transform* transform, std::vector<Engine::Ref<T>>& list) {
        for (const Engine::Ref<T>& component : transform->GetComponents<T>()) {
            list.push_back(component);
        }
    }

    template <class T>
    static Engine::Ref<T> FindComponent(std::string_view name) {
        return FindComponent<T>(nullptr, name);
    }

    template <class T>
    static Engine::Ref<T> FindComponent(Place root, std::string_view name, bool considerRoot = false) {
        return ComponentOf<T>(FindTransform(root, name, considerRoot));
    }

    /// Reports a missing component, and switches a found one's object when `setActive` is given.
    template <class T>
    static bool FindComponent(Engine::Ref<T>& component, Engine::GameObject* root, std::string_view objectName,
                              std::optional<bool> setActive = {}, bool considerRoot = false, bool logError = true) {
        const TransformRef holder = FindTransform(root, objectName, considerRoot);
        component = ComponentOf<T>(holder);
        if (!component) {
            if (logError) {
                ReportMissingComponent(objectName, typeid(T));
            }
            return false;
        }
        if (setActive) {
            holder->GetGameObject()->SetActive(*setActive);
        }
        return true;
    }

    template <class T>
    static Engine::Ref<T> FindComponentC(Place root, std::string_view name) {
        return ComponentOf<T>(FindTransformC(root, name));
    }

    /// On the transform's own object or the nearest above it.
    template <class T>
    static Engine::Ref<T> FindComponentInDirectParents(Engine::Transform* transform) {
        return transform ? transform->GetComponentInParent<T>(true) : nullptr;
    }

    /// Level by level, down to `maxDepth` below the root.
    template <class T>
    static std::vector<Engine::Ref<T>> FindComponents(Engine::Transform* root, int maxDepth, bool considerRoot) {
        std::vector<Engine::Ref<T>> components;
        for (Engine::Transform* transform : LevelsBelow(root, maxDepth, considerRoot)) {
            AddComponentsRange(transform, components);
        }
        return components;
    }

    /// The components of the named object and of all below it.
    template <class T>
    static std::vector<Engine::Ref<T>> FindComponents(Engine::Transform* root, std::string_view name, bool considerRoot,
                                                      bool includeInactive) {
        const TransformRef match = FindTransform(root, name, considerRoot);
        return match ? match->GetComponentsInChildren<T>(includeInactive) : std::vector<Engine::Ref<T>>();
    }

private:
    template <class T>
    static Engine::Ref<T> ComponentOf(Engine::Transform* transform) {
        return transform ? transform->GetComponent<T>() : nullptr;
    }

    static std::vector<Engine::Transform*> LevelsBelow(Engine::Transform* root, int maxDepth, bool considerRoot);
    static void ReportMissingComponent(std::string_view objectName, const std::type_info& type);
};

}  // namespace ZADidaz
