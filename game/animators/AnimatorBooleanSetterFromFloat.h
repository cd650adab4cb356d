#pragma once

#include "game/animators/AnimatorParameterSetter.h"

namespace Quorvel {

/// Writes whether `floatRef` has reached `floatValue`, comparing every frame and pushing only on a change. When
/// enabled it takes the main animator's present boolean as the last value, when there is an animator.
class AnimatorBooleanSetterFromFloat : public AnimatorParameterSetter {
public:
    static void Describe(Engine::TypeBuilder<AnimatorBooleanSetterFromFloat>& type);

    DataAssets::Variables::FloatReference floatRef;
    float floatValue = 0.0f;
    bool parameterValue = false;

protected:
    void OnEnable() override;
    void Update() override;
    void UpdateAnimator(Engine::Animator& target) override;
};

}  // namespace Quorvel
