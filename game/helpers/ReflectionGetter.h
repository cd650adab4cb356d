#pragma once

#include <optional>
#include <string>

#include "engine/core/reflection/Members.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// Copies one value from a member path of one object to a member path of another, converting it where the types
/// differ: when enabled, and whenever content calls `OnUpdate`. The paths are resolved on the objects' own classes
/// when enabled and when a field changes. Main thread only.
class ReflectionGetter : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ReflectionGetter>& type);

    /// Throws, naming what is missing, while an object or a path is missing or does not resolve.
    void OnUpdate();

protected:
    void OnEnable() override;
    void OnValidate() override { Resolve(); }

private:
    void Resolve();

    Engine::Ref<Engine::Object> m_GetObject;
    std::string m_GetValuePath;
    std::optional<Engine::MemberPath> m_GetMember;
    Engine::Ref<Engine::Object> m_SetObject;
    std::string m_SetValuePath;
    std::optional<Engine::MemberPath> m_SetMember;
};

}  // namespace Quorvel
