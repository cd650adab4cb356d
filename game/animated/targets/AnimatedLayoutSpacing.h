#pragma once

#include "engine/ui/layout/LinearLayoutGroups.h"
#include "game/animated/BaseAnimatedTarget.h"
#include "game/animated/LerpedVariable.h"

namespace Quorvel {

/// Moves the spacing of a row or column layout group.
class AnimatedLayoutSpacing : public BaseAnimatedTarget<Engine::HorizontalOrVerticalLayoutGroup, float, AnimatedFloat> {
public:
    static void Describe(Engine::TypeBuilder<AnimatedLayoutSpacing>& type);

protected:
    float GetValue() override;
    void SetValue(const float& value) override;
};

}  // namespace Quorvel
