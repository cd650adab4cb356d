#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Component.h"
#include "framework/data/Value.h"

namespace ZADidaz::EngineExtensions {

/// True for an empty pointer, handle, callback or value, and for a pointer to a destroyed engine object.
template <class Handle>
bool IsNull(const Handle& object) {
    if constexpr (std::same_as<Handle, Value>) {
        return object.IsNull();
    } else if constexpr (std::is_null_pointer_v<Handle>) {
        return true;
    } else if constexpr (std::is_pointer_v<Handle> && std::is_polymorphic_v<std::remove_pointer_t<Handle>>) {
        const auto* owner = dynamic_cast<const Engine::Owner*>(object);
        return !object || (owner && !owner->IsAlive());
    } else {
        return !object;
    }
}

template <class Handle>
bool IsNonNull(const Handle& object) {
    return !IsNull(object);
}

/// Logs "<objName> is invalid".
void ReportInvalid(std::string_view objName, const Engine::Object* context = nullptr);

/// Whether the object is there; a missing one is reported by name. `debugBreak` marks the checks that should never
/// fail; this host has no debugger to pause for them.
template <class Handle>
bool IsValid(const Handle& object, std::string_view objName, [[maybe_unused]] bool debugBreak = true,
             const Engine::Object* context = nullptr, bool logError = true) {
    if (IsNonNull(object)) {
        return true;
    }
    if (logError) {
        ReportInvalid(objName, context);
    }
    return false;
}

void CancelUnunsedWarning(const auto& /*object*/) {}

template <class T>
Engine::Ref<T> GetOrAddComponent(Engine::GameObject& object) {
    return object.GetOrAddComponent<T>();
}

void ReportEmptyInterface(const std::type_info& objectType);
void ReportUselessConversion(const std::type_info& wantedType);

/// The object as the interface T, or null when it is none or has been destroyed. An interface is an abstract class
/// outside the object models; converting to anything else works, with a warning.
template <class T, class From>
T* SafeConvert(From* object) {
    T* converted = dynamic_cast<T*>(object);
    if (!converted) {
        return nullptr;
    }
    if (IsNull(object)) {
        ReportEmptyInterface(typeid(*object));
        return nullptr;
    }
    if constexpr (!std::is_abstract_v<T> || std::derived_from<T, Engine::Owner>) {
        ReportUselessConversion(typeid(T));
    }
    return converted;
}

/// These two empty a variable whose object is gone, and answer whether it still holds one.
template <class T>
bool SafeConvert(T** value) {
    *value = SafeConvert<T, T>(*value);
    return *value != nullptr;
}

template <class T>
bool SafeConvert(Engine::Ref<T>& value) {
    value = SafeConvert<T, T>(value.Get());
    return value.Get() != nullptr;
}

}  // namespace ZADidaz::EngineExtensions
