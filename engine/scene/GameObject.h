#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object/Object.h"

namespace Engine {

class Component;
class Scene;
class Transform;

/// A named node of a scene that carries components, the first of which is its transform. The searches take any class
/// or interface of a component; those in children go depth first and include the object itself.
class GameObject final : public Object {
public:
    static void Describe(TypeBuilder<GameObject>& type);

    /// An active object at the origin of `parent`, whose kind of transform and edition it takes; without a parent, a
    /// root of the active scene.
    static Ref<GameObject> Create(std::string name, Transform* parent = nullptr);

    /// The first active object of that name. "A/B" is a child B of any A, and "/A" a root.
    static Ref<GameObject> Find(std::string_view path);
    static std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag);

    Transform* GetTransform() const { return m_Transform; }

    /// Null for a template: an object of the content that is never active and only serves to be instantiated.
    Scene* GetScene() const;

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }

    /// The names from the root down, joined by slashes.
    std::string Path() const;

    /// On an active object the creation and enable hooks run inside this call. The component takes the object's
    /// edition unless another is given. Adding a kind of transform replaces the present one.
    Ref<Component> AddComponent(const TypeInfo& type, std::optional<Edition> edition = {});

    template <class T>
    Ref<T> AddComponent(std::optional<Edition> edition = {}) {
        return AddComponent(TypeOf<T>(), edition).template As<T>();
    }

    /// Copy the list before calling anything that may change it.
    const std::vector<Component*>& Components() const { return m_Components; }

    Ref<Component> GetComponent(const TypeInfo& type) const;

    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(Search(Scope::Self, true, &CastTo<T>, nullptr));
    }

    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(Search(Scope::Children, includeInactive, &CastTo<T>, nullptr));
    }

    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return static_cast<T*>(Search(Scope::Parents, includeInactive, &CastTo<T>, nullptr));
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return SearchAll<T>(Scope::Self, true);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return SearchAll<T>(Scope::Children, includeInactive);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
        return SearchAll<T>(Scope::Parents, includeInactive);
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        Ref<T> component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }

protected:
    void TearDown() override;

private:
    friend class Component;
    friend class Hierarchy;

    enum class Scope { Self, Children, Parents };
    using Cast = void* (*)(Component*);

    template <class T, class From = Component>
    static void* CastTo(From* component) {
        return dynamic_cast<T*>(component);
    }

    /// Gives the first match, or with `all` collects every match.
    void* Search(Scope scope, bool includeInactive, Cast cast, std::vector<void*>* all) const;

    template <class T>
    std::vector<Ref<T>> SearchAll(Scope scope, bool includeInactive) const {
        std::vector<void*> matches;
        Search(scope, includeInactive, &CastTo<T>, &matches);
        std::vector<Ref<T>> components;
        components.reserve(matches.size());
        for (void* match : matches) {
            components.push_back(static_cast<T*>(match));
        }
        return components;
    }

    std::vector<Component*> m_Components;
    Transform* m_Transform = nullptr;
    Scene* m_Scene = nullptr;  // of a root
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
};

/// Layers are 0 to 31. Unknown names give -1.
int LayerByName(std::string_view name);
std::string_view LayerName(int layer);

}  // namespace Engine
