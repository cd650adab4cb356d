#pragma once

#include <functional>

#include "engine/core/math/AnimationCurve.h"
#include "engine/core/math/Gradient.h"
#include "framework/object/QBBehaviour.h"

namespace Engine {
class CornerGradient;
}

namespace QBGame {

enum class EGradientColor { Color1 = 0, Color2 = 1, Color3 = 2, Color4 = 3, Count = 4 };

/// Walks one corner colour of the gradient effect beside it along a colour gradient, on the unscaled clock. Every play
/// starts a routine of its own; a routine ends, without calling back, once this component is gone.
class UI_GradientAnimator : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<UI_GradientAnimator>& type);

    UI_GradientAnimator();

    void Play(std::function<void()> done = {}, bool mirrored = false);

protected:
    void Awake() override;

private:
    Engine::Routine Animate(std::function<void()> done, bool mirrored);
    void SetColor(float position);

    float m_Duration = 1.0f;
    Engine::Gradient m_ColorGradient;
    Engine::AnimationCurve m_ColorCurve;
    EGradientColor m_ColorToAnimate = EGradientColor::Color1;
    Engine::Ref<Engine::CornerGradient> m_Gradient;
};

}  // namespace QBGame
