#pragma once

#include "game/smoothing/TextSmoother.h"

namespace Quorvel {

/// Follows a float target, a constant or a shared variable, and writes the value and its text every frame. A linkable
/// float sets the target through `SetTarget`. Main thread only.
class SmoothFloat : public TextSmoother {
public:
    static void Describe(Engine::TypeBuilder<SmoothFloat>& type);

    /// Makes the target a constant; the value moves toward it from the next frame on.
    void SetTarget(float target) { m_Target.SetValue(target); }

protected:
    void Update() override;
    float TargetValue() const override { return m_Target.Value(); }

private:
    DataAssets::Variables::FloatReference m_Target{0.0f};
};

}  // namespace Quorvel
