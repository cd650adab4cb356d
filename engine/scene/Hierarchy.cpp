/*
 * Changes the object tree: it attaches components, links parents and children, works out which
 * objects are active and takes objects apart. The low-level steps only alter links and lists;
 * their callers then use `Refresh`, `RefreshComponents` or `Wake` to run the hooks on the finished
 * tree. Since a hook may destroy or move things, the loops that call hooks go over collected lists
 * of `Ref` and test each entry before use.
 */
#include "engine/scene/Hierarchy.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {
namespace {

// Goes up with changes to links, order, component lists and active flags. One operation may raise
// it several times, so two readings tell only whether something changed, not how much.
uint64_t s_HierarchyVersion = 1;

// The index counts in the list without the item: moving A to 1 in A, B, C gives B, A, C. An index
// out of range puts the item at the nearer end.
template <class T>
void MoveWithin(std::vector<T*>& list, T* item, int index) {
    std::erase(list, item);
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), item);
}

}  // namespace

uint64_t Transform::HierarchyVersion() {
    return s_HierarchyVersion;
}

void Hierarchy::CountChange() {
    ++s_HierarchyVersion;
}

// The result belongs to no scene of its own and none of its behaviours' hooks have run; the caller
// has to place and wake it.
Ref<GameObject> Hierarchy::CreateTemplate(std::string name, Transform* parent, const TypeInfo* transformType) {
    const Ref<GameObject> object = Create<GameObject>();
    object->SetName(std::move(name));
    if (transformType == nullptr) {
        transformType = parent != nullptr ? &parent->GetType() : &TypeOf<Transform>();
    }
    Attach(*object, *transformType, object->GetEdition());
    if (parent != nullptr) {
        Link(*object->m_Transform, parent);
        object->m_Transform->OnParentChanged();
    }
    return object;
}

Ref<Component> Hierarchy::Attach(GameObject& object, const TypeInfo& type, Edition edition) {
    if (!type.IsA(TypeOf<Component>())) {
        throw DataError(fmt::format("{} is no component", type.FullName()));
    }
    const bool isTransform = type.IsA(TypeOf<Transform>());
    // A transform that already is of the wanted type, or of one derived from it, is kept. Only
    // another kind leads to a replacement.
    if (isTransform && object.m_Transform != nullptr && object.m_Transform->GetType().IsA(type)) {
        return object.m_Transform;
    }
    const EditionScope scope(edition);
    const Ref<Component> component = Create(type).As<Component>();
    component->m_GameObject = &object;
    if (isTransform) {
        ReplaceTransform(object, static_cast<Transform&>(*component));
    } else {
        object.m_Components.push_back(component);
    }
    CountChange();
    return component;
}

std::vector<const TypeInfo*> Hierarchy::Requirements(const TypeInfo& type) {
    std::vector<const TypeInfo*> required;
    type.ForEachLevel(nullptr, [&required](const TypeInfo& level, void*) {
        for (const TypeGetter requirement : level.Members().requirements) {
            required.push_back(&requirement());
        }
    });
    return required;
}

void Hierarchy::AttachRequirements(GameObject& object, const TypeInfo& type, Edition edition) {
    for (const TypeInfo* required : Requirements(type)) {
        if (!object.GetComponent(*required)) {
            // Attached before its own requirements are followed, so types that require each other
            // do not recurse without end.
            Attach(object, *required, edition);
            AttachRequirements(object, *required, edition);
        }
    }
}

void Hierarchy::ReplaceTransform(GameObject& object, Transform& replacement) {
    // Has to happen before the former transform is destroyed: `Remove` destroys the whole object
    // when the component is still its `m_Transform`.
    Transform* former = std::exchange(object.m_Transform, &replacement);
    object.m_Components.insert(object.m_Components.begin(), &replacement);
    if (former == nullptr) {
        return;
    }
    // Read while the former transform still has its parent, and applied last, once the replacement
    // has its parent and children.
    const Vector3 position = former->LocalPosition();
    replacement.m_LocalRotation = former->m_LocalRotation;
    replacement.m_LocalScale = former->m_LocalScale;
    replacement.m_Parent = std::exchange(former->m_Parent, nullptr);
    replacement.m_Children = std::exchange(former->m_Children, {});
    if (replacement.m_Parent != nullptr) {
        // Replaced in place, so the object keeps its position among its siblings.
        std::ranges::replace(replacement.m_Parent->m_Children, former, &replacement);
    }
    DestroyImmediate(former);
    replacement.OnParentChanged();
    for (Transform* child : replacement.m_Children) {
        child->m_Parent = &replacement;
        child->OnParentChanged();
    }
    replacement.SetLocalPosition(position);
    replacement.MarkChanged();
}

// For roots only. The object goes to the end of the scene's roots, or out of any scene when
// `scene` is null; active flags are left to the caller.
void Hierarchy::MoveToScene(GameObject& root, Scene* scene) {
    if (root.m_Scene != nullptr) {
        std::erase(root.m_Scene->m_Roots, &root);
    }
    root.m_Scene = scene;
    if (scene != nullptr) {
        scene->m_Roots.push_back(&root);
    }
    CountChange();
}

// Appends the child as the last one. It checks for no cycle and leaves placement and active flags
// to the caller.
void Hierarchy::Link(Transform& child, Transform* parent) {
    if (child.m_Parent != nullptr) {
        std::erase(child.m_Parent->m_Children, &child);
    }
    child.m_Parent = parent;
    if (parent != nullptr) {
        parent->m_Children.push_back(&child);
    }
    CountChange();
}

void Hierarchy::Reparent(Transform& child, Transform* parent, bool keepWorldPlacement) {
    if (parent == child.m_Parent || child.GetGameObject()->IsBeingDestroyed()) {
        return;
    }
    // Checked before anything is changed, so a refused call leaves the tree as it was.
    if (parent != nullptr && parent->IsChildOf(&child)) {
        throw std::invalid_argument(fmt::format("'{}' cannot be put below itself", child.Name()));
    }
    GameObject& object = *child.GetGameObject();
    // Held as a `Ref` because the hooks below may destroy the former parent before it is notified.
    const Ref<Transform> formerParent = child.m_Parent;
    // World values have to be read before the new link changes what they are relative to.
    const Vector3 position = child.Position();
    const Quaternion rotation = child.Rotation();
    const Vector3 scale = child.LossyScale();

    // Must precede `Link`: `GetScene` still asks the old root here, so a child that becomes a root
    // stays in its scene. An object put below a parent leaves the list of roots.
    MoveToScene(object, parent == nullptr ? object.GetScene() : nullptr);
    Link(child, parent);
    child.MarkChanged();
    child.OnParentChanged();
    if (keepWorldPlacement) {
        const Vector3 outer = parent != nullptr ? parent->LossyScale() : Vector3(1.0f);
        // An axis on which the parent's scale is 0 is divided by 1 instead. A world scale of (2,
        // 2, 2) under a parent of (4, 0, 1) gives a local scale of (0.5, 2, 2).
        child.SetLocalScale(scale / glm::mix(outer, Vector3(1.0f), glm::equal(outer, Vector3(0.0f))));
        child.SetRotation(rotation);
        child.SetPosition(position);
    }

    Refresh({&object});
    for (const Ref<Behaviour>& behaviour : object.GetComponentsInChildren<Behaviour>()) {
        // Tested for each behaviour anew, since an earlier hook may have destroyed it or made its
        // object inactive.
        if (behaviour && behaviour->m_Awoken && behaviour->GetGameObject()->m_ActiveInHierarchy) {
            behaviour->Run(&Behaviour::OnTransformParentChanged);
        }
    }
    NotifyChildrenChanged(formerParent);
    NotifyChildrenChanged(parent);
}

void Hierarchy::Reorder(Transform& child, int index) {
    GameObject* object = child.GetGameObject();
    if (child.m_Parent != nullptr) {
        MoveWithin(child.m_Parent->m_Children, &child, index);
    } else if (object->m_Scene != nullptr) {
        MoveWithin(object->m_Scene->m_Roots, object, index);
    }
    CountChange();
    NotifyChildrenChanged(child.m_Parent);
}

void Hierarchy::NotifyChildrenChanged(Transform* parent) {
    // Null is allowed, so callers need not treat roots apart.
    if (parent == nullptr || !parent->GetGameObject()->m_ActiveInHierarchy) {
        return;
    }
    for (const Ref<Behaviour>& behaviour : parent->GetComponents<Behaviour>()) {
        if (behaviour && behaviour->m_Awoken) {
            behaviour->Run(&Behaviour::OnTransformChildrenChanged);
        }
    }
}

void Hierarchy::SetActiveFlags(GameObject& object, bool parentIsActive, std::vector<Ref<Behaviour>>& changed) {
    // An object being destroyed counts as inactive, and through it everything below. `TearDown`
    // relies on this to switch off the tree.
    const bool active = parentIsActive && object.m_ActiveSelf && !object.IsBeingDestroyed();
    // When the flag stays the same, those below are taken to be right already. An object whose own
    // flag or parent changed must therefore be passed to `Refresh` itself.
    if (active == object.m_ActiveInHierarchy) {
        return;
    }
    object.m_ActiveInHierarchy = active;
    CountChange();
    for (Component* component : object.m_Components) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component)) {
            changed.push_back(behaviour);
        }
    }
    for (Transform* child : object.m_Transform->m_Children) {
        SetActiveFlags(*child->GetGameObject(), active, changed);
    }
}

void Hierarchy::Refresh(const std::vector<Ref<GameObject>>& objects) {
    // All flags first, so that every hook sees the final state of the whole tree.
    std::vector<Ref<Behaviour>> changed;
    for (const Ref<GameObject>& object : objects) {
        if (object) {
            const Transform* parent = object->m_Transform->m_Parent;
            const bool inScene = object->m_Scene != nullptr;
            // A root in a scene counts as having an active parent, a template's root as having an
            // inactive one.
            SetActiveFlags(*object, parent != nullptr ? parent->GetGameObject()->m_ActiveInHierarchy : inScene,
                           changed);
        }
    }
    // Among equal orders the tree's order is kept, with an object's behaviours before those of its
    // children.
    std::ranges::stable_sort(changed, {}, [](const Ref<Behaviour>& each) { return each->ExecutionOrder(); });
    for (const Ref<Behaviour>& behaviour : changed) {
        if (behaviour) {
            behaviour->Refresh();
        }
    }
}

// Serves components added to an object whose active flag does not change; `Refresh` would collect
// nothing there.
void Hierarchy::RefreshComponents(GameObject& object) {
    for (const Ref<Behaviour>& behaviour : object.GetComponents<Behaviour>()) {
        if (behaviour) {
            behaviour->Refresh();
        }
    }
}

void Hierarchy::Wake(GameObject& object) {
    const Ref<Transform> parent = object.m_Transform->m_Parent;
    Refresh({&object});
    NotifyChildrenChanged(parent);
}

void Hierarchy::Remove(Component& component) {
    GameObject* object = component.m_GameObject;
    // Null when the component was never attached, so there is no list to leave.
    if (object == nullptr) {
        return;
    }
    if (&component == object->m_Transform) {
        DestroyImmediate(object);
    }
    std::erase(object->m_Components, &component);
    CountChange();
}

void Hierarchy::TearDown(GameObject& object) {
    if (object.m_Transform == nullptr) {
        return;
    }
    // Every hook of the tree runs while the whole tree is still there.
    Refresh({&object});
    // Includes inactive objects, so behaviours that were switched off are ended as well.
    for (const Ref<Behaviour>& behaviour : object.GetComponentsInChildren<Behaviour>(true)) {
        if (behaviour) {
            behaviour->End();
        }
    }

    Transform& transform = *object.m_Transform;
    // A copy, because each destroyed child unlinks itself from `m_Children`.
    for (Transform* child : std::vector<Transform*>(transform.m_Children)) {
        DestroyImmediate(child->GetGameObject());
    }
    // Taken before `Link` clears it, for the notification at the end.
    const Ref<Transform> parent = transform.m_Parent;
    MoveToScene(object, nullptr);
    Link(transform, nullptr);
    const std::vector<Component*> components = object.m_Components;
    // In reverse, so the transform, which is first in the list, goes last. The list is copied
    // because `Remove` erases from it.
    std::for_each(components.rbegin(), components.rend(), &DestroyImmediate);
    // Stays silent when the parent is itself being torn down, as its active flag is already false
    // by then.
    NotifyChildrenChanged(parent);
}

}  // namespace Engine
