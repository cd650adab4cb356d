/*
 * Keeps the spring state for its subclasses: Step returns the next value and updates the velocity,
 * but the caller has to store the result in m_SmoothedValue.
 */
#include "game/smoothing/SpringSmoother.h"

#include "engine/core/math/Mathf.h"
#include "engine/core/time/Time.h"

namespace Quorvel {

void SpringSmoother::Describe(Engine::TypeBuilder<SpringSmoother>& type) {
    type.Field("SmoothTime", &SpringSmoother::m_SmoothTime);
    type.Field("MaxSpeed", &SpringSmoother::m_MaxSpeed);
    type.Field("MaxDeltaTime", &SpringSmoother::m_MaxDeltaTime);
    type.Field("smoothedValue", &SpringSmoother::m_SmoothedValue);
    type.Field("currentVelocity", &SpringSmoother::m_CurrentVelocity);
    type.Method("ResetVelocity", &SpringSmoother::ResetVelocity);
}

void SpringSmoother::ResetVelocity() {
    m_CurrentVelocity = 0.0f;
    m_SmoothedValue.SetValue(TargetValue());
}

float SpringSmoother::Step(float current, float target) {
    const float frame = Engine::Time::Delta();
    const float cap = m_MaxDeltaTime.Value();
    // With the default cap of 0.05, a frame of 0.2 seconds advances the spring by 0.05 only.
    const float step = frame < cap ? frame : cap;
    // The velocity is updated in place, so a second call in one frame would advance the spring
    // twice.
    return Engine::Mathf::SmoothDamp(current, target, m_CurrentVelocity, m_SmoothTime.Value(), m_MaxSpeed.Value(),
                                     step);
}

}  // namespace Quorvel
