#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "game/binding/links/LinkableBoolean.h"
#include "game/binding/variables/Families.h"

namespace Quorvel {

/// Tests whether an integer lies between two bounds, each inclusive or exclusive, and pushes the answer into
/// `result` when it changed. It evaluates when enabled, when `Do` is called and when `Value` is assigned. Main
/// thread only.
class OperatorBetween : public Engine::Behaviour {
public:
    enum class OperatorBetweenEnum : std::int32_t {
        Inclusive = 0,
        Exclusive = 1,
    };

    static void Describe(Engine::TypeBuilder<OperatorBetween>& type);

    int Value() const { return m_Value.Value(); }
    /// Makes `value` the constant, leaving its variable alone, and evaluates.
    void SetValue(int value);

    void Do();
    /// The upper bound is not tested when the lower one fails.
    static bool Compare(OperatorBetweenEnum operatorMin, int min, int value, OperatorBetweenEnum operatorMax, int max);
    /// Any operator but `Inclusive` is strict.
    static bool CompareMin(OperatorBetweenEnum op, int value, int bound);
    static bool CompareMax(OperatorBetweenEnum op, int value, int bound);

    const Link::LinkableBoolean& Result() const { return m_Result; }

protected:
    void OnEnable() override { Do(); }
    void OnValidate() override { Do(); }

private:
    DataAssets::Variables::IntReference m_Value;
    OperatorBetweenEnum m_OperatorMin = OperatorBetweenEnum::Inclusive;
    DataAssets::Variables::IntReference m_ComparerMin;
    OperatorBetweenEnum m_OperatorMax = OperatorBetweenEnum::Inclusive;
    DataAssets::Variables::IntReference m_ComparerMax;
    Link::LinkableBoolean m_Result;
};

}  // namespace Quorvel
