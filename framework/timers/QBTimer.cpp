/*
 * Counts a remaining fraction down from 1 and hands its eased value to SetValue. StartTimer() sets
 * the fraction up and delivers the first value, Update() lowers it by the frame's share of the
 * run, and all endings go through StopTimer(). Callbacks may start or stop the timer, so state is
 * settled before OnEnd and checked again after SetValue.
 */
#include "framework/timers/QBTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time/Time.h"
#include "framework/log/QBLog.h"
#include "framework/object/Callback.h"

namespace ZADidaz {
namespace {

// With 0.25 remaining, Square gives 0.0625, SquareRoot 0.5 and SmoothStep 0.15625; all of them
// keep 0 and 1 in place.
float EaseRemaining(float remaining, ETimerStyle style) {
    switch (style) {
        case ETimerStyle::Square:
            return remaining * remaining;
        case ETimerStyle::SquareRoot:
            return std::sqrt(remaining);
        case ETimerStyle::SmoothStep:
            return remaining * remaining * (3.0f - 2.0f * remaining);
        default:
            return remaining;
    }
}

}  // namespace

void QBTimer::Initialize() {
    QBObject::Initialize();
    SetQBActive(false);
}

void QBTimer::Shutdown() {
    const auto self = KeepAlive();
    QBObject::Shutdown();
    StopIfRunning(CallOnEndAtShutdown);
    SetValue = nullptr;
    OnEnd = nullptr;
}

void QBTimer::Reset() {
    QBObject::Reset();
    StopIfRunning(CallOnEndAtReset);
}

void QBTimer::Update() {
    QBObject::Update();
    if (m_T < 0.0f) {
        return;
    }
    float step = m_DeltaTime == EDeltaTime::Unscaled ? Engine::Time::UnscaledDelta() : Engine::Time::Delta();
    if (m_MaxDeltaTime > 0.0f) {
        step = std::min(step, m_MaxDeltaTime);
    }
    // In a run of 2 seconds, a frame of 0.5 takes 0.25 off the fraction. The division relies on
    // the minimum length set in StartTimer().
    m_T -= step / m_Time;
    Deliver();
    // Deliver() has clamped the overshoot, so SetValue gets the exact end value before OnEnd. If
    // the handler stopped the timer itself, StopIfRunning() does nothing and OnEnd is not called a
    // second time.
    if (m_T < 0.0f) {
        StopIfRunning(true);
    }
}

void QBTimer::StartTimer(float time, ETimerStyle style, bool growValue, EDeltaTime deltaTime) {
    if (IsActive()) {
        QBLog::Log("Error", "QBTimer.StartTimer() failed - Timer is already running");
        return;
    }
    const auto self = KeepAlive();
    SetQBActive(true);
    m_Style = style;
    m_GrowValue = growValue;
    m_DeltaTime = deltaTime;
    if (time <= 0.0f) {
        m_T = 0.0f;
        Deliver();
        StopIfRunning(true);
        return;
    }
    m_T = 1.0f;
    m_Time = std::max(time, c_MinTime);
    Deliver();
}

void QBTimer::StopTimer(bool callOnEnd) {
    if (!IsActive()) {
        QBLog::Log("Error", "QBTimer.StopTimer() failed - Timer is not running");
        return;
    }
    // Marked as stopped before OnEnd runs: HeartBeat and QBShaker start the same timer again from
    // that callback, and StartTimer() refuses an active one.
    m_T = -1.0f;
    SetQBActive(false);
    if (callOnEnd) {
        CallIfSet(OnEnd);
    }
}

void QBTimer::StopIfRunning(bool callOnEnd) {
    if (IsActive()) {
        StopTimer(callOnEnd);
    }
}

void QBTimer::Deliver() {
    const float eased = EaseRemaining(std::clamp(m_T, 0.0f, 1.0f), m_Style);
    CallIfSet(SetValue, m_GrowValue ? 1.0f - eased : eased);
}

}  // namespace ZADidaz
