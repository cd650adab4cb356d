/*
 * Lets a component reach its object's name, transform and component searches by forwarding each
 * call through one back pointer. It keeps no copies, so a search started here looks at the same
 * component list as one started on the object and can find this component itself.
 */
#pragma once

#include "engine/scene/GameObject.h"

namespace Engine {

/// A part of a scene object. It has its object's name.
class Component : public Object {
public:
    const std::string& Name() const override { return m_GameObject->Name(); }
    // Renames the object itself, not just this component.
    void SetName(std::string name) override { m_GameObject->SetName(std::move(name)); }

    /// Never null once the constructor has run.
    GameObject* GetGameObject() const { return m_GameObject; }
    Transform* GetTransform() const { return m_GameObject->GetTransform(); }

    template <class T>
    Ref<T> GetComponent() const {
        return m_GameObject->GetComponent<T>();
    }

    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return m_GameObject->GetComponentInChildren<T>(includeInactive);
    }

    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return m_GameObject->GetComponentInParent<T>(includeInactive);
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return m_GameObject->GetComponents<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return m_GameObject->GetComponentsInChildren<T>(includeInactive);
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
        return m_GameObject->GetComponentsInParent<T>(includeInactive);
    }

protected:
    // Takes the component off its object's list; for the object's current transform the object is
    // destroyed too.
    void TearDown() override;

private:
    friend class Hierarchy;

    // `Hierarchy::Attach` sets it after `Create` returns, so the forwarding calls above must not
    // be used in a constructor.
    GameObject* m_GameObject = nullptr;
};

}  // namespace Engine
