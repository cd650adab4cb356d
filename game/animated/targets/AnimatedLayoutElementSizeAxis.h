#pragma once

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/animated/BaseAnimatedTarget.h"
#include "game/animated/LerpedVariable.h"
#include "game/animated/targets/SizeType.h"

namespace Quorvel {

/// Moves the widths or the heights of a layout element, as `AnimatedLayoutElementSize` does on both axes. Another
/// axis value reads 0 and writes nothing.
class AnimatedLayoutElementSizeAxis : public BaseAnimatedTarget<Engine::LayoutElement, float, AnimatedFloat> {
public:
    static void Describe(Engine::TypeBuilder<AnimatedLayoutElementSizeAxis>& type);

    void SetType(SizeType type) { m_Type = type; }
    void SetSizeAxis(Engine::RectTransform::Axis axis) { m_SizeAxis = axis; }

protected:
    float GetValue() override;
    void SetValue(const float& value) override;

private:
    void SetMin(float value);
    void SetPreferred(float value);

    SizeType m_Type = SizeType::Preferred;
    Engine::RectTransform::Axis m_SizeAxis = Engine::RectTransform::Axis::Horizontal;
};

}  // namespace Quorvel
