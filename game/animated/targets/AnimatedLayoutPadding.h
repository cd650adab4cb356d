#pragma once

#include "engine/ui/layout/LayoutGroup.h"
#include "game/animated/AnimatedRectOffset.h"
#include "game/animated/BaseAnimatedTarget.h"

namespace Quorvel {

/// Moves the padding of an engine layout group, in whole units.
class AnimatedLayoutPadding : public BaseAnimatedTarget<Engine::LayoutGroup, RectOffset, AnimatedRectOffset> {
public:
    static void Describe(Engine::TypeBuilder<AnimatedLayoutPadding>& type);

protected:
    RectOffset GetValue() override;
    void SetValue(const RectOffset& value) override;
};

}  // namespace Quorvel
