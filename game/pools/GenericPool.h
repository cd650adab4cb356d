#pragma once

#include <unordered_set>

#include "engine/core/object/Ref.h"
#include "game/pools/ObjectPool.h"

namespace Quorvel {

/// A pool that also knows which of its elements are handed out and which it holds, so that a screen can give back
/// all that it took at once. Elements are told apart by identity. Derived classes make, prepare and drop them.
/// Main thread only.
template <class T>
class GenericPool {
public:
    using Element = Engine::Ref<T>;
    using Elements = std::unordered_set<Element>;

    GenericPool(const GenericPool&) = delete;
    GenericPool& operator=(const GenericPool&) = delete;
    virtual ~GenericPool() = default;

    const Elements& InactiveElements() const { return m_InactiveElements; }
    const Elements& ActiveElements() const { return m_ActiveElements; }

    Element Get() {
        Element element = m_Pool.Get();
        m_InactiveElements.erase(element);
        m_ActiveElements.insert(element);
        return element;
    }

    /// Also takes an element that another pool made. Throws std::invalid_argument for one that it holds already.
    bool Release(const Element& element) {
        m_InactiveElements.insert(element);
        m_ActiveElements.erase(element);
        m_Pool.Release(element);
        return true;
    }

    void ReleaseAll() {
        const Elements active = m_ActiveElements;
        for (const Element& element : active) {
            m_InactiveElements.insert(element);
            m_Pool.Release(element);
        }
        m_ActiveElements.clear();
    }

    /// Drops what the pool holds and forgets what it handed out, without destroying that.
    void Clear() {
        m_InactiveElements.clear();
        m_ActiveElements.clear();
        m_Pool.Clear();
    }

protected:
    GenericPool()
        : m_Pool({[this] { return CreateElement(); }, [this](const Element& element) { OnGet(element); },
                  [this](const Element& element) { OnRelease(element); },
                  [this](const Element& element) { DestroyElement(element); }}) {}

    virtual Element Create() = 0;
    virtual void Destroy(const Element& element) = 0;
    virtual void OnGet(const Element& element) = 0;
    virtual void OnRelease(const Element& element) = 0;

private:
    Element CreateElement() {
        Element element = Create();
        m_InactiveElements.insert(element);
        return element;
    }

    void DestroyElement(const Element& element) {
        m_InactiveElements.erase(element);
        m_ActiveElements.erase(element);
        Destroy(element);
    }

    Elements m_InactiveElements;
    Elements m_ActiveElements;
    ObjectPool<Element> m_Pool;
};

}  // namespace Quorvel
