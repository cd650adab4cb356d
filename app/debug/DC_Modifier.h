/*
 * Keeps three floats, a vector and a list of strings in one component and gives static read and
 * write access to them through Inst(), with no range check and no change event.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/math/Vector.h"
#include "framework/managers/DebugComponent.h"

namespace QBGame {

/// Free values for developer experiments; nothing of the app reads them. Main thread only.
class DC_Modifier : public ZADidaz::DebugComponent<DC_Modifier> {
public:
    static void Describe(Engine::TypeBuilder<DC_Modifier>& type);

    static float Float1() { return Inst()->m_Float1; }
    static void SetFloat1(float value) { Inst()->m_Float1 = value; }
    static float Float2() { return Inst()->m_Float2; }
    static void SetFloat2(float value) { Inst()->m_Float2 = value; }
    static float Float3() { return Inst()->m_Float3; }
    static void SetFloat3(float value) { Inst()->m_Float3 = value; }
    // Returns a copy, so changing the result does not change the component; SetVector3 does that.
    static Engine::Vector3 Vector3() { return Inst()->m_Vector3; }
    static void SetVector3(Engine::Vector3 value) { Inst()->m_Vector3 = value; }
    // Returns a reference into the component, not a copy: a later SetStrings changes what the
    // holder of the reference sees.
    static const std::vector<std::string>& Strings() { return Inst()->m_Strings; }
    // Replaces the whole list; the parameter is the setter's own and is moved into the member.
    static void SetStrings(std::vector<std::string> value) { Inst()->m_Strings = std::move(value); }

private:
    float m_Float1 = 0.0f;
    float m_Float2 = 0.0f;
    float m_Float3 = 0.0f;
    Engine::Vector3 m_Vector3{};
    std::vector<std::string> m_Strings;
};

}  // namespace QBGame
