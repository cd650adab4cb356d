#pragma once

#include <memory>
#include <string_view>

#include "engine/core/reflection/Boxed.h"
#include "engine/core/reflection/Members.h"

namespace Quorvel::Reflection {

/// One word of a dotted member path, resolved once on a type, with the accessor of the next word. Each accessor
/// reads from the value that the one before gave, so a write through a record on the way goes into a copy of it,
/// and only objects on the way pass it on. Main thread only.
class MemberInfo {
public:
    virtual ~MemberInfo() = default;

    /// The chain for `memberNamePath` on `type`, or none when a word names no property or field.
    static std::shared_ptr<MemberInfo> GetMemberInfo(const Engine::TypeInfo& type, std::string_view memberNamePath);

    const MemberInfo& GetLastMember() const;

    /// `object` is a boxed record or a boxed handle of the type that the path was resolved on.
    Engine::Boxed GetValue(const Engine::Boxed& object) const;
    Engine::Boxed GetValue(Engine::Object& object) const;
    /// Converts `value` through the member type's implicit conversion when it is neither of that type nor derived
    /// from it. Throws `Engine::DataError` when the member cannot take it.
    void SetValue(const Engine::Boxed& object, const Engine::Boxed& value) const;
    void SetValue(Engine::Object& object, const Engine::Boxed& value) const;

    virtual const Engine::TypeInfo& GetCurrentMemberType() const;
    virtual Engine::Boxed GetCurrentValue(const Engine::Boxed& object) const = 0;
    virtual void SetCurrentValue(const Engine::Boxed& object, const Engine::Boxed& value) const = 0;

    std::shared_ptr<MemberInfo> subMemberInfo;

protected:
    MemberInfo(const Engine::TypeInfo& on, Engine::Member<Engine::FieldInfo> member) : m_On(&on), m_Member(member) {}

    /// Where this member's holder lies inside `object`; throws when `object` is none or of another type.
    void* Holder(const Engine::Boxed& object) const;
    const Engine::FieldInfo& Info() const { return *m_Member.info; }

private:
    const Engine::TypeInfo* m_On;
    Engine::Member<Engine::FieldInfo> m_Member;
};

/// A member behind a getter and a setter.
class PropertyInfo : public MemberInfo {
public:
    PropertyInfo(const Engine::TypeInfo& on, Engine::Member<Engine::FieldInfo> property) : MemberInfo(on, property) {}

    Engine::Boxed GetCurrentValue(const Engine::Boxed& object) const override;
    void SetCurrentValue(const Engine::Boxed& object, const Engine::Boxed& value) const override;
};

/// A member stored in the object.
class FieldInfo : public MemberInfo {
public:
    FieldInfo(const Engine::TypeInfo& on, Engine::Member<Engine::FieldInfo> field) : MemberInfo(on, field) {}

    Engine::Boxed GetCurrentValue(const Engine::Boxed& object) const override;
    void SetCurrentValue(const Engine::Boxed& object, const Engine::Boxed& value) const override;
};

}  // namespace Quorvel::Reflection
