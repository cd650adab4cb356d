#pragma once

#include "game/animated/BaseAnimatedRectTransform.h"
#include "game/animated/LerpedVariable.h"

namespace Quorvel {

/// Moves a UI rectangle's width or height, keeping its anchors. It reads the full size too, so that a rectangle
/// stretched along the axis does not jump at the start. Another axis value reads 0 and writes nothing.
class AnimatedSizeAxis : public BaseAnimatedRectTransform<float, AnimatedFloat> {
public:
    static void Describe(Engine::TypeBuilder<AnimatedSizeAxis>& type);

    void SetAxis(Engine::RectTransform::Axis axis) { m_Axis = axis; }

protected:
    float GetValue() override;
    void SetValue(const float& value) override;

private:
    Engine::RectTransform::Axis m_Axis = Engine::RectTransform::Axis::Horizontal;
};

}  // namespace Quorvel
