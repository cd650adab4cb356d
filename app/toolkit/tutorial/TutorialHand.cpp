/*
 * Animates a press by changing the vertical scale along a smooth curve. PlayClickDownAnim and
 * PlayClickUpAnim run ClickAnim as the hand's own routine, tracked in m_CurrentAnim, while a guide
 * can await ClickAnim inside its gesture without that handle.
 */
#include "app/toolkit/tutorial/TutorialHand.h"

#include <algorithm>

#include "engine/core/time/Time.h"

namespace QBGame::UI::Tutorial {
namespace {

const Engine::Registered<TutorialHand> c_TutorialHandType;

}  // namespace

void TutorialHand::Describe(Engine::TypeBuilder<TutorialHand>& type) {
    type.Field("m_ScaledTransform", &TutorialHand::m_ScaledTransform);
}

void TutorialHand::PlayClickDownAnim(std::function<void()> done) {
    StopCurrentAnim();
    m_CurrentAnim = StartRoutine(ClickAnim(c_PressDuration, false, std::move(done)));
}

void TutorialHand::PlayClickUpAnim(std::function<void()> done) {
    StopCurrentAnim();
    m_CurrentAnim = StartRoutine(ClickAnim(c_PressDuration, true, std::move(done)));
}

void TutorialHand::StopCurrentAnim() {
    if (!m_CurrentAnim.IsRunning()) {
        return;
    }
    m_CurrentAnim.Stop();
    m_CurrentAnim = {};
    UpdateScaleRatio(1.0f);
}

void TutorialHand::UpdateScaleRatio(float t) {
    if (!m_ScaledTransform) {
        return;
    }
    t = std::clamp(t, 0.0f, 1.0f);
    // Eases in and out: t = 0.5 gives s = 0.5 and a height of 0.925, t = 1 gives 0.85. Only y is
    // replaced, so the other axes keep their scale.
    const float s = 3 * t * t - 2 * t * t * t;
    Engine::Vector3 scale = m_ScaledTransform->LocalScale();
    scale.y = 1.0f + (m_ClickDownScale - 1.0f) * s;
    m_ScaledTransform->SetLocalScale(scale);
}

Engine::Routine TutorialHand::ClickAnim(float duration, bool reverse, std::function<void()> done) {
    const Engine::Ref<TutorialHand> self = this;
    float time = 0.0f;
    while (time < duration) {
        if (!self) {
            co_return;
        }
        // Time advances before drawing, so the last step reaches t >= 1; the clamp in
        // UpdateScaleRatio makes it end exactly at pressed or released.
        time += Engine::Time::Delta();
        const float t = time / duration;
        UpdateScaleRatio(reverse ? 1.0f - t : t);
        co_await Engine::NextFrame();
    }
    if (!self) {
        co_return;
    }
    // Cleared before `done`, which may start the next animation and store its handle here.
    m_CurrentAnim = {};
    if (done) {
        done();
    }
}

}  // namespace QBGame::UI::Tutorial
