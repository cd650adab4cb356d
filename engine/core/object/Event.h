#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "engine/core/object/Owner.h"

namespace Engine {

/// Names one subscription. The default value names none.
enum class SubscriptionId : uint64_t {};

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase& other);
    EventBase& operator=(const EventBase& other);
    ~EventBase();

    void Unsubscribe(SubscriptionId id);
    void UnsubscribeAll(const Owner* owner);
    void Clear();

    /// Subscriptions whose owner still lives.
    size_t Count() const;
    bool IsEmpty() const { return Count() == 0; }

protected:
    /// The bytes of a function or method pointer; all zero for a lambda.
    using Identity = std::array<uintptr_t, 2>;

    struct Handler {
        SubscriptionId id{};
        std::shared_ptr<Lifetime> owner;
        Identity identity{};
        std::shared_ptr<const void> function;

        bool IsAlive() const { return !owner || owner->alive; }
    };
    using Handlers = std::vector<Handler>;

    template <class Pointer>
    static Identity IdentityOf(Pointer pointer) {
        Identity identity{};
        std::memcpy(identity.data(), &pointer, sizeof(pointer));
        return identity;
    }

    SubscriptionId Add(const Owner* owner, Identity identity, std::shared_ptr<const void> function);
    void RemoveLast(const Owner* owner, Identity identity);
    /// The handlers as they are now. It neither waits nor allocates, so that the mixer thread may raise.
    std::shared_ptr<const Handlers> Snapshot() const;

private:
    /// One list of handlers, replaced and never changed.
    struct Published {
        std::shared_ptr<const Handlers> List;
    };

    void Change(const std::function<void(Handlers&)>& change);
    /// Makes `handlers` the list that raises see. Needs m_Mutex; what it hands back is freed after the lock.
    std::vector<std::unique_ptr<const Published>> Publish(std::shared_ptr<const Handlers> handlers);

    // Held by whoever changes the list, never by a raise.
    mutable std::mutex m_Mutex;
    std::atomic<const Published*> m_Current = nullptr;
    // Raises that are taking their snapshot: a replaced list is freed only once none is.
    mutable std::atomic<int> m_Readers = 0;
    std::vector<std::unique_ptr<const Published>> m_Replaced;  // under m_Mutex
};

/// A multicast callback. A subscription ends with its owner. A raise calls the handlers that were there when it
/// began, in order, without allocating; a handler may change the event or destroy its sender. An exception ends the
/// raise and reaches the raiser. Subscribing is safe against a raise on another thread.
template <class... Args>
class Event : public EventBase {
public:
    using Function = std::function<void(Args...)>;
    using EventBase::Unsubscribe;

    /// A null owner makes a subscription that lasts until it is removed.
    SubscriptionId Subscribe(const Owner* owner, Function function) {
        return Add(owner, {}, std::make_shared<Function>(std::move(function)));
    }

    /// Subscribing twice calls twice, and needs two removals.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> SubscriptionId Subscribe(T* owner, Method method) {
        Function call = [owner, method](Args... args) { (owner->*method)(args...); };
        return Add(owner, IdentityOf(method), std::make_shared<Function>(std::move(call)));
    }

    SubscriptionId Subscribe(void (*function)(Args...)) {
        return Add(nullptr, IdentityOf(function), std::make_shared<Function>(function));
    }

    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Owner* owner, Method method) { RemoveLast(owner, IdentityOf(method)); }

    void Unsubscribe(void (*function)(Args...)) { RemoveLast(nullptr, IdentityOf(function)); }

    void Raise(Args... args) const {
        const auto handlers = Snapshot();
        if (!handlers) {
            return;
        }
        for (const Handler& handler : *handlers) {
            if (handler.IsAlive()) {
                (*static_cast<const Function*>(handler.function.get()))(args...);
            }
        }
    }
};

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto BindToOwner(const Owner* owner, Callback callback) {
    return [lifetime = owner->GetLifetime(), callback = std::move(callback)](auto&&... args) mutable {
        if (lifetime->alive) {
            callback(std::forward<decltype(args)>(args)...);
        }
    };
}

}  // namespace Engine
