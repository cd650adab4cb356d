/*
 * Pairs a graphic with the `AnimatedColor` variable: the base target captures the start through
 * `GetValue` and sends each interpolated colour through `SetValue`, so the class adds no state.
 */
#pragma once

#include "engine/ui/canvas/Graphic.h"
#include "game/animated/BaseAnimatedTarget.h"
#include "game/animated/LerpedVariable.h"

namespace Quorvel {

/// Moves the colour of a UI graphic.
class AnimatedGraphicColor : public BaseAnimatedTarget<Engine::Graphic, Engine::Color, AnimatedColor> {
public:
    static void Describe(Engine::TypeBuilder<AnimatedGraphicColor>& type);

protected:
    Engine::Color GetValue() override;
    void SetValue(const Engine::Color& value) override;
};

}  // namespace Quorvel
