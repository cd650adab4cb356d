/*
 * Grows or shrinks a RectTransform along one axis, from its current size by a given amount, on the
 * unscaled clock. Play starts the Animate routine unless one is running, and SetAxis writes each
 * size along the curve. The running flag lives in the component, and a guard object in the
 * routine's frame clears it on every way out.
 */
#include "app/toolkit/tweens/UI_SizeDeltaAnimator.h"

#include "engine/core/math/EaseCurves.h"
#include "engine/core/time/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/log/QBLog.h"
#include "framework/routines/CoroutineManager.h"

namespace QBGame {
namespace {

const Engine::Registered<UI_SizeDeltaAnimator> c_UI_SizeDeltaAnimatorType;

/// Clears the running flag when the routine's frame goes, whether it ran out, was stopped or lost its component.
struct RunningFlag {
    Engine::Ref<UI_SizeDeltaAnimator> owner;
    bool* flag;

    ~RunningFlag() {
        // The flag is a member of the owner, so writing it after the owner is gone would touch
        // freed memory.
        if (owner) {
            *flag = false;
        }
    }
};

}  // namespace

void UI_SizeDeltaAnimator::Describe(Engine::TypeBuilder<UI_SizeDeltaAnimator>& type) {
    type.Field("m_Duration", &UI_SizeDeltaAnimator::m_Duration);
    type.Field("m_SizeDeltaCurve", &UI_SizeDeltaAnimator::m_SizeDeltaCurve);
    type.Field("m_Mode", &UI_SizeDeltaAnimator::m_Mode);
    type.Field("m_SizeDelta", &UI_SizeDeltaAnimator::m_SizeDelta);
    type.Method("Play", [](UI_SizeDeltaAnimator& animator) { animator.Play(); });
}

UI_SizeDeltaAnimator::UI_SizeDeltaAnimator()
    : m_SizeDeltaCurve(Engine::EaseCurves::FromEase(Engine::Ease::InOutSine)) {}

void UI_SizeDeltaAnimator::Awake() {
    QBBehaviour::Awake();
    m_Rect = Engine::RectTransform::Of(this);
    if (!m_Rect) {
        ZADidaz::QBLog::LogRed("Missing Component",
                               "UI_SizeDeltaAnimator on " + GetGameObject()->Name() + " has no RectTransform");
    }
}

void UI_SizeDeltaAnimator::Play(bool mirrored, std::function<void()> done, float sizeDelta) {
    // Each run measures its start from the current size, so overlapping runs would fight over it.
    // A refused play doesn't call its `done`.
    if (m_IsAnimationRunning) {
        return;
    }
    // Zero means that the caller gave no amount, so the configured one is used.
    const float amount = sizeDelta == 0.0f ? m_SizeDelta : sizeDelta;
    ZADidaz::CoroutineManager::StartCoroutine(Animate(mirrored, std::move(done), amount));
}

void UI_SizeDeltaAnimator::SetAxis(float size) {
    // The whole size is read first so that the other axis keeps its value.
    Engine::Vector2 delta = m_Rect->SizeDelta();
    if (m_Mode == EMode::Width) {
        delta.x = size;
    } else if (m_Mode == EMode::Height) {
        delta.y = size;
    } else {
        return;
    }
    m_Rect->SetSizeDelta(delta);
}

Engine::Routine UI_SizeDeltaAnimator::Animate(bool mirrored, std::function<void()> done, float amount) {
    if (!m_Rect) {
        co_return;
    }
    // Set only after the check above, since that early exit has no guard yet to clear the flag.
    m_IsAnimationRunning = true;
    const RunningFlag running{this, &m_IsAnimationRunning};
    const Engine::Ref<UI_SizeDeltaAnimator> self = this;
    const Engine::Vector2 size = m_Rect->SizeDelta();
    const float start = m_Mode == EMode::Width ? size.x : size.y;
    // From 100 with an amount of 20 a play ends at 120, and a mirrored play after it returns to
    // 100.
    const float final = mirrored ? start - amount : start + amount;
    float elapsed = 0.0f;
    while (elapsed < m_Duration) {
        // Between 100 and 120, a curve value of 0.5 gives 110.
        SetAxis(start + m_SizeDeltaCurve.Evaluate(elapsed / m_Duration) * (final - start));
        elapsed += Engine::Time::UnscaledDelta();
        co_await Engine::NextFrame();
        if (!self || !m_Rect) {
            co_return;
        }
    }
    // Sets the exact end size, which the loop doesn't reach, so that repeated plays don't drift.
    // It is also the only step when the duration is zero.
    SetAxis(final);
    // The flag is still set here, so that a play from inside `done` is dropped.
    if (done) {
        done();
    }
}

}  // namespace QBGame
