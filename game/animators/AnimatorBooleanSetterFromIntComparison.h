#pragma once

#include "game/animators/AnimatorParameterSetter.h"

namespace Quorvel {

/// Writes whether `intRef` equals `intValue`. It has no hook of its own: it pushes when an animator is attached and
/// when its game event is raised.
class AnimatorBooleanSetterFromIntComparison : public AnimatorParameterSetter {
public:
    static void Describe(Engine::TypeBuilder<AnimatorBooleanSetterFromIntComparison>& type);

    DataAssets::Variables::IntReference intRef;
    float intValue = 0.0f;

protected:
    void UpdateAnimator(Engine::Animator& target) override;
};

}  // namespace Quorvel
