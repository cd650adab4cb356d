#pragma once

#include "game/binding/linkers/Linkers.h"

namespace Quorvel::DataAssets::Variables {

/// Shows its colour blended toward `ColorB` by `T` plus `TOverride`, clamped to [0, 1]. A change of `ColorB` or `T`
/// shows at the next push. Main thread only.
class ColorLerpLinker : public ColorLinker {
public:
    static void Describe(Engine::TypeBuilder<ColorLerpLinker>& type);

    void UpdateLinks() override;

    /// Each channel, alpha included, is a + (b - a) * t in single precision.
    static Engine::Color Blend(const Engine::Color& a, const Engine::Color& b, float t);

    ColorReference ColorB;
    FloatReference T;
    float TOverride = 0.0f;
};

}  // namespace Quorvel::DataAssets::Variables
