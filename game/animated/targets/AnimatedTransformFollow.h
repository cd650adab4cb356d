#pragma once

#include "game/animated/AnimatedTransformPosition.h"
#include "game/animated/BaseAnimatedTransform.h"

namespace Quorvel {

/// Draws a transform towards another, the end value: each update covers the fraction `t` of the distance that is
/// left, as the interpolation moves the target itself. The end write moves nothing.
class AnimatedTransformFollow
    : public BaseAnimatedTransform<Engine::Ref<Engine::Transform>, AnimatedTransformPosition> {
public:
    static void Describe(Engine::TypeBuilder<AnimatedTransformFollow>& type);

protected:
    Engine::Ref<Engine::Transform> GetValue() override;
    void SetValue(const Engine::Ref<Engine::Transform>& value) override;
};

}  // namespace Quorvel
