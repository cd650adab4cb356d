#pragma once

#include "game/animators/AnimatorParameterSetter.h"

namespace Quorvel {

/// Writes whether `intRef` lies above `intValue`, comparing every frame and pushing only on a change. When enabled
/// it takes the main animator's present boolean as the last value, when there is an animator.
class AnimatorBooleanSetterFromInt : public AnimatorParameterSetter {
public:
    static void Describe(Engine::TypeBuilder<AnimatorBooleanSetterFromInt>& type);

    DataAssets::Variables::IntReference intRef;
    float intValue = 0.0f;
    bool parameterValue = false;

protected:
    void OnEnable() override;
    void Update() override;
    void UpdateAnimator(Engine::Animator& target) override;
};

}  // namespace Quorvel
