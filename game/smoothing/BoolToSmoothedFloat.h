#pragma once

#include "engine/core/math/AnimationCurve.h"
#include "game/smoothing/SpringSmoother.h"

namespace Quorvel {

/// Follows 1 while a flag is set and 0 while it is not, by the spring or, with `useCurve`, by a curve. The flag is
/// read only by `UpdateLinks`, which content calls when it may have changed. Main thread only.
class BoolToSmoothedFloat : public SpringSmoother {
public:
    static void Describe(Engine::TypeBuilder<BoolToSmoothedFloat>& type);

    /// The target becomes the constant 1 or 0 by the flag.
    void UpdateLinks();
    /// The value jumps to 0, keeping the velocity.
    void ResetFeatMeter() { m_SmoothedValue.SetValue(0.0f); }

protected:
    void Update() override;
    float TargetValue() const override { return m_Target.Value(); }

private:
    DataAssets::Variables::BooleanReference m_Bool{false};
    DataAssets::Variables::FloatReference m_Target{0.0f};
    bool m_UseCurve = false;
    Engine::AnimationCurve m_SmoothCurve;
};

}  // namespace Quorvel
