#pragma once

#include "engine/ui/graphics/Text.h"
#include "game/animated/BaseAnimatedTarget.h"
#include "game/animated/LerpedVariable.h"

namespace Quorvel {

/// Grows or shrinks the font size of a UI text.
class AnimatedTMPFontSize : public BaseAnimatedTarget<Engine::Text, float, AnimatedFloat> {
public:
    static void Describe(Engine::TypeBuilder<AnimatedTMPFontSize>& type);

protected:
    float GetValue() override;
    void SetValue(const float& value) override;
};

}  // namespace Quorvel
