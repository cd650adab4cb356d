#pragma once

#include "game/smoothing/TextSmoother.h"

namespace Quorvel {

/// Follows an integer target, a constant or a shared variable, unless `Hold` is set, and writes its text every frame
/// in both cases. Main thread only.
class SmoothInt : public TextSmoother {
public:
    static void Describe(Engine::TypeBuilder<SmoothInt>& type);

    bool Hold() const { return m_Hold; }
    void SetHold(bool hold) { m_Hold = hold; }

    /// The value jumps to 0, keeping the velocity, and the text follows.
    void Reset() { ResetFeatMeter(); }

protected:
    void Update() override;
    float TargetValue() const override { return static_cast<float>(m_Target.Value()); }

private:
    DataAssets::Variables::IntReference m_Target{0};
    bool m_Hold = false;
};

}  // namespace Quorvel
