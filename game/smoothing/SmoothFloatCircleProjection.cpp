#include "game/smoothing/SmoothFloatCircleProjection.h"

#include <algorithm>
#include <cmath>

namespace Quorvel {
namespace {

const Engine::Registered<SmoothFloatCircleProjection> c_SmoothFloatCircleProjectionType;

constexpr float c_Cycle = 3.0f;
constexpr float c_WrapPoint = 2.98f;
constexpr double c_AcrossWrap = 1.1;

}  // namespace

void SmoothFloatCircleProjection::Describe(Engine::TypeBuilder<SmoothFloatCircleProjection>& type) {
    type.Field("Target", &SmoothFloatCircleProjection::m_Target);
    type.Method("SetTarget", &SmoothFloatCircleProjection::SetTarget);
}

void SmoothFloatCircleProjection::Update() {
    const float smoothed = m_SmoothedValue.Value();
    const float target = m_Target.Value();
    const float difference = smoothed - target;
    float current = smoothed;
    float stepTarget = target;
    if (static_cast<double>(difference) > c_AcrossWrap && target == 0.0f) {
        // Forward across the wrap: on to 3, which is 0.
        current = std::clamp(smoothed - std::floor(smoothed / c_Cycle) * c_Cycle, 0.0f, c_Cycle);
        stepTarget = c_Cycle;
    } else {
        if (static_cast<double>(difference) < -c_AcrossWrap && target == 2.0f) {
            // Backward across the wrap: from 3 down to 2.
            m_SmoothedValue.SetValue(c_Cycle);
        }
        current = m_SmoothedValue.Value();
    }
    m_SmoothedValue.SetValue(Step(current, stepTarget));
    // Landing on 0 belongs to the forward run only: on the way down from 3 to 2 it would send the value back to the
    // wrap point at every frame.
    if (m_SmoothedValue.Value() >= c_WrapPoint && target != 2.0f) {
        m_SmoothedValue.SetValue(0.0f);
    }
}

}  // namespace Quorvel
