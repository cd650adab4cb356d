/*
 * Binds a two-component vector to the rectangle base, so that width and height parts of the size
 * delta move together as one value.
 */
#pragma once

#include "game/animated/BaseAnimatedRectTransform.h"
#include "game/animated/LerpedVariable.h"

namespace Quorvel {

/// Moves a UI rectangle's size delta.
class AnimatedSizeDelta : public BaseAnimatedRectTransform<Engine::Vector2, AnimatedVector2> {
public:
    static void Describe(Engine::TypeBuilder<AnimatedSizeDelta>& type);

protected:
    Engine::Vector2 GetValue() override;
    void SetValue(const Engine::Vector2& value) override;
};

}  // namespace Quorvel
