#pragma once

#include <vector>

#include "engine/core/math/Color.h"

namespace Engine {

enum class GradientMode {
    Blend,
    Fixed,  // each key's value holds up to its time
};

struct GradientColorKey {
    Color color = Color::White();  // its alpha is ignored
    float time = 0.0f;

    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    bool operator==(const GradientAlphaKey&) const = default;
};

/// A colour ramp over [0, 1]. Colour and alpha have keys of their own, by rising time; without keys it is opaque white.
struct Gradient {
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;

    static Gradient Between(const Color& start, const Color& end);

    Color Evaluate(float time) const;

    bool operator==(const Gradient&) const = default;
};

}  // namespace Engine
