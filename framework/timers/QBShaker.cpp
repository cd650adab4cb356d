/*
 * Runs two timers side by side: one measures the whole shake, the other plays one leg after
 * another. The end of a leg calls SelectLeg(), which picks the next point. Once the overall timer
 * has set m_Stop, the next leg goes back to zero, and the end of that leg calls OnShakeEnd.
 */
#include "framework/timers/QBShaker.h"

#include <algorithm>
#include <utility>

#include "engine/core/math/Random.h"
#include "engine/core/math/VectorMath.h"
#include "framework/object/Callback.h"

namespace ZADidaz {
namespace {

constexpr float c_ReturnLegTime = 0.15f;
constexpr float c_ShortestLegTime = 0.005f;
constexpr float c_LongestLegTime = 0.02f;

}  // namespace

void QBShaker::Initialize() {
    QBObject::Initialize();
    m_OverallTimer = AddQBComponent<QBTimer>();
    m_OverallTimer->OnEnd = [this] { m_Stop = true; };
    m_OverallTimer->StartTimer();

    m_ShakeTimer = AddQBComponent<QBTimer>();
    m_ShakeTimer->SetValue = [this](float value) {
        m_Offset = m_LastPosition + (m_Destination - m_LastPosition) * std::clamp(value, 0.0f, 1.0f);
    };
    m_ShakeTimer->OnEnd = [this] { SelectLeg(); };
    m_ShakeTimer->StartTimer();
}

void QBShaker::Shake(float time, float amplitude) {
    for (QBTimer* timer : {m_OverallTimer.get(), m_ShakeTimer.get()}) {
        if (timer->IsActive()) {
            timer->StopTimer(false);
        }
    }
    // Cleared before the overall timer starts: a time of 0 ends it inside StartTimer() and sets
    // m_Stop again, so the first leg is already the return.
    m_Stop = false;
    m_Ended = false;
    m_Amplitude = amplitude;
    m_OverallTimer->StartTimer(time);
    SelectLeg();
}

void QBShaker::SelectLeg() {
    if (m_Ended) {
        // The callback is taken out before it runs, so one that a handler sets for the next shake
        // is kept.
        CallIfSet(std::exchange(OnShakeEnd, nullptr));
        return;
    }
    m_LastPosition = m_Destination;
    float time = c_ReturnLegTime;
    m_Destination = {};
    if (!m_Stop) {
        m_Destination = Engine::VectorMath::Normalized(Engine::Random::InsideUnitSphere()) * m_Amplitude;
        // QBTimer raises runs below 0.016 s to that length, so a drawn 0.005 plays as 0.016.
        time = Engine::Random::Range(c_ShortestLegTime, c_LongestLegTime);
    }
    m_ShakeTimer->StartTimer(time, ETimerStyle::Square);
    m_Ended = m_Stop;
}

}  // namespace ZADidaz
