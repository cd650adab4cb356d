/*
 * Adds the scaled frame time to a count on each update and passes the sum to SetValue; stopping
 * leaves the count readable.
 */
#include "framework/timers/QBTimeCounter.h"

#include "engine/core/time/Time.h"
#include "framework/object/Callback.h"

namespace ZADidaz {

void QBTimeCounter::Update() {
    QBObject::Update();
    m_Time += Engine::Time::Delta();
    CallIfSet(SetValue, m_Time);
}

void QBTimeCounter::StartCounter(float startTime) {
    SetQBActive(true);
    m_StartTime = startTime;
    m_Time = startTime;
}

void QBTimeCounter::StopCounter() {
    SetQBActive(false);
    CallIfSet(OnEnd, m_Time);
}

}  // namespace ZADidaz
