/*
 * Flies an object to a target through a small state machine driven by Update: an optional spread
 * to a random nearby point, an optional wait there, then the move itself. DoMove starts it and
 * SetState makes the changes of state, raising the event and, at the end, the callback. Positions
 * are blended in screen space and turned back into world space by PlaceAt, so the path looks the
 * same whatever way the canvas faces.
 */
#include "app/template/movers/UIMover.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/ui/CanvasUtility.h"
#include "engine/core/math/Easing.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Time.h"
#include "framework/checks/Validity.h"

namespace QBGame::UI {
namespace {

const Engine::Registered<UIMover> c_UIMoverType;

constexpr int c_CurveKeys = 17;

/// An editable curve that follows the ease from 0 to 1.
Engine::AnimationCurve CurveOf(Engine::Ease ease) {
    Engine::AnimationCurve curve;
    // The 17 keys lie 1/16 apart, and the last has t = 16 / 16, so the curve ends exactly at 1.
    for (int key = 0; key < c_CurveKeys; ++key) {
        const float t = static_cast<float>(key) / (c_CurveKeys - 1);
        curve.AddKey(t, Engine::Easing::Evaluate(ease, t));
    }
    return curve;
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

void UIMover::Describe(Engine::TypeBuilder<UIMover>& type) {
    type.Field("m_MoveDuration", &UIMover::m_MoveDuration);
    type.Field("m_MoveTimeCurve", &UIMover::m_MoveTimeCurve);
    type.Field("m_AxisCurvaturePercent", &UIMover::m_AxisCurvaturePercent);
    type.Field("m_SpreadDuration", &UIMover::m_SpreadDuration);
    type.Field("m_SpreadMaxDistance", &UIMover::m_SpreadMaxDistance);
    type.Field("m_SpreadTimeCurve", &UIMover::m_SpreadTimeCurve);
    type.Field("m_Waiting", &UIMover::m_Waiting);
    type.Field("m_WaitingDuration", &UIMover::m_WaitingDuration);
    type.Field("m_WaitingDurationVariation", &UIMover::m_WaitingDurationVariation);
    type.Field("m_UseUnscaledDeltaTime", &UIMover::m_UseUnscaledDeltaTime);
}

// Only empty curves are filled, so those set in the scene are kept.
void UIMover::Awake() {
    if (m_MoveTimeCurve.keys.empty()) {
        m_MoveTimeCurve = CurveOf(Engine::Ease::InOutSine);
    }
    if (m_SpreadTimeCurve.keys.empty()) {
        m_SpreadTimeCurve = CurveOf(Engine::Ease::OutSine);
    }
    ZADidaz::QBBehaviour::Awake();
    FindCanvas();
}

void UIMover::FindCanvas() {
    const Engine::Ref<Engine::Canvas> nearest = GetComponentInParent<Engine::Canvas>(true);
    m_Canvas = nearest ? nearest->RootCanvas() : nullptr;
    ZADidaz::EngineExtensions::IsValid(m_Canvas, "Canvas");
}

// Both ends are converted to screen points once, here; the flight doesn't follow a target that
// moves afterwards.
void UIMover::DoMove(Engine::Vector3 target, bool spreadFirst, OnEnd onEnd) {
    m_InitialPosition = CanvasUtility::WorldToScreenPoint(m_Canvas.Get(), GetTransform()->Position());
    m_TargetDestination = CanvasUtility::WorldToScreenPoint(m_Canvas.Get(), target);
    m_OnEnd = std::move(onEnd);
    // With a duration of 0.5 and a variation of 0.2 the wait lies between 0.3 and 0.7 s, so icons
    // sent together leave at different moments. A result below 0 ends the wait on its first
    // Update.
    m_RandomWaitingDuration =
        m_WaitingDuration + Engine::Random::Range(-m_WaitingDurationVariation, m_WaitingDurationVariation);
    if (spreadFirst) {
        const Engine::Vector2 scatter = Engine::Random::InsideUnitCircle() * m_SpreadMaxDistance;
        m_SpreadTargetPosition = m_InitialPosition + Engine::Vector3{scatter, 0.0f};
        SetState(EState::Spreading);
    } else {
        SetState(EState::Moving);
    }
}

// The Init state makes Update return early, so a pooled mover stays idle.
void UIMover::Recycle() {
    m_State = EState::Init;
    GetGameObject()->SetActive(false);
}

void UIMover::Reuse() {
    GetGameObject()->SetActive(true);
    GetTransform()->SetAsLastSibling();
}

// Empties the member before the caller runs the callback. It can therefore run only once, and may
// itself call DoMove with a new one without that being wiped afterwards.
UIMover::OnEnd UIMover::TakeOnEnd() {
    return std::exchange(m_OnEnd, nullptr);
}

void UIMover::SetState(EState state) {
    // The clock restarts with the state, so the durations are measured from its own beginning;
    // time beyond the end of the former state is dropped.
    m_Time = 0.0f;
    m_State = state;
    OnStateChanged.Raise(this, state);
    if (m_State == EState::End) {
        if (const OnEnd onEnd = TakeOnEnd()) {
            onEnd(false);
        }
    } else if (m_State == EState::Moving) {
        const Engine::Vector3 offset = m_TargetDestination - m_InitialPosition;
        // Chooses which axis leads, by signed values and not by length: an offset of (100, 300)
        // gives true and lets x lead, (300, 100) gives false and lets y lead.
        m_IsNormalCurvatureOrder = offset.y > offset.x;
    }
}

void UIMover::PlaceAt(Engine::Vector3 screen) {
    GetTransform()->SetPosition(CanvasUtility::ScreenToWorldPoint(m_Canvas.Get(), screen));
}

void UIMover::Update() {
    ZADidaz::QBBehaviour::Update();
    if (m_State == EState::Init || m_State == EState::End) {
        return;
    }
    m_Time += m_UseUnscaledDeltaTime ? Engine::Time::UnscaledDelta() : Engine::Time::Delta();
    const float t = m_Time;
    switch (m_State) {
        case EState::Spreading: {
            const float b = Clamp01(m_SpreadTimeCurve.Evaluate(t / m_SpreadDuration));
            PlaceAt(m_InitialPosition + (m_SpreadTargetPosition - m_InitialPosition) * b);
            if (t >= m_SpreadDuration) {
                // The move must set out from the scattered point; SetState needs it already in
                // place, as it computes the offset for the axis order.
                m_InitialPosition = m_SpreadTargetPosition;
                SetState(m_Waiting ? EState::Waiting : EState::Moving);
            }
            break;
        }
        case EState::Waiting:
            if (t >= m_RandomWaitingDuration) {
                SetState(EState::Moving);
            }
            break;
        case EState::Moving:
            UpdateMove(t);
            break;
        default:
            break;
    }
}

// Bends the path by running x and y on the same curve at different times. With a duration of 1 s
// and a curvature of 0.5 the lag is 0.25 and the span 0.75: the early axis runs from 0 to 0.75 s,
// the late one from 0.25 to 1 s. A curvature of 0 gives both the same timing and a straight line.
void UIMover::UpdateMove(float t) {
    const float duration = m_MoveDuration;
    // The clamp holds the lag to half the duration, so the span can't shrink below the other half.
    const float lag = duration * std::clamp(m_AxisCurvaturePercent, -1.0f, 1.0f) * 0.5f;
    const float span = duration - std::abs(lag);
    const float early = Clamp01(m_MoveTimeCurve.Evaluate(t / span));
    const float late = Clamp01(m_MoveTimeCurve.Evaluate((t - lag) / span));
    const float x = m_IsNormalCurvatureOrder ? early : late;
    const float y = m_IsNormalCurvatureOrder ? late : early;
    const float z = Clamp01(t / duration);
    const Engine::Vector3 offset = m_TargetDestination - m_InitialPosition;
    PlaceAt(m_InitialPosition + Engine::Vector3{offset.x * x, offset.y * y, offset.z * z});
    // Tested after the placement, so the last position is shown before the End state calls back.
    if (t >= duration) {
        SetState(EState::End);
    }
}

}  // namespace QBGame::UI
