/*
 * Turns the linear 0 to 1 run of a child QBTimer into a double-humped pulse, with one timer run
 * for each cycle. StartHeartBeat() stores the settings and starts the first run. Pulse() shapes
 * the timer's values on their way to SetValue, and OnCycleEnd() starts the next run or ends the
 * beat.
 */
#include "framework/timers/HeartBeat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/object/Callback.h"

namespace ZADidaz {
namespace {

// The largest value of |sin a| + sin(a / 2); dividing by it makes the pulse peak at 1.
constexpr float c_PulsePeak = 1.760171f;

/// part / whole within 0..1. A whole of no length is already over.
float ShareOf(float part, float whole) {
    return whole > 0.0f ? std::clamp(part / whole, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

void HeartBeat::Initialize() {
    QBObject::Initialize();
    SetQBActive(false);
    m_Timer = AddQBComponent<QBTimer>();
    m_Timer->SetValue = [this](float value) { CallIfSet(SetValue, Pulse(value)); };
    m_Timer->OnEnd = [this] { OnCycleEnd(); };
}

void HeartBeat::Shutdown() {
    QBObject::Shutdown();
    m_Timer = nullptr;
}

bool HeartBeat::StartHeartBeat(float cycleTime, float pausePercent, float pauseBetweenCycles, EDeltaTime deltaTime) {
    // A run of no length ends inside StartTimer(), so OnCycleEnd() would start the next one there
    // without end.
    const bool neverYields = m_RemainingLoop < 0 && cycleTime + pauseBetweenCycles <= 0.0f;
    if (!m_Timer || QBActive() || neverYields) {
        return false;
    }
    const auto self = KeepAlive();
    SetQBActive(true);
    m_CallOnEnd = true;
    m_CycleTime = cycleTime;
    m_PausePercent = pausePercent;
    m_PauseBetweenCycles = pauseBetweenCycles;
    m_DeltaTime = deltaTime;
    StartCycle();
    return true;
}

void HeartBeat::StopBeat(bool immediate, bool callOnEnd) {
    if (!QBActive()) {
        return;
    }
    m_CallOnEnd = callOnEnd;
    if (!immediate) {
        m_AskedForStop = true;
        return;
    }
    if (m_Timer && m_Timer->IsActive()) {
        m_Timer->StopTimer(false);
    }
    End();
}

void HeartBeat::StartCycle() {
    m_Timer->StartTimer(m_CycleTime + m_PauseBetweenCycles, ETimerStyle::Linear, true, m_DeltaTime);
}

// With a cycle of 1, a rest share of 0.5 and no pause, fraction 0.25 gives the angle pi and 1 /
// 1.760171 = 0.57, so the dip between the humps stays above 0.
float HeartBeat::Pulse(float cycleFraction) const {
    const float beat = ShareOf(cycleFraction * (m_CycleTime + m_PauseBetweenCycles), m_CycleTime);
    const float angle = 2.0f * std::numbers::pi_v<float> * ShareOf(beat, std::min(1.0f - m_PausePercent, 1.0f));
    return std::clamp((std::abs(std::sin(angle)) + std::sin(angle / 2.0f)) / c_PulsePeak, 0.0f, 1.0f);
}

void HeartBeat::OnCycleEnd() {
    // A loop of 2 plays three cycles: the count falls to 1, then to 0, and the third end stops.
    if (m_RemainingLoop == 0 || m_AskedForStop) {
        End();
        return;
    }
    if (m_RemainingLoop > 0) {
        --m_RemainingLoop;
    }
    StartCycle();
}

void HeartBeat::End() {
    // Inactive before OnEnd runs, so that a handler can start the beat again.
    SetQBActive(false);
    m_AskedForStop = false;
    if (m_CallOnEnd) {
        CallIfSet(OnEnd);
    }
}

}  // namespace ZADidaz
