#pragma once

#include <functional>

#include "engine/core/math/AnimationCurve.h"
#include "framework/object/QBBehaviour.h"

namespace Engine {
class RectTransform;
}

namespace QBGame {

/// Grows or shrinks the width or the height of its rectangle by an amount, on the unscaled clock. A play while one
/// runs is dropped. However a routine ends, the component takes plays again; once the component is gone its routine
/// stops without calling back.
class UI_SizeDeltaAnimator : public ZADidaz::QBBehaviour {
public:
    enum class EMode { Width = 0, Height = 1, Count = 2 };

    static void Describe(Engine::TypeBuilder<UI_SizeDeltaAnimator>& type);

    UI_SizeDeltaAnimator();

    /// A `sizeDelta` of 0 takes the configured one.
    void Play(bool mirrored = false, std::function<void()> done = {}, float sizeDelta = 0.0f);

    float SizeDelta() const { return m_SizeDelta; }
    bool IsAnimationRunning() const { return m_IsAnimationRunning; }

protected:
    void Awake() override;

private:
    Engine::Routine Animate(bool mirrored, std::function<void()> done, float amount);
    void SetAxis(float size);

    float m_Duration = 1.0f;
    Engine::AnimationCurve m_SizeDeltaCurve;
    EMode m_Mode = EMode::Height;
    float m_SizeDelta = 0.0f;
    Engine::Ref<Engine::RectTransform> m_Rect;
    bool m_IsAnimationRunning = false;
};

}  // namespace QBGame
