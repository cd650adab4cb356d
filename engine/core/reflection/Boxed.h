#pragma once

#include "engine/core/object/Object.h"

namespace Engine {

/// A value of any described type, with that type. Copies share the value.
class Boxed {
public:
    static void Describe(TypeBuilder<Boxed>& type);

    Boxed() = default;

    /// The type's default value. Throws when it has none.
    explicit Boxed(const TypeInfo& type);

    template <class T>
    static Boxed Of(T value) {
        return Boxed(TypeOf<T>(), std::make_shared<T>(std::move(value)));
    }

    static Boxed CopyOf(const TypeInfo& type, const void* value);

    explicit operator bool() const { return m_Type != nullptr; }
    const TypeInfo* Type() const { return m_Type; }
    void* Data() const { return m_Value.get(); }

    /// Null unless the value is exactly a `T`.
    template <class T>
    T* As() const {
        return m_Type == &TypeOf<T>() ? static_cast<T*>(Data()) : nullptr;
    }

    /// The value as another type: a number as another number, a handle as one to another class of its target, or
    /// through a registered conversion. Empty when there is no way.
    Boxed ConvertTo(const TypeInfo& type) const;

private:
    Boxed(const TypeInfo& type, std::shared_ptr<void> value) : m_Type(&type), m_Value(std::move(value)) {}

    const TypeInfo* m_Type = nullptr;
    std::shared_ptr<void> m_Value;
};

void RegisterConversion(TypeGetter from, TypeGetter to, Boxed (*convert)(const void* value));

/// A constant of this type lets `Boxed::ConvertTo` use the C++ conversion from one type to the other.
template <class From, class To>
struct ImplicitConversion {
    ImplicitConversion() {
        RegisterConversion(&TypeOf<From>, &TypeOf<To>,
                           [](const void* value) { return Boxed::Of<To>(To(*static_cast<const From*>(value))); });
    }
};

}  // namespace Engine
