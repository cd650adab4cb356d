#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace Quorvel {

/// Keeps elements for reuse: hands out a held one or makes a new one, and takes them back up to a maximum, beyond
/// which it drops them. The owner says how to make, prepare and drop an element. Main thread only.
template <class T>
class ObjectPool {
public:
    struct Actions {
        std::function<T()> create;
        std::function<void(const T&)> onGet;
        std::function<void(const T&)> onRelease;
        /// May be empty: a dropped element is then only forgotten.
        std::function<void(const T&)> onDestroy;
    };

    static constexpr int c_DefaultCapacity = 10;
    static constexpr int c_MaxSize = 10000;

    explicit ObjectPool(Actions actions, bool collectionCheck = true, int defaultCapacity = c_DefaultCapacity,
                        int maxSize = c_MaxSize)
        : m_Actions(std::move(actions)), m_CollectionCheck(collectionCheck), m_MaxSize(maxSize) {
        m_Held.reserve(static_cast<std::size_t>(std::max(defaultCapacity, 0)));
    }

    int CountInactive() const { return static_cast<int>(m_Held.size()); }

    T Get() {
        T element;
        if (m_Held.empty()) {
            element = m_Actions.create();
        } else {
            element = std::move(m_Held.back());
            m_Held.pop_back();
        }
        if (m_Actions.onGet) {
            m_Actions.onGet(element);
        }
        return element;
    }

    /// Throws std::invalid_argument for an element that the pool holds already, when the check is on.
    void Release(const T& element) {
        const auto same = [&element](const T& held) { return std::equal_to<T>()(held, element); };
        if (m_CollectionCheck && std::find_if(m_Held.begin(), m_Held.end(), same) != m_Held.end()) {
            throw std::invalid_argument("Trying to release an object that has already been released to the pool.");
        }
        if (m_Actions.onRelease) {
            m_Actions.onRelease(element);
        }
        if (CountInactive() < m_MaxSize) {
            m_Held.push_back(element);
        } else if (m_Actions.onDestroy) {
            m_Actions.onDestroy(element);
        }
    }

    /// Drops every held element.
    void Clear() {
        std::vector<T> held = std::move(m_Held);
        m_Held.clear();
        if (m_Actions.onDestroy) {
            for (const T& element : held) {
                m_Actions.onDestroy(element);
            }
        }
    }

private:
    Actions m_Actions;
    bool m_CollectionCheck;
    int m_MaxSize;
    std::vector<T> m_Held;
};

}  // namespace Quorvel
