#pragma once

#include "engine/core/math/AnimationCurve.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class LipSyncBlendShape;
}

namespace Quorvel {

/// Switches an avatar's voice-driven lip sync on and off smoothly: the flag `Bool` becomes an intensity that glides
/// between 0 and 1, written every frame into the lip-sync blend-shape component. Enabling or disabling the component
/// jumps the intensity to its last target. Seconds of the scaled clock. Main thread only.
class LipsSyncSmoothDisabler : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<LipsSyncSmoothDisabler>& type);

    /// Drops the velocity and jumps to the target.
    void ResetVelocity();
    /// Takes the target from `Bool`.
    void UpdateLinks();
    void ResetFeatMeter() { smoothedValue = 0.0f; }
    float CurrentVelocity() const { return currentVelocity; }
    float SmoothedValue() const { return smoothedValue; }

    void SetBool(bool value) { Bool = value; }

    bool Bool = false;
    float Target = 0.0f;
    float SmoothTime = 1.0f;
    float MaxSpeed = 1.0f;       // per second
    float MaxDeltaTime = 0.05f;  // seconds; a longer frame counts as this long
    bool useCurve = false;
    Engine::AnimationCurve SmoothCurve;
    Engine::Ref<Engine::LipSyncBlendShape> lipSyncBlendShape;

protected:
    void OnEnable() override { ResetVelocity(); }
    void OnDisable() override { ResetVelocity(); }
    void Update() override;

private:
    float smoothedValue = 0.0f;
    float currentVelocity = 0.0f;
};

}  // namespace Quorvel
