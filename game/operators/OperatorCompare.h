#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "game/binding/links/LinkableBoolean.h"
#include "game/binding/variables/Families.h"

namespace Quorvel {

/// Compares two integers, each a constant or a shared variable, and pushes the answer into `result` when it changed.
/// It evaluates when enabled, when `Do` is called and when `Value` is assigned (a linkable number does that); never
/// on its own between. Main thread only.
class OperatorCompare : public Engine::Behaviour {
public:
    enum class OperatorCompareEnum : std::int32_t {
        Different = 0,
        Equals = 1,
        Greater = 2,
        GreaterOrEquals = 3,
        Smaller = 4,
        SmallerOrEquals = 5,
    };

    static void Describe(Engine::TypeBuilder<OperatorCompare>& type);

    int Value() const { return m_Value.Value(); }
    /// Makes `value` the constant, leaving its variable alone, and evaluates.
    void SetValue(int value);

    void Do();
    /// False for an operator outside the enumeration.
    static bool Compare(OperatorCompareEnum op, int value, int comparer);

    const Link::LinkableBoolean& Result() const { return m_Result; }

protected:
    void OnEnable() override { Do(); }
    void OnValidate() override { Do(); }

private:
    DataAssets::Variables::IntReference m_Value;
    OperatorCompareEnum m_Operator = OperatorCompareEnum::Different;
    DataAssets::Variables::IntReference m_Comparer;
    Link::LinkableBoolean m_Result;
};

}  // namespace Quorvel
