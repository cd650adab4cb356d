#pragma once

#include "engine/core/reflection/TypeOf.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Quorvel {

/// The four edges of a UI rectangle, measured inwards from its anchor rectangle: left and bottom from the lower
/// offsets, right and top from the upper ones, negated.
struct Corners {
    static void Describe(Engine::TypeBuilder<Corners>& type);

    /// Component by component, with `t` clamped to [0, 1].
    static Corners Lerp(const Corners& from, const Corners& to, float t);
    static Corners GetCorners(const Engine::RectTransform& rect);
    /// Left, right, top and bottom, in that order.
    static void SetCorners(Engine::RectTransform& rect, const Corners& corners);

    bool operator==(const Corners&) const = default;

    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

}  // namespace Quorvel
