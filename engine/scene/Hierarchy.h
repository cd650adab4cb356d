#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Keeps objects, transforms, components and scenes consistent with each other. Whoever builds a tree (the cloner, the
/// content loader, an importer) makes it asleep with `CreateTemplate` and `Attach`, sets its fields, and then wakes it.
class Hierarchy {
public:
    /// An object that is not active in the hierarchy, and without a parent in no scene either. Its transform is of the
    /// given kind, else of the parent's.
    static Ref<GameObject> CreateTemplate(std::string name, Transform* parent = nullptr,
                                          const TypeInfo* transformType = nullptr);

    /// Adds a component, and no others that it requires, and runs no hook.
    static Ref<Component> Attach(GameObject& object, const TypeInfo& type, Edition edition);

    /// The components that this class or one of its bases requires.
    static std::vector<const TypeInfo*> Requirements(const TypeInfo& type);

    /// Adds those of them that are missing, with their own, and runs no hook.
    static void AttachRequirements(GameObject& object, const TypeInfo& type, Edition edition);

    /// Makes a root one of the scene's, or with null of no scene's. Runs no hook.
    static void MoveToScene(GameObject& root, Scene* scene);

    /// Brings the active state of the trees up to date and runs the hooks that follow from it.
    static void Refresh(const std::vector<Ref<GameObject>>& objects);

    /// `Refresh` for a tree that was built below a parent, which is told of its new child.
    static void Wake(GameObject& object);

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;

    static void Link(Transform& child, Transform* parent);
    static void Reparent(Transform& child, Transform* parent, bool keepWorldPlacement);
    static void Reorder(Transform& child, int index);
    static void ReplaceTransform(GameObject& object, Transform& replacement);
    static void Remove(Component& component);
    static void TearDown(GameObject& object);
    static void RefreshComponents(GameObject& object);

    static void SetActiveFlags(GameObject& object, bool parentIsActive, std::vector<Ref<Behaviour>>& changed);
    static void NotifyChildrenChanged(Transform* parent);
    static void CountChange();
};

}  // namespace Engine
