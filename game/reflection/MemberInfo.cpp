/*
 * Resolves a dotted path into a chain of accessors, then reads or writes values whose type is
 * known only at run time. GetMemberInfo builds the chain by recursion, one link for each word. A
 * read hands each link's value to the next; a write reads up to the last link and assigns there.
 * Holder finds the memory that a link works on, and Fitted decides whether a value may go in.
 */
#include "game/reflection/MemberInfo.h"

#include <fmt/format.h>

#include "engine/core/reflection/Node.h"
#include "game/reflection/ReflectionUtils.h"

namespace Quorvel::Reflection {
namespace {

/// The record that a value of `type` is or points at, for the lookup of the next word.
const Engine::TypeInfo& RecordBehind(const Engine::TypeInfo& type) {
    if (type.kind == Engine::TypeInfo::Kind::Handle || type.kind == Engine::TypeInfo::Kind::Shared) {
        return type.operations.element();
    }
    return type;
}

// Reads the value's type without a test, so the value must not be empty; both callers check that
// first.
bool DerivesFrom(const Engine::Boxed& value, const Engine::TypeInfo& type) {
    const Engine::TypeInfo& own = *value.Type();
    // Two handles are compared by what they point at, so a handle to a derived class fits a member
    // that holds a handle to its base.
    if (own.kind == Engine::TypeInfo::Kind::Handle && type.kind == Engine::TypeInfo::Kind::Handle) {
        return own.operations.element().IsA(type.operations.element());
    }
    return own.IsA(type);
}

/// `value` as a `type`, or empty: only a value of that type, or of a type derived from it, fits; no number changes
/// its type on the way.
Engine::Boxed Fitted(const Engine::Boxed& value, const Engine::TypeInfo& type) {
    const bool fits = value && (value.Type() == &type || DerivesFrom(value, type));
    return fits ? value.ConvertTo(type) : Engine::Boxed();
}

}  // namespace

std::shared_ptr<MemberInfo> MemberInfo::GetMemberInfo(const Engine::TypeInfo& type, std::string_view memberNamePath) {
    const std::size_t dot = memberNamePath.find('.');
    // For "a.b.c" the dot is at 1: "a" is looked up here and "b.c" goes to the recursion. Without
    // a dot, substr takes the whole path as the last word.
    const Engine::Member<Engine::FieldInfo> member = Engine::FindField(type, memberNamePath.substr(0, dot));
    if (!member) {
        return nullptr;
    }
    std::shared_ptr<MemberInfo> info;
    // A negative offset marks a member that has no place of its own in the object and is reached
    // through its getter and setter.
    if (member->offset < 0) {
        info = std::make_shared<PropertyInfo>(type, member);
    } else {
        info = std::make_shared<FieldInfo>(type, member);
    }
    if (dot == std::string_view::npos) {
        return info;
    }
    info->subMemberInfo = GetMemberInfo(RecordBehind(info->GetCurrentMemberType()), memberNamePath.substr(dot + 1));
    // One unresolved word further down drops the whole chain, so a caller gets either a complete
    // path or none.
    return info->subMemberInfo ? info : nullptr;
}

const MemberInfo& MemberInfo::GetLastMember() const {
    const MemberInfo* last = this;
    while (last->subMemberInfo) {
        last = last->subMemberInfo.get();
    }
    return *last;
}

Engine::Boxed MemberInfo::GetValue(const Engine::Boxed& object) const {
    Engine::Boxed value = GetCurrentValue(object);
    return subMemberInfo ? subMemberInfo->GetValue(value) : value;
}

Engine::Boxed MemberInfo::GetValue(Engine::Object& object) const {
    return GetValue(Engine::Boxed::Of(Engine::Ref<Engine::Object>(&object)));
}

void MemberInfo::SetValue(const Engine::Boxed& object, const Engine::Boxed& value) const {
    if (subMemberInfo) {
        subMemberInfo->SetValue(GetCurrentValue(object), value);
        return;
    }
    const Engine::TypeInfo& memberType = GetCurrentMemberType();
    // An empty value has no type to convert from, so it goes straight to SetCurrentValue, where
    // Fitted leaves it empty and the write ends in a DataError.
    if (value && value.Type() != &memberType && !DerivesFrom(value, memberType)) {
        // ImplicitCast returns the value unchanged when both types are numbers or no conversion
        // applies. A boxed float for an int member therefore still arrives as a float and is
        // refused by Fitted.
        SetCurrentValue(object, ReflectionUtils::ImplicitCast(value, *value.Type(), memberType));
        return;
    }
    SetCurrentValue(object, value);
}

void MemberInfo::SetValue(Engine::Object& object, const Engine::Boxed& value) const {
    SetValue(Engine::Boxed::Of(Engine::Ref<Engine::Object>(&object)), value);
}

const Engine::TypeInfo& MemberInfo::GetCurrentMemberType() const {
    return Info().type();
}

void* MemberInfo::Holder(const Engine::Boxed& object) const {
    if (!object) {
        throw Engine::NullReferenceError(fmt::format("No object holds '{}'", Info().name));
    }
    void* instance = object.Data();
    const Engine::TypeInfo* type = object.Type();
    if (type->kind == Engine::TypeInfo::Kind::Handle) {
        Engine::Object* target = type->operations.target(instance);
        if (target == nullptr) {
            throw Engine::NullReferenceError(fmt::format("No object holds '{}'", Info().name));
        }
        // Pointer and type change together from the handle to the object behind it, because Upcast
        // has to start from the object's actual class.
        instance = Engine::InstanceOf(*target);
        type = &target->GetType();
    }
    // The offset and the accessors count from the class that declares the member, which may be a
    // base of the object's class.
    void* holder = type->Upcast(instance, *m_Member.declaredBy);
    if (holder == nullptr) {
        throw Engine::DataError(fmt::format("A {} has no '{}'", type->FullName(), Info().name));
    }
    return holder;
}

Engine::Boxed PropertyInfo::GetCurrentValue(const Engine::Boxed& object) const {
    // The getter writes into storage that it is given, so a box of the member's type has to exist
    // before the call.
    const Engine::Boxed value(GetCurrentMemberType());
    Info().get(Holder(object), value.Data());
    return value;
}

void PropertyInfo::SetCurrentValue(const Engine::Boxed& object, const Engine::Boxed& value) const {
    const Engine::Boxed typed = Fitted(value, GetCurrentMemberType());
    // A property without a setter refuses all values. The test comes before Holder, so an unfit
    // value is reported even when the object is missing too.
    if (!typed || !Info().set) {
        throw Engine::DataError(fmt::format("'{}' cannot take that value", Info().name));
    }
    Info().set(Holder(object), typed.Data());
}

Engine::Boxed FieldInfo::GetCurrentValue(const Engine::Boxed& object) const {
    return Engine::Boxed::CopyOf(GetCurrentMemberType(), static_cast<char*>(Holder(object)) + Info().offset);
}

void FieldInfo::SetCurrentValue(const Engine::Boxed& object, const Engine::Boxed& value) const {
    const Engine::TypeInfo& type = GetCurrentMemberType();
    const Engine::Boxed typed = Fitted(value, type);
    if (!typed || type.operations.assign == nullptr) {
        throw Engine::DataError(fmt::format("'{}' cannot take that value", Info().name));
    }
    type.operations.assign(static_cast<char*>(Holder(object)) + Info().offset, typed.Data());
}

}  // namespace Quorvel::Reflection
