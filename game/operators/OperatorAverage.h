#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/binding/links/LinkableFloat.h"
#include "game/binding/variables/Families.h"

namespace Quorvel {

/// The average of several floats, each a constant or a shared variable, pushed into `result` at every evaluation:
/// when enabled and when `Do` is called. No numbers give NaN, which is pushed too. Main thread only.
class OperatorAverage : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<OperatorAverage>& type);

    void Do();

    const Link::LinkableFloat& Result() const { return m_Result; }

protected:
    void OnEnable() override { Do(); }
    void OnValidate() override { Do(); }

private:
    std::vector<DataAssets::Variables::FloatReference> m_Values;
    Link::LinkableFloat m_Result;
};

}  // namespace Quorvel
