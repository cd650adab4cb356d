/*
 * Play stores the distance, the callback and the current local position; Begin, at once or from
 * the delay routine, restarts the timer, and Update then moves the object along the curve frame by
 * frame. The start is taken when Play is called, not when the delay ends, so PlayAgain slides from
 * that same place.
 */
#include "app/toolkit/tweens/UI_TutoAnimator.h"

#include "engine/core/math/EaseCurves.h"
#include "engine/core/time/Time.h"

namespace QBGame {
namespace {

const Engine::Registered<UI_TutoAnimator> c_UI_TutoAnimatorType;

}  // namespace

void UI_TutoAnimator::Describe(Engine::TypeBuilder<UI_TutoAnimator>& type) {
    type.Field("m_Duration", &UI_TutoAnimator::m_Duration);
    type.Field("m_AnchoredPosXCurve", &UI_TutoAnimator::m_AnchoredPosXCurve);
    type.Field("m_MoveX", &UI_TutoAnimator::m_MoveX);
}

UI_TutoAnimator::UI_TutoAnimator() : m_AnchoredPosXCurve(Engine::EaseCurves::FromEase(Engine::Ease::InOutSine)) {}

void UI_TutoAnimator::Play(float moveX, float delay, std::function<void()> onEnd) {
    m_MoveX = moveX;
    m_OnEnd = std::move(onEnd);
    m_StartAnchoredPos = GetTransform()->LocalPosition();
    PlayAgain(delay);
}

void UI_TutoAnimator::PlayAgain(float delay) {
    if (delay <= 0.0f) {
        Begin();
        return;
    }
    m_DelayRoutine.Stop();
    m_DelayRoutine = StartRoutine(StartAfter(delay));
}

Engine::Routine UI_TutoAnimator::StartAfter(float delay) {
    co_await Engine::Seconds(delay);
    Begin();
}

void UI_TutoAnimator::Begin() {
    m_IsPlaying = true;
    m_Timer = 0.0f;
}

void UI_TutoAnimator::Place(float t) {
    const float x = m_StartAnchoredPos.x + m_AnchoredPosXCurve.Evaluate(t) * m_MoveX;
    GetTransform()->SetLocalPosition({x, m_StartAnchoredPos.y, m_StartAnchoredPos.z});
}

void UI_TutoAnimator::Update() {
    QBBehaviour::Update();
    if (!m_IsPlaying) {
        return;
    }
    // Placing comes before the timer grows: with 1 second and 0.25 a frame, t is 0, 0.25, 0.5,
    // 0.75, and the next frame places exactly 1.
    if (m_Timer < m_Duration) {
        Place(m_Timer / m_Duration);
        m_Timer += Engine::Time::UnscaledDelta();
        return;
    }
    Place(1.0f);
    m_IsPlaying = false;
    // A copy is called, with the flag already cleared, so the callback may call Play and replace
    // m_OnEnd while it runs.
    if (const std::function<void()> onEnd = m_OnEnd) {
        onEnd();
    }
}

}  // namespace QBGame
