#pragma once

#include "game/animators/AnimatorParameterSetter.h"

namespace Quorvel {

/// Writes the boolean `ParameterValue`; pushes when enabled and when `Value` is written.
class AnimatorBooleanSetter : public AnimatorParameterSetter {
public:
    static void Describe(Engine::TypeBuilder<AnimatorBooleanSetter>& type);

    bool Value() const { return ParameterValue.Value(); }
    /// Makes the reference a constant and pushes it.
    void SetValue(bool value);

    DataAssets::Variables::BooleanReference ParameterValue;

protected:
    void OnEnable() override { UpdateVariables(); }
    void UpdateAnimator(Engine::Animator& target) override;
};

}  // namespace Quorvel
