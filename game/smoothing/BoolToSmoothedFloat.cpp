/*
 * Turns a flag into a float that glides between 0 and 1. `UpdateLinks` sets the target from the
 * flag, and each `Update` moves the smoothed value towards it. A changed flag therefore has no
 * effect until `UpdateLinks` is called.
 */
#include "game/smoothing/BoolToSmoothedFloat.h"

#include "engine/core/time/Time.h"
#include "game/smoothing/FloatSmoothWithCurve.h"

namespace Quorvel {
namespace {

const Engine::Registered<BoolToSmoothedFloat> c_BoolToSmoothedFloatType;

}  // namespace

void BoolToSmoothedFloat::Describe(Engine::TypeBuilder<BoolToSmoothedFloat>& type) {
    type.Field("Bool", &BoolToSmoothedFloat::m_Bool);
    type.Field("Target", &BoolToSmoothedFloat::m_Target);
    type.Field("useCurve", &BoolToSmoothedFloat::m_UseCurve);
    type.Field("SmoothCurve", &BoolToSmoothedFloat::m_SmoothCurve);
    type.Method("UpdateLinks", &BoolToSmoothedFloat::UpdateLinks);
    // The reset leaves the target alone, so with a target of 1 the value climbs again from 0.
    type.Method("ResetFeatMeter", &BoolToSmoothedFloat::ResetFeatMeter);
}

void BoolToSmoothedFloat::UpdateLinks() {
    m_Target.SetValue(m_Bool.Value() ? 1.0f : 0.0f);
}

void BoolToSmoothedFloat::Update() {
    const float current = m_SmoothedValue.Value();
    const float target = m_Target.Value();
    // The curve path returns before `Step`, so only one of the two moves the value in a frame.
    if (m_UseCurve) {
        // The curve takes the whole frame time, uncapped.
        m_SmoothedValue.SetValue(
            FloatSmoothWithCurve::Smooth(current, target, m_SmoothCurve, m_SmoothTime.Value(), Engine::Time::Delta()));
        return;
    }
    m_SmoothedValue.SetValue(Step(current, target));
}

}  // namespace Quorvel
