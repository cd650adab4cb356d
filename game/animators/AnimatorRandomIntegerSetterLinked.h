#pragma once

#include <string>

#include "game/animators/AnimatorParameterSetter.h"

namespace Quorvel {

/// A random integer, drawn as `AnimatorRandomIntegerSetter` does, whose upper end can follow an integer parameter
/// of the main animator: with `GetMaxValue`, the draw covers 0 to that parameter's value.
class AnimatorRandomIntegerSetterLinked : public AnimatorParameterSetter {
public:
    static void Describe(Engine::TypeBuilder<AnimatorRandomIntegerSetterLinked>& type);

    /// `MaxValue` becomes the main animator's `AnimatorNumberParameterName` plus 1, when it has that parameter.
    void GetMaxRandom();
    void UpdateVariables() override;

    DataAssets::Variables::IntReference MinValue{0};
    DataAssets::Variables::IntReference MaxValue{2};
    std::int32_t lastValue = 0;
    std::string AnimatorNumberParameterName = "Int";
    bool GetMaxValue = false;

protected:
    void OnEnable() override;
    void UpdateAnimator(Engine::Animator& target) override;
    void OnAnimatorAdd(Engine::Animator& added) override;
};

}  // namespace Quorvel
