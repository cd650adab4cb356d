#pragma once

#include "game/animated/targets/AnimatedCanvasGroupAlpha.h"
#include "game/animated/targets/AnimatedGraphicColor.h"
#include "game/animated/targets/AnimatedManualLayoutSpacing.h"
#include "game/animated/targets/AnimatedSizeDelta.h"

namespace Gallery {

/// One way of the animated values scene: the properties that move together and where they go.
struct AnimatedSet {
    static void Describe(Engine::TypeBuilder<AnimatedSet>& type);

    void Init();
    void UpdateValue(float t);
    void SetToEndValue();

    Quorvel::AnimatedCanvasGroupAlpha alpha;
    Quorvel::AnimatedGraphicColor color;
    Quorvel::AnimatedSizeDelta size;
    Quorvel::AnimatedManualLayoutSpacing spacing;
};

}  // namespace Gallery
