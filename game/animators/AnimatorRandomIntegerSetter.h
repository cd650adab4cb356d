#pragma once

#include "game/animators/AnimatorParameterSetter.h"

namespace Quorvel {

/// Draws an integer from `MinValue` up to, not including, `MaxValue` each time it is enabled or raised, and writes
/// it.
class AnimatorRandomIntegerSetter : public AnimatorParameterSetter {
public:
    static void Describe(Engine::TypeBuilder<AnimatorRandomIntegerSetter>& type);

    void UpdateVariables() override;

    DataAssets::Variables::IntReference MinValue{0};
    DataAssets::Variables::IntReference MaxValue{2};
    std::int32_t lastValue = 0;

protected:
    void OnEnable() override { UpdateVariables(); }
    void UpdateAnimator(Engine::Animator& target) override;
};

}  // namespace Quorvel
