/*
 * Counts down an unscaled delay and then starts a HeartBeat, whose values come back through
 * SetHeartBeatValue as a scale factor. Awake creates the beat and records the resting scale that
 * later pulses multiply. Update runs the countdown, while enabling and disabling the component
 * rearm it and stop the beat.
 */
#include "app/toolkit/tweens/UI_HeartBeat.h"

#include "engine/core/time/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "framework/timers/HeartBeat.h"

namespace QBGame {
namespace {

const Engine::Registered<UI_HeartBeat> c_UI_HeartBeatType;

constexpr float c_AmplitudeEase = 0.07f;

}  // namespace

void UI_HeartBeat::Describe(Engine::TypeBuilder<UI_HeartBeat>& type) {
    type.Field("m_TimeBeforeHeartBeat", &UI_HeartBeat::m_TimeBeforeHeartBeat);
    type.Field("m_HeartBeatAmplitude", &UI_HeartBeat::m_HeartBeatAmplitude);
    type.Field("m_PauseBetweenCycles", &UI_HeartBeat::m_PauseBetweenCycles);
    type.Field("m_Loop", &UI_HeartBeat::m_Loop);
    type.Field("m_AutoRestart", &UI_HeartBeat::m_AutoRestart);
    type.Field("ApplyScaleOnTransform", &UI_HeartBeat::ApplyScaleOnTransform);
    type.Method("StopHeartBeat", &UI_HeartBeat::StopHeartBeat);
}

void UI_HeartBeat::Awake() {
    QBBehaviour::Awake();
    // Pulses are applied to this stored scale, not to the current one, so they never build up on
    // each other.
    m_StartScale = GetTransform()->LocalScale();
    m_Button = GetGameObject()->GetComponent<Engine::Button>();
    m_TimeBeforeHeartBeatInternal = m_TimeBeforeHeartBeat;
    m_HeartBeat = ComponentContainer().AddQBComponent<ZADidaz::HeartBeat>();
    m_HeartBeat->SetLoop(m_Loop);
    m_HeartBeat->SetValue = [this](float value) { SetHeartBeatValue(value); };
}

bool UI_HeartBeat::IsBeating() const {
    return m_HeartBeat && m_HeartBeat->QBActive();
}

void UI_HeartBeat::Update() {
    QBBehaviour::Update();
    // A button that can't be used freezes the countdown where it stands; it goes on from there
    // afterwards.
    if (m_TimeBeforeHeartBeatInternal < 0.0f || (m_Button && !m_Button->IsActiveAndEnabled())) {
        return;
    }
    m_TimeBeforeHeartBeatInternal -= Engine::Time::UnscaledDelta();
    if (m_TimeBeforeHeartBeatInternal <= 0.0f && !IsBeating()) {
        // A negative value parks the countdown, so the beat is started once and not again on the
        // next frame.
        m_TimeBeforeHeartBeatInternal = -1.0f;
        // StopHeartBeat sets the beat's own loop count to 0 but leaves m_Loop alone, so the count
        // is put back before each start.
        m_HeartBeat->SetLoop(m_Loop);
        m_HeartBeat->StartHeartBeat(1.0f, 0.5f, m_PauseBetweenCycles, ZADidaz::EDeltaTime::Unscaled);
    }
}

void UI_HeartBeat::OnEnable() {
    QBBehaviour::OnEnable();
    if (m_HeartBeat && !IsBeating() && m_AutoRestart) {
        m_TimeBeforeHeartBeatInternal = m_TimeBeforeHeartBeat;
    }
}

void UI_HeartBeat::OnDisable() {
    QBBehaviour::OnDisable();
    if (IsBeating()) {
        m_HeartBeat->StopBeat(true, false);
    }
    // The beat may be cut off in mid-pulse, so the resting scale is restored.
    if (ApplyScaleOnTransform) {
        GetTransform()->SetLocalScale(m_StartScale);
    }
}

void UI_HeartBeat::SetHeartBeatValue(float value) {
    m_CurrentBoostAmplitudeCoef += (m_WantedBoostAmplitudeCoef - m_CurrentBoostAmplitudeCoef) * c_AmplitudeEase;
    // With amplitude 0.1, a boost of 1 and a value of 1 the scale is 1.1. After BoostAmplitude(2),
    // the first value moves the boost to 1.07 and gives 1.107.
    const float scale = 1.0f + m_HeartBeatAmplitude * m_CurrentBoostAmplitudeCoef * value;
    if (ApplyScaleOnTransform) {
        GetTransform()->SetLocalScale(m_StartScale * scale);
    }
    if (OnUpdateLocalScale) {
        OnUpdateLocalScale(scale);
    }
}

void UI_HeartBeat::StartHeartBeat(float delay) {
    // The delay is stored as well, so a later automatic restart on enable waits just as long.
    m_TimeBeforeHeartBeat = delay;
    m_TimeBeforeHeartBeatInternal = delay;
}

void UI_HeartBeat::StopHeartBeat() {
    if (IsBeating()) {
        m_HeartBeat->SetLoop(0);
    }
}

void UI_HeartBeat::SetLoop(int loop) {
    m_Loop = loop;
    // Before Awake there is no beat yet; the stored count is passed on when it is created.
    if (m_HeartBeat) {
        m_HeartBeat->SetLoop(loop);
    }
}

}  // namespace QBGame
