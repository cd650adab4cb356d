#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/binding/links/LinkableFloat.h"
#include "game/binding/variables/Families.h"

namespace Quorvel {

/// The smallest or the largest of several floats, each a constant or a shared variable, pushed into `result` at
/// every evaluation: when enabled and when `Do` is called. Main thread only.
class MinMaxOperator : public Engine::Behaviour {
public:
    enum class OperatorMinMax : std::int32_t {
        Min = 0,
        Max = 1,
    };

    static void Describe(Engine::TypeBuilder<MinMaxOperator>& type);

    /// Pushes nothing for an operator outside the enumeration.
    void Do();
    /// No numbers give the largest finite float.
    float GetMin() const;
    /// No numbers give the lowest finite float.
    float GetMax() const;

    const Link::LinkableFloat& Result() const { return m_Result; }

protected:
    void OnEnable() override { Do(); }
    void OnValidate() override { Do(); }

private:
    OperatorMinMax m_Operator = OperatorMinMax::Min;
    std::vector<DataAssets::Variables::FloatReference> m_Values;
    Link::LinkableFloat m_Result;
};

}  // namespace Quorvel
