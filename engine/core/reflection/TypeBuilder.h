#pragma once

#include <bit>
#include <functional>
#include <type_traits>

#include "engine/core/reflection/TypeInfo.h"

namespace Engine {

template <class T>
const TypeInfo& TypeOf();

/// What a class lists its members with, once, in `static void Describe(Engine::TypeBuilder<T>& type)`. That list
/// drives loading from content, cloning, JSON, animation, bound events and access by path. Base classes list their
/// own members. Include TypeOf.h (or Object.h) to use it.
///
///     type.Field("m_Delay", &AutoHide::m_Delay);
///     type.Property("alpha", &AutoHide::Alpha, &AutoHide::SetAlpha);
///     type.Method("Hide", &AutoHide::Hide);
///
/// A member may be a number, bool, string, enumeration, `Ref`, described record, `Node`, or an optional,
/// shared_ptr, vector, array or map of these.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeMembers& members) : m_Members(members) {}

    template <class Value, class Class>
    TypeBuilder& Field(const char* name, Value Class::*field) {
        m_Members.fields.push_back({name, &TypeOf<Value>, OffsetOf<Value>(field)});
        return *this;
    }

    /// A field behind accessors (methods, or lambdas that take the object first). On a load or a clone the setter
    /// runs before the creation hook, in the order of the file or of this list.
    template <class Getter, class Setter>
    TypeBuilder& Property(const char* name, Getter getter, Setter setter) {
        using Value = std::decay_t<std::invoke_result_t<Getter, T&>>;
        ReadOnly(name, getter);
        m_Members.fields.back().set = Call<Value>(setter);
        m_Members.fields.back().stored = true;
        return *this;
    }

    /// A property that only presents other fields: it can be loaded, animated and reached by path, but is neither
    /// cloned nor written.
    template <class Getter, class Setter>
    TypeBuilder& Derived(const char* name, Getter getter, Setter setter) {
        Property(name, getter, setter);
        m_Members.fields.back().stored = false;
        return *this;
    }

    template <class Getter>
    TypeBuilder& ReadOnly(const char* name, Getter getter) {
        using Value = std::decay_t<std::invoke_result_t<Getter, T&>>;
        const auto get = [getter](const void* instance, void* out) {
            *static_cast<Value*>(out) = std::invoke(getter, *static_cast<T*>(const_cast<void*>(instance)));
        };
        m_Members.fields.push_back({name, &TypeOf<Value>, -1, get, nullptr, false});
        return *this;
    }

    /// A key for content that sets other fields, as in `Shorthand<std::string>("anchor", &T::SetAnchorPreset)`.
    template <class Value, class Setter>
    TypeBuilder& Shorthand(const char* name, Setter setter) {
        m_Members.fields.push_back({name, &TypeOf<Value>, -1, nullptr, Call<Value>(setter), false});
        return *this;
    }

    /// A method or a lambda on `T&` without parameters. Its result is dropped.
    template <class Function>
    requires std::is_invocable_v<Function, T&> TypeBuilder& Method(const char* name, Function method) {
        const auto call = [method](void* instance, const void*) {
            static_cast<void>(std::invoke(method, *static_cast<T*>(instance)));
        };
        m_Members.methods.push_back({name, nullptr, call});
        return *this;
    }

    /// A method with one parameter. A parameter that points at an object is given as a `Ref`.
    template <class Result, class Class, class Parameter>
    TypeBuilder& Method(const char* name, Result (Class::*method)(Parameter)) {
        using Plain = std::decay_t<Parameter>;
        using Handle = Ref<std::remove_const_t<std::remove_pointer_t<Plain>>>;
        using Text = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
        return MethodWith<std::conditional_t<std::is_pointer_v<Plain>, Handle, Text>>(name, method);
    }

    template <class Parameter, class Function>
    TypeBuilder& MethodWith(const char* name, Function method) {
        m_Members.methods.push_back({name, &TypeOf<Parameter>, Call<Parameter>(method)});
        return *this;
    }

    /// A component that is added to the same object first when it is missing.
    template <class Component>
    TypeBuilder& Requires() {
        m_Members.requirements.push_back(&TypeOf<Component>);
        return *this;
    }

    /// Reads a form of the class's own, such as a colour from a text. `bool reader(T&, const Node&, ReadContext&)`
    /// answers false to have the node read field by field. Derived classes inherit it.
    template <class Function>
    TypeBuilder& Reader(Function reader) {
        m_Members.reader = [reader](void* instance, const Node& node, ReadContext& context) {
            return std::invoke(reader, *static_cast<T*>(instance), node, context);
        };
        return *this;
    }

    /// `Node writer(const T&)` replaces the JSON form.
    template <class Function>
    TypeBuilder& Writer(Function writer) {
        m_Members.writer = [writer](const void* value) { return std::invoke(writer, *static_cast<const T*>(value)); };
        return *this;
    }

    /// Runs before the fields are written or cloned.
    template <class Function>
    TypeBuilder& BeforeSave(Function hook) {
        m_Members.beforeSave = [hook](void* instance) { std::invoke(hook, *static_cast<T*>(instance)); };
        return *this;
    }

    /// Runs after the fields were read or cloned.
    template <class Function>
    TypeBuilder& AfterLoad(Function hook) {
        m_Members.afterLoad = [hook](void* instance) { std::invoke(hook, *static_cast<T*>(instance)); };
        return *this;
    }

    /// JSON members that the class does not list are kept in this node and written back after the fields.
    template <class Class>
    TypeBuilder& KeepUnknown(Node Class::*field) {
        m_Members.unknownMembersOffset = OffsetOf<Node>(field);
        return *this;
    }

private:
    /// In the Itanium ABI a pointer to a data member is its offset, which spares two functions for every field.
    template <class Value>
    static std::ptrdiff_t OffsetOf(Value T::*field) {
        return std::bit_cast<std::ptrdiff_t>(field);
    }

    template <class Value, class Function>
    static std::function<void(void*, const void*)> Call(Function function) {
        return [function](void* instance, const void* value) {
            static_cast<void>(std::invoke(function, *static_cast<T*>(instance), *static_cast<const Value*>(value)));
        };
    }

    TypeMembers& m_Members;
};

}  // namespace Engine
