#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/reflection/Boxed.h"

namespace Engine {

/// A field or a method, with the class that lists it.
template <class Info>
struct Member {
    const TypeInfo* declaredBy = nullptr;
    const Info* info = nullptr;

    explicit operator bool() const { return info != nullptr; }
    const Info* operator->() const { return info; }
};

/// Searches the class and its bases. Failing an exact match, case and a leading "m_" or "_" are ignored.
Member<FieldInfo> FindField(const TypeInfo& type, std::string_view name);

/// All overloads, those of the most derived class first.
std::vector<Member<MethodInfo>> FindMethods(const TypeInfo& type, std::string_view name);

/// The start of the whole object, which is what goes with `GetType()`.
void* InstanceOf(Object& object);

/// Calls the overload that takes the argument, else the one that takes none, else sets the field of that name.
/// False when there is no such member.
bool CallMethod(Object& target, std::string_view name, const Boxed& argument = {});

/// Members named by a dotted path such as "color.a", resolved once. The path may lead through records, handles and
/// shared pointers; a missing one on the way throws `NullReferenceError`.
class MemberPath {
public:
    /// None when a word of the path names no member.
    static std::optional<MemberPath> Find(const TypeInfo& type, std::string_view path);

    const TypeInfo& ValueType() const;

    /// `instance` points at an object of the type that the path was found on.
    Boxed Get(void* instance) const;
    /// Converts the value as `Boxed::ConvertTo` does, and throws `DataError` when it cannot.
    void Set(void* instance, const Boxed& value) const;

    Boxed Get(Object& object) const;
    void Set(Object& object, const Boxed& value) const;

private:
    struct Step {
        const TypeInfo* on;
        Member<FieldInfo> field;
    };

    void Walk(size_t index, void* instance, const Boxed* in, Boxed* out) const;
    void* RootOf(Object& object) const;

    std::vector<Step> m_Steps;
};

}  // namespace Engine
