#pragma once

#include "game/animated/BaseAnimatedManualLayout.h"
#include "game/animated/LerpedVariable.h"

namespace Quorvel {

/// Moves the spacing of a manual layout; its elements follow when the layout is rebuilt.
class AnimatedManualLayoutSpacing : public BaseAnimatedManualLayout<float, AnimatedFloat> {
public:
    static void Describe(Engine::TypeBuilder<AnimatedManualLayoutSpacing>& type);

protected:
    float GetValue() override;
    void SetValue(const float& value) override;
};

}  // namespace Quorvel
