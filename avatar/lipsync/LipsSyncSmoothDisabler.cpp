/*
 * Turns a flag into an intensity between 0 and 1 that changes gradually. Each frame the flag is
 * mapped to a target, the smoothed value moves toward it by curve or by damping, and the result
 * goes to the blend-shape component if one is set. The smoothed value is carried from frame to
 * frame, while the velocity is used by the damping path alone.
 */
#include "avatar/lipsync/LipsSyncSmoothDisabler.h"

#include <algorithm>

#include "engine/audio/lipsync/LipSyncBlendShape.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/core/time/Time.h"
#include "game/smoothing/FloatSmoothWithCurve.h"

namespace Quorvel {
namespace {

const Engine::Registered<LipsSyncSmoothDisabler> c_LipsSyncSmoothDisablerType;

}  // namespace

void LipsSyncSmoothDisabler::Describe(Engine::TypeBuilder<LipsSyncSmoothDisabler>& type) {
    type.Field("Bool", &LipsSyncSmoothDisabler::Bool);
    type.Field("Target", &LipsSyncSmoothDisabler::Target);
    type.Field("SmoothTime", &LipsSyncSmoothDisabler::SmoothTime);
    type.Field("MaxSpeed", &LipsSyncSmoothDisabler::MaxSpeed);
    type.Field("MaxDeltaTime", &LipsSyncSmoothDisabler::MaxDeltaTime);
    type.Field("useCurve", &LipsSyncSmoothDisabler::useCurve);
    type.Field("SmoothCurve", &LipsSyncSmoothDisabler::SmoothCurve);
    type.Field("lipSyncBlendShape", &LipsSyncSmoothDisabler::lipSyncBlendShape);
    type.Method("ResetVelocity", &LipsSyncSmoothDisabler::ResetVelocity);
    type.Method("UpdateLinks", &LipsSyncSmoothDisabler::UpdateLinks);
    type.Method("ResetFeatMeter", &LipsSyncSmoothDisabler::ResetFeatMeter);
    type.Method("SetBool", &LipsSyncSmoothDisabler::SetBool);
}

void LipsSyncSmoothDisabler::ResetVelocity() {
    currentVelocity = 0.0f;
    // Uses the target as last computed: if Bool turned true since the last Update, this still
    // jumps to 0, and the next Update starts the glide to 1.
    smoothedValue = Target;
}

void LipsSyncSmoothDisabler::UpdateLinks() {
    Target = Bool ? 1.0f : 0.0f;
}

void LipsSyncSmoothDisabler::Update() {
    // Runs before the smoothing, so a change of Bool counts in the same frame and a Target written
    // from outside is replaced.
    UpdateLinks();
    const float deltaTime = Engine::Time::Delta();
    if (useCurve) {
        smoothedValue = FloatSmoothWithCurve::Smooth(smoothedValue, Target, SmoothCurve, SmoothTime, deltaTime);
    } else {
        // With the default limit a frame of 0.2 s advances the damping by 0.05 s only, so a hitch
        // does not show as a jump.
        smoothedValue = Engine::Mathf::SmoothDamp(smoothedValue, Target, currentVelocity, SmoothTime, MaxSpeed,
                                                  std::min(deltaTime, MaxDeltaTime));
    }
    if (lipSyncBlendShape) {
        lipSyncBlendShape->SetIntensity(smoothedValue);
    }
}

}  // namespace Quorvel
