/*
 * Animates one corner colour of a CornerGradient by sampling a colour gradient over time. Play
 * hands the Animate routine to the coroutine manager; each frame it turns elapsed time into a
 * curve position, and SetColor writes the resulting colour. Awake must have found the gradient
 * component first, or the routine ends without colouring anything.
 */
#include "app/toolkit/tweens/UI_GradientAnimator.h"

#include "engine/core/math/EaseCurves.h"
#include "engine/core/time/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Gradients.h"
#include "framework/log/QBLog.h"
#include "framework/routines/CoroutineManager.h"

namespace QBGame {
namespace {

const Engine::Registered<UI_GradientAnimator> c_UI_GradientAnimatorType;
const Engine::Registered<EGradientColor> c_EGradientColorType;

}  // namespace

void UI_GradientAnimator::Describe(Engine::TypeBuilder<UI_GradientAnimator>& type) {
    type.Field("m_Duration", &UI_GradientAnimator::m_Duration);
    type.Field("m_ColorGradient", &UI_GradientAnimator::m_ColorGradient);
    type.Field("m_ColorCurve", &UI_GradientAnimator::m_ColorCurve);
    type.Field("m_ColorToAnimate", &UI_GradientAnimator::m_ColorToAnimate);
    type.Method("Play", [](UI_GradientAnimator& animator) { animator.Play(); });
}

UI_GradientAnimator::UI_GradientAnimator() : m_ColorCurve(Engine::EaseCurves::FromEase(Engine::Ease::InOutSine)) {}

void UI_GradientAnimator::Awake() {
    QBBehaviour::Awake();
    m_Gradient = GetGameObject()->GetComponent<Engine::CornerGradient>();
    if (!m_Gradient) {
        ZADidaz::QBLog::LogRed("Missing Component",
                               "UI_GradientAnimator on " + GetGameObject()->Name() + " has no CornerGradient");
    }
}

void UI_GradientAnimator::Play(std::function<void()> done, bool mirrored) {
    ZADidaz::CoroutineManager::StartCoroutine(Animate(std::move(done), mirrored));
}

void UI_GradientAnimator::SetColor(float position) {
    // Count stands for no corner: the routine still runs its full time and calls back, but writes
    // no colour.
    if (m_ColorToAnimate == EGradientColor::Count) {
        return;
    }
    // The cast needs EGradientColor to keep the same numbering as the Corner enum.
    m_Gradient->SetColor(static_cast<Engine::CornerGradient::Corner>(m_ColorToAnimate),
                         m_ColorGradient.Evaluate(position));
}

Engine::Routine UI_GradientAnimator::Animate(std::function<void()> done, bool mirrored) {
    const Engine::Ref<UI_GradientAnimator> self = this;
    if (!m_Gradient) {
        co_return;
    }
    float elapsed = 0.0f;
    while (elapsed < m_Duration) {
        // With a duration of 2 and 0.5 elapsed, u is 0.25; a mirrored play samples the curve at
        // 0.75 instead.
        const float u = elapsed / m_Duration;
        SetColor(m_ColorCurve.Evaluate(mirrored ? 1.0f - u : u));
        elapsed += Engine::Time::UnscaledDelta();
        co_await Engine::NextFrame();
        // The component or its gradient may have been destroyed during the wait, so both are
        // checked before any member is used again.
        if (!self || !m_Gradient) {
            co_return;
        }
    }
    // The last frame in the loop falls short of the end, so the end colour is set exactly. A
    // duration of zero skips the loop, and its division, and lands here directly.
    SetColor(mirrored ? 0.0f : 1.0f);
    if (done) {
        done();
    }
}

}  // namespace QBGame
