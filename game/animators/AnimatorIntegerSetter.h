#pragma once

#include "game/animators/AnimatorParameterSetter.h"

namespace Quorvel {

/// Writes the integer `ParameterValue` when enabled. The 2025 edition writes only an animator that has the
/// parameter; the 2024 edition writes it whatever the animator has.
class AnimatorIntegerSetter : public AnimatorParameterSetter {
public:
    static void Describe(Engine::TypeBuilder<AnimatorIntegerSetter>& type);

    DataAssets::Variables::IntReference ParameterValue;

protected:
    void OnEnable() override { UpdateVariables(); }
    void UpdateAnimator(Engine::Animator& target) override;
};

}  // namespace Quorvel
