#pragma once

#include "game/animated/BaseAnimatedVariable.h"
#include "game/layout/RectOffset.h"

namespace Quorvel {

/// Interpolates the four offsets of a padding, each rounded with halves to even. Results go through one scratch
/// record owned by the variable, so that a step allocates nothing; since offsets are values, the start captured by
/// `Init` is a copy and stays put while the target's padding changes under it.
class AnimatedRectOffset : public BaseAnimatedVariable<RectOffset> {
public:
    static void Describe(Engine::TypeBuilder<AnimatedRectOffset>& type);

    /// The end offsets, copied into the scratch record.
    RectOffset GetEndValue() override;

protected:
    RectOffset Lerp(const RectOffset& from, const RectOffset& to, float t) override;

private:
    RectOffset m_Value;
};

}  // namespace Quorvel
