#pragma once

#include "game/animated/BaseAnimatedRectTransform.h"
#include "game/animated/LerpedVariable.h"

namespace Quorvel {

/// Moves one coordinate of a UI rectangle's anchored position. Another axis value reads 0 and writes the position
/// back unchanged.
class AnimatedAnchoredPositionAxis : public BaseAnimatedRectTransform<float, AnimatedFloat> {
public:
    static void Describe(Engine::TypeBuilder<AnimatedAnchoredPositionAxis>& type);

    void SetAxis(Engine::RectTransform::Axis axis) { m_Axis = axis; }

protected:
    float GetValue() override;
    void SetValue(const float& value) override;

private:
    Engine::RectTransform::Axis m_Axis = Engine::RectTransform::Axis::Horizontal;
};

}  // namespace Quorvel
