#pragma once

#include "engine/ui/canvas/CanvasGroup.h"
#include "game/animated/BaseAnimatedTarget.h"
#include "game/animated/LerpedVariable.h"

namespace Quorvel {

/// Fades the group alpha of a UI subtree.
class AnimatedCanvasGroupAlpha : public BaseAnimatedTarget<Engine::CanvasGroup, float, AnimatedFloat> {
public:
    static void Describe(Engine::TypeBuilder<AnimatedCanvasGroupAlpha>& type);

protected:
    float GetValue() override;
    void SetValue(const float& value) override;
};

}  // namespace Quorvel
