/*
 * Resolves two member paths into cached accessors, then copies the value read through the first
 * into the second. Resolve only stores what it finds, so a bad path stays silent until OnUpdate
 * runs and throws.
 */
#include "game/helpers/ReflectionGetter.h"

#include "engine/core/reflection/Node.h"

namespace Quorvel {
namespace {

const Engine::Registered<ReflectionGetter> c_ReflectionGetterType;

// A null object gives no path, because its type could not be asked for.
std::optional<Engine::MemberPath> Find(const Engine::Ref<Engine::Object>& object, const std::string& path) {
    if (!object) {
        return std::nullopt;
    }
    return Engine::MemberPath::Find(object->GetType(), path);
}

}  // namespace

void ReflectionGetter::Describe(Engine::TypeBuilder<ReflectionGetter>& type) {
    type.Field("GetObject", &ReflectionGetter::m_GetObject);
    type.Field("GetValuePath", &ReflectionGetter::m_GetValuePath);
    type.Field("SetObject", &ReflectionGetter::m_SetObject);
    type.Field("SetValuePath", &ReflectionGetter::m_SetValuePath);
    type.Method("OnUpdate", &ReflectionGetter::OnUpdate);
}

void ReflectionGetter::OnEnable() {
    // Must come before OnUpdate, which reads only the cached members.
    Resolve();
    OnUpdate();
}

void ReflectionGetter::Resolve() {
    m_GetMember = Find(m_GetObject, m_GetValuePath);
    m_SetMember = Find(m_SetObject, m_SetValuePath);
}

void ReflectionGetter::OnUpdate() {
    // The object is tested beside its member, since a cached member says nothing about the
    // reference's present state.
    if (!m_GetMember || !m_GetObject) {
        throw Engine::DataError("ReflectionGetter on " + Name() + " cannot read \"" + m_GetValuePath + "\"");
    }
    if (!m_SetMember || !m_SetObject) {
        throw Engine::DataError("ReflectionGetter on " + Name() + " cannot write \"" + m_SetValuePath + "\"");
    }
    m_SetMember->Set(*m_SetObject, m_GetMember->Get(*m_GetObject));
}

}  // namespace Quorvel
