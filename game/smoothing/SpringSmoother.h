#pragma once

#include "engine/scene/Behaviour.h"
#include "game/binding/links/LinkableFloat.h"
#include "game/binding/variables/Families.h"

namespace Quorvel {

/// Base of the components that follow a target over the frames with a critically damped spring, never faster than
/// `MaxSpeed` and never by more than `MaxDeltaTime` of a long frame. The value lives in `smoothedValue`, whose links
/// hear every step. Enabling or disabling jumps to the target. Main thread only.
class SpringSmoother : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<SpringSmoother>& type);

    float CurrentVelocity() const { return m_CurrentVelocity; }
    float SmoothedValue() const { return m_SmoothedValue.Value(); }

    /// No velocity, and the value at the target.
    void ResetVelocity();

protected:
    void OnEnable() override { ResetVelocity(); }
    void OnDisable() override { ResetVelocity(); }

    virtual float TargetValue() const = 0;

    /// One spring step from `current` toward `target` over this frame's scaled time, capped.
    float Step(float current, float target);

    DataAssets::Variables::FloatReference m_SmoothTime{1.0f};
    DataAssets::Variables::FloatReference m_MaxSpeed{1.0f};
    DataAssets::Variables::FloatReference m_MaxDeltaTime{0.05f};
    Link::LinkableFloat m_SmoothedValue;
    float m_CurrentVelocity = 0.0f;
};

}  // namespace Quorvel
