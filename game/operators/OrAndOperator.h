#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/binding/links/LinkableBoolean.h"
#include "game/binding/variables/Families.h"

namespace Quorvel {

/// The AND or the OR of several flags, each a constant or a shared variable, pushed into `result` when it changed.
/// It evaluates when enabled and when `Do` is called. Main thread only.
class OrAndOperator : public Engine::Behaviour {
public:
    enum class OperatorAndOrEnum : std::int32_t {
        And = 0,
        Or = 1,
    };

    static void Describe(Engine::TypeBuilder<OrAndOperator>& type);

    void Do();
    /// And of nothing is true, Or of nothing false; both stop at the first flag that decides. Any other operator
    /// gives false.
    bool Operation(OperatorAndOrEnum op) const;

    const Link::LinkableBoolean& Result() const { return m_Result; }

protected:
    void OnEnable() override { Do(); }
    void OnValidate() override { Do(); }

private:
    OperatorAndOrEnum m_Operator = OperatorAndOrEnum::And;
    std::vector<DataAssets::Variables::BooleanReference> m_Booleans;
    Link::LinkableBoolean m_Result;
};

}  // namespace Quorvel
