/*
 * Supplies the steps that GenericPool leaves open, for components copied from a template. When no
 * copy is held, Get runs Create and then OnGet; otherwise OnGet alone. Release runs OnRelease,
 * after which the copy is held, or passed to Destroy when the pool is full. Three switches decide
 * whether these steps touch the active flag and the parent.
 */
#pragma once

#include "engine/core/object/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/pools/GenericPool.h"
#include "game/pools/IPoolable.h"

namespace Quorvel {

/// Pools copies of a template component: new and returned copies wait, inactive, below `ReleasedParent`, and are
/// switched on when handed out. Main thread only.
template <class T>
class PrefabPool : public GenericPool<T> {
    static_assert(std::is_base_of_v<IPoolable, T>, "Pooled components prepare themselves through IPoolable");

public:
    using Element = typename GenericPool<T>::Element;

    PrefabPool(Engine::Ref<T> prefab, Engine::Ref<Engine::Transform> releasedParent)
        : m_Prefab(std::move(prefab)), m_ReleasedParent(std::move(releasedParent)) {}

    bool ActivateOnGet() const { return m_ActivateOnGet; }
    void SetActivateOnGet(bool activate) { m_ActivateOnGet = activate; }
    bool DeactivateOnRelease() const { return m_DeactivateOnRelease; }
    void SetDeactivateOnRelease(bool deactivate) { m_DeactivateOnRelease = deactivate; }
    bool ChangeParentOnRelease() const { return m_ChangeParentOnRelease; }
    void SetChangeParentOnRelease(bool change) { m_ChangeParentOnRelease = change; }
    const Engine::Ref<T>& Prefab() const { return m_Prefab; }
    // Only copies made from now on use the new template; those already held are still handed out
    // first.
    void SetPrefab(Engine::Ref<T> prefab) { m_Prefab = std::move(prefab); }
    const Engine::Ref<Engine::Transform>& ReleasedParent() const { return m_ReleasedParent; }
    // Applies to the next copy made or released; copies already waiting are not moved.
    void SetReleasedParent(Engine::Ref<Engine::Transform> parent) { m_ReleasedParent = std::move(parent); }

protected:
    /// Throws Engine::NullReferenceError when the template is gone.
    Element Create() override {
        // Copies the template's whole object, then picks the component out of the copy.
        const auto copy = Engine::Instantiate(m_Prefab->GetGameObject(), m_ReleasedParent.Get());
        Element element = copy->template GetComponent<T>();
        // Runs once for each copy, before its first OnGet.
        element->OnCreate();
        return element;
    }

    /// Drops the component only; its object stays, inactive, below `ReleasedParent`.
    void Destroy(const Element& element) override { Engine::Destroy(element.Get()); }

    void OnGet(const Element& element) override {
        // The object is switched on before the component's own OnGet, which can then rely on it.
        // The parent is not changed here, so placing the copy elsewhere is up to the caller.
        if (m_ActivateOnGet) {
            element->GetGameObject()->SetActive(true);
        }
        element->OnGet();
    }

    void OnRelease(const Element& element) override {
        if (m_ChangeParentOnRelease) {
            element->GetTransform()->SetParent(m_ReleasedParent.Get(), true);
        }
        if (m_DeactivateOnRelease) {
            element->GetGameObject()->SetActive(false);
        }
        // Comes last, so the component finds itself already moved and switched off when those
        // switches are on.
        element->OnRelease();
    }

private:
    bool m_ActivateOnGet = true;
    bool m_DeactivateOnRelease = true;
    bool m_ChangeParentOnRelease = true;
    Engine::Ref<T> m_Prefab;
    Engine::Ref<Engine::Transform> m_ReleasedParent;
};

}  // namespace Quorvel
