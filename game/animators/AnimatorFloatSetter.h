#pragma once

#include "game/animators/AnimatorParameterSetter.h"

namespace Quorvel {

/// Writes the float `ParameterValue`; pushes when enabled and when `LinkedValue` is written.
class AnimatorFloatSetter : public AnimatorParameterSetter {
public:
    static void Describe(Engine::TypeBuilder<AnimatorFloatSetter>& type);

    float LinkedValue() const { return ParameterValue.Value(); }
    void SetLinkedValue(float value);

    DataAssets::Variables::FloatReference ParameterValue;

protected:
    void OnEnable() override { UpdateVariables(); }
    void UpdateAnimator(Engine::Animator& target) override;
};

}  // namespace Quorvel
