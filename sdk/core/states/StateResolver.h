#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "sdk/core/helpers/KavrinSdkException.h"
#include "sdk/core/helpers/TypeNames.h"
#include "sdk/core/states/StateObserver.h"

namespace Kavrin {

/// The client's store of shared states, one holder per state type, made by the client and handed to every component.
/// Holders are never removed. Any thread.
class StateResolver {
public:
    /// Fails with 103 when T already has a holder, also one that an observer made.
    template <class T>
    void Register(std::shared_ptr<T> defaultValue) {
        const std::scoped_lock lock(m_Mutex);
        if (m_Holders.contains(typeid(T))) {
            throw KavrinSdkException(103, "State with type '" + ShortTypeName<T>() + "' is already registered");
        }
        m_Holders.emplace(typeid(T), std::make_shared<StateHolder<T>>(std::move(defaultValue)));
    }

    template <class T>
    bool IsRegistered() const {
        const std::scoped_lock lock(m_Mutex);
        return m_Holders.contains(typeid(T));
    }

    /// Makes an empty holder first when T has none.
    template <class T>
    std::unique_ptr<StateObserver<T>> CreateLinkedObserver() {
        std::shared_ptr<StateHolder<T>> holder;
        {
            const std::scoped_lock lock(m_Mutex);
            auto& slot = m_Holders[typeid(T)];
            if (!slot) {
                slot = std::make_shared<StateHolder<T>>(nullptr);
            }
            holder = std::static_pointer_cast<StateHolder<T>>(slot);
        }
        return std::make_unique<StateObserver<T>>(holder);
    }

private:
    mutable std::mutex m_Mutex;
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_Holders;
};

}  // namespace Kavrin
