/*
 * Creates, finds and activates scene objects and searches their components. Lookups by path and
 * tag start at the scene roots and see only active objects, while component searches start at one
 * object and go down or up from it. Whatever changes the tree is handed to `Hierarchy`, which
 * keeps the links and flags and runs the hooks before the call returns.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <array>

#include "engine/scene/Hierarchy.h"

namespace Engine {
namespace {

// The position is the layer's number, so "UI" is layer 5. An empty entry is a layer without a
// name.
constexpr std::array<std::string_view, 12> c_LayerNames{
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "", "Avatar", "Preview", "Capture", "Model"};

const Registered<GameObject> c_GameObjectType;

/// Visits the active objects of a tree, depth first, until `visit` answers true.
template <class Visit>
bool VisitActive(GameObject& object, Visit& visit) {
    // Nothing below an inactive object can be active, so the whole branch is skipped.
    if (!object.ActiveInHierarchy()) {
        return false;
    }
    return visit(object) || std::ranges::any_of(object.GetTransform()->Children(), [&visit](Transform* child) {
               return VisitActive(*child->GetGameObject(), visit);
           });
}

}  // namespace

void GameObject::Describe(TypeBuilder<GameObject>& type) {
    type.Derived("name", &GameObject::Name, &GameObject::SetName);
    type.Derived("active", &GameObject::ActiveSelf, &GameObject::SetActive);
    type.Method("SetActive", &GameObject::SetActive);
}

Ref<GameObject> GameObject::Create(std::string name, Transform* parent) {
    Ref<GameObject> object;
    {
        // The scope ends before `Wake`, so the hooks that run there are not under the new object's
        // edition.
        const EditionScope scope(parent != nullptr ? parent->GetEdition() : CreationEdition());
        object = Hierarchy::CreateTemplate(std::move(name), parent);
    }
    // Must come before `Wake`: a root without a scene counts as a template and would stay
    // inactive. A child needs no scene of its own, since `GetScene` asks its root.
    if (parent == nullptr) {
        Hierarchy::MoveToScene(*object, Scenes::Active());
    }
    Hierarchy::Wake(*object);
    return object;
}

Ref<GameObject> GameObject::Find(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    path.remove_prefix(fromRoot ? 1 : 0);
    // For "/A/B/C" the walk looks for a root named "A" and hands "B/C" to `Transform::Find`.
    // Without a slash the whole path is the name.
    const size_t slash = path.find('/');

    Ref<GameObject> found;
    const auto matches = [&](GameObject& object) {
        if (object.Name() != path.substr(0, slash) || (fromRoot && object.m_Transform->ParentOrNull() != nullptr)) {
            return false;
        }
        const Transform* end = object.m_Transform;
        if (slash != std::string_view::npos) {
            end = end->Find(path.substr(slash + 1));
        }
        // The walk vouches only for the first object of the path, so the last one is tested here.
        // A failed match returns false, and the search goes on with the next object of the first
        // name.
        found = end != nullptr && end->GetGameObject()->ActiveInHierarchy() ? end->GetGameObject() : nullptr;
        return found != nullptr;
    };
    for (const Ref<GameObject>& root : Scenes::Roots()) {
        if (VisitActive(*root, matches)) {
            break;
        }
    }
    return found;
}

std::vector<Ref<GameObject>> GameObject::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> found;
    const auto collect = [&](GameObject& object) {
        if (object.Tag() == tag) {
            found.push_back(&object);
        }
        return false;
    };
    for (const Ref<GameObject>& root : Scenes::Roots()) {
        VisitActive(*root, collect);
    }
    return found;
}

Scene* GameObject::GetScene() const {
    return m_Transform->Root()->GetGameObject()->m_Scene;
}

void GameObject::SetActive(bool active) {
    if (active != m_ActiveSelf) {
        m_ActiveSelf = active;
        // Counted here too because `Refresh` counts only changes of the effective flag, and below
        // an inactive parent that flag stays false.
        Hierarchy::CountChange();
        Hierarchy::Refresh({this});
    }
}

std::string GameObject::Path() const {
    const Transform* parent = m_Transform->ParentOrNull();
    return parent != nullptr ? parent->GetGameObject()->Path() + "/" + Name() : Name();
}

Ref<Component> GameObject::AddComponent(const TypeInfo& type, std::optional<Edition> edition) {
    if (IsBeingDestroyed()) {
        ThrowNullReference(typeid(GameObject*), true);
    }
    // Requirements go on first and the hooks run last, in `RefreshComponents`, so the new
    // component's hooks already find what it requires.
    Hierarchy::AttachRequirements(*this, type, edition.value_or(GetEdition()));
    const Ref<Component> component = Hierarchy::Attach(*this, type, edition.value_or(GetEdition()));
    Hierarchy::RefreshComponents(*this);
    return component;
}

Ref<Component> GameObject::GetComponent(const TypeInfo& type) const {
    for (Component* component : m_Components) {
        if (component->GetType().IsA(type)) {
            return component;
        }
    }
    return nullptr;
}

// With `all` the result is null even when there are matches, which keeps the recursion from
// stopping early. A match is the pointer that `cast` made, and for an interface it may differ from
// the component's address, so it may only be cast back to that same type.
void* GameObject::Search(Scope scope, bool includeInactive, Cast cast, std::vector<void*>* all) const {
    // Downwards the object itself is always looked at, so that a search works on a hidden screen or a template.
    if (scope != Scope::Parents || includeInactive || m_ActiveInHierarchy) {
        for (Component* component : m_Components) {
            void* match = cast(component);
            if (match != nullptr && all == nullptr) {
                return match;
            }
            if (match != nullptr) {
                all->push_back(match);
            }
        }
    }
    // An inactive object is passed over on the way up, but the objects above it are still
    // searched.
    if (scope == Scope::Parents && m_Transform->ParentOrNull() != nullptr) {
        return m_Transform->ParentOrNull()->GetGameObject()->Search(scope, includeInactive, cast, all);
    }
    if (scope == Scope::Children) {
        for (const Transform* child : m_Transform->Children()) {
            const GameObject& object = *child->GetGameObject();
            // Tests the object's own flag, not the effective one, which is false throughout a
            // template. A child switched off hides its whole branch.
            void* match =
                includeInactive || object.m_ActiveSelf ? object.Search(scope, includeInactive, cast, all) : nullptr;
            if (match != nullptr) {
                return match;
            }
        }
    }
    return nullptr;
}

void GameObject::TearDown() {
    Hierarchy::TearDown(*this);
}

void Component::TearDown() {
    Hierarchy::Remove(*this);
}

int LayerByName(std::string_view name) {
    const auto found = std::ranges::find(c_LayerNames, name);
    // The empty name is refused explicitly, as it would otherwise match the first unnamed entry
    // and give 3.
    return name.empty() || found == c_LayerNames.end() ? -1 : static_cast<int>(found - c_LayerNames.begin());
}

std::string_view LayerName(int layer) {
    // Numbers from 12 up have no entry and give an empty name, as negative ones do.
    return layer >= 0 && layer < std::ssize(c_LayerNames) ? c_LayerNames[static_cast<size_t>(layer)] : "";
}

}  // namespace Engine
