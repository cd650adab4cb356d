#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

#include "engine/core/object/Owner.h"

namespace Engine {

/// Thrown on going through a handle whose target is missing or destroyed.
class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType, bool destroyed);

/// A handle that owns nothing and reads as null once its target is destroyed. It converts to and from `T*`, so
/// functions take plain pointers, and return and store handles. `T` may be incomplete, or an interface of an owner.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    Ref(T* target) : m_Target(target) {
        if (target == nullptr) {
            return;
        }
        if constexpr (std::is_base_of_v<Owner, T>) {
            m_Lifetime = static_cast<const Owner*>(target)->GetLifetime();
        } else {
            m_Lifetime = dynamic_cast<const Owner&>(*target).GetLifetime();
        }
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : m_Target(other.Get()), m_Lifetime(other.m_Lifetime) {}

    /// Null when missing or destroyed.
    T* Get() const { return m_Lifetime && m_Lifetime->alive ? m_Target : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (target == nullptr) {
            ThrowNullReference(typeid(T*), m_Lifetime != nullptr);
        }
        return *target;
    }

    /// The target as a `U`, or null when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Stays the same, and unique, for as long as this handle is kept, also after the target's end.
    const void* Identity() const { return m_Lifetime.get(); }

    /// Orders by identity, so that a handle keeps its place in a map when its target dies.
    friend bool operator<(const Ref& a, const Ref& b) { return std::less<>()(a.Identity(), b.Identity()); }

private:
    template <class U>
    friend class Ref;

    T* m_Target = nullptr;
    std::shared_ptr<Lifetime> m_Lifetime;
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& ref) const { return std::hash<const void*>()(ref.Identity()); }
};

template <class T>
struct std::equal_to<Engine::Ref<T>> {
    bool operator()(const Engine::Ref<T>& a, const Engine::Ref<T>& b) const { return a.Identity() == b.Identity(); }
};
