#pragma once

#include "game/smoothing/TextSmoother.h"

namespace Quorvel {

/// Follows a target on a cycle of three places, 0, 1 and 2, where 3 is 0 again, taking the short way across the
/// wrap: from 2 to 0 it runs up to 3 and lands on 0, from 0 to 2 it starts at 3 and runs down. Its text is written
/// only by `ResetFeatMeter`. Main thread only.
class SmoothFloatCircleProjection : public TextSmoother {
public:
    static void Describe(Engine::TypeBuilder<SmoothFloatCircleProjection>& type);

    void SetTarget(float target) { m_Target.SetValue(target); }

protected:
    void Update() override;
    float TargetValue() const override { return m_Target.Value(); }

private:
    DataAssets::Variables::FloatReference m_Target{0.0f};
};

}  // namespace Quorvel
