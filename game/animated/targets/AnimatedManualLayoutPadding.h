#pragma once

#include "game/animated/AnimatedRectOffset.h"
#include "game/animated/BaseAnimatedManualLayout.h"

namespace Quorvel {

/// Moves the padding of a manual layout; its elements follow when the layout is rebuilt.
class AnimatedManualLayoutPadding : public BaseAnimatedManualLayout<RectOffset, AnimatedRectOffset> {
public:
    static void Describe(Engine::TypeBuilder<AnimatedManualLayoutPadding>& type);

protected:
    RectOffset GetValue() override;
    void SetValue(const RectOffset& value) override;
};

}  // namespace Quorvel
