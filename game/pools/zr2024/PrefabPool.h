#pragma once

#include <unordered_set>

#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/pools/IPoolable.h"
#include "game/pools/ObjectPool.h"

namespace Quorvel::ZR2024 {

/// The 2024 pool of copies of a template component. Unlike the 2025 one it never destroys what it drops (beyond
/// 10,000 held, or on Clear) and does not list a new copy as held until it comes back. Main thread only.
template <class T>
class PrefabPool {
    static_assert(std::is_base_of_v<IPoolable, T>, "Pooled components prepare themselves through IPoolable");

public:
    using Element = Engine::Ref<T>;
    using Elements = std::unordered_set<Element>;

    PrefabPool(Engine::Ref<T> prefab, Engine::Ref<Engine::Transform> releasedParent)
        : m_Pool({[this] { return Create(); },
                  [this](const Element& element) { OnGet(element); },
                  [this](const Element& element) { OnRelease(element); },
                  {}}),
          m_Prefab(std::move(prefab)),
          m_ReleasedParent(std::move(releasedParent)) {}
    PrefabPool(const PrefabPool&) = delete;
    PrefabPool& operator=(const PrefabPool&) = delete;

    const Elements& InactiveElements() const { return m_InactiveElements; }
    const Elements& ActiveElements() const { return m_ActiveElements; }

    bool ActivateOnGet() const { return m_ActivateOnGet; }
    void SetActivateOnGet(bool activate) { m_ActivateOnGet = activate; }
    bool DeactivateOnRelease() const { return m_DeactivateOnRelease; }
    void SetDeactivateOnRelease(bool deactivate) { m_DeactivateOnRelease = deactivate; }
    bool ChangeParentOnRelease() const { return m_ChangeParentOnRelease; }
    void SetChangeParentOnRelease(bool change) { m_ChangeParentOnRelease = change; }
    const Engine::Ref<T>& Prefab() const { return m_Prefab; }
    void SetPrefab(Engine::Ref<T> prefab) { m_Prefab = std::move(prefab); }
    const Engine::Ref<Engine::Transform>& ReleasedParent() const { return m_ReleasedParent; }
    void SetReleasedParent(Engine::Ref<Engine::Transform> parent) { m_ReleasedParent = std::move(parent); }

    Element Get() {
        Element element = m_Pool.Get();
        m_InactiveElements.erase(element);
        m_ActiveElements.insert(element);
        return element;
    }

    /// Throws std::invalid_argument for an element that the pool holds already.
    void Release(const Element& element) {
        m_InactiveElements.insert(element);
        m_ActiveElements.erase(element);
        m_Pool.Release(element);
    }

    void ReleaseAll() {
        const Elements active = m_ActiveElements;
        for (const Element& element : active) {
            m_InactiveElements.insert(element);
            m_Pool.Release(element);
        }
        m_ActiveElements.clear();
    }

    void Clear() {
        m_InactiveElements.clear();
        m_ActiveElements.clear();
        m_Pool.Clear();
    }

private:
    Element Create() {
        const auto copy = Engine::Instantiate(m_Prefab->GetGameObject(), m_ReleasedParent.Get());
        Element element = copy->template GetComponent<T>();
        element->OnCreate();
        return element;
    }

    void OnGet(const Element& element) {
        if (m_ActivateOnGet) {
            element->GetGameObject()->SetActive(true);
        }
        element->OnGet();
    }

    void OnRelease(const Element& element) {
        if (m_ChangeParentOnRelease) {
            element->GetTransform()->SetParent(m_ReleasedParent.Get(), true);
        }
        if (m_DeactivateOnRelease) {
            element->GetGameObject()->SetActive(false);
        }
        element->OnRelease();
    }

    ObjectPool<Element> m_Pool;
    Elements m_InactiveElements;
    Elements m_ActiveElements;
    bool m_ActivateOnGet = true;
    bool m_DeactivateOnRelease = true;
    bool m_ChangeParentOnRelease = true;
    Engine::Ref<T> m_Prefab;
    Engine::Ref<Engine::Transform> m_ReleasedParent;
};

}  // namespace Quorvel::ZR2024
