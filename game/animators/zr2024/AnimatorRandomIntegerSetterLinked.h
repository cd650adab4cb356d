#pragma once

#include "game/animators/AnimatorParameterSetter.h"

namespace Quorvel::ZR2024 {

/// The 2024 linked random integer: each draw, from `MinValue` up to, not including, `MaxValue`, also becomes the
/// target of the smoothing component `ValueToSmooth`.
class AnimatorRandomIntegerSetterLinked : public AnimatorParameterSetter {
public:
    static void Describe(Engine::TypeBuilder<AnimatorRandomIntegerSetterLinked>& type);

    void UpdateVariables() override;

    DataAssets::Variables::IntReference MinValue{0};
    DataAssets::Variables::IntReference MaxValue{2};
    std::int32_t lastValue = 0;
    /// Any component with a float reference `Target`, which is assigned the drawn value.
    Engine::Ref<Engine::Behaviour> ValueToSmooth;

protected:
    void OnEnable() override { UpdateVariables(); }
    void UpdateAnimator(Engine::Animator& target) override;
};

}  // namespace Quorvel::ZR2024
