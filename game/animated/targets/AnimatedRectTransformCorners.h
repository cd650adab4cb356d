#pragma once

#include "game/animated/BaseAnimatedRectTransform.h"
#include "game/animated/LerpedVariable.h"

namespace Quorvel {

/// Moves the four edges of a UI rectangle inside its anchors.
class AnimatedRectTransformCorners : public BaseAnimatedRectTransform<Corners, AnimatedCorners> {
public:
    static void Describe(Engine::TypeBuilder<AnimatedRectTransformCorners>& type);

protected:
    Corners GetValue() override;
    void SetValue(const Corners& value) override;
};

}  // namespace Quorvel
