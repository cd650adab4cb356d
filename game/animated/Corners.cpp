/*
 * Gathers a rectangle's four edges into one value, blends two such values and writes one back,
 * with `RectTransformUtils` converting to and from the rectangle's own layout data.
 */
#include "game/animated/Corners.h"

#include "engine/core/math/Mathf.h"
#include "game/helpers/RectTransformUtils.h"

namespace Quorvel {

void Corners::Describe(Engine::TypeBuilder<Corners>& type) {
    type.Field("left", &Corners::left);
    type.Field("right", &Corners::right);
    type.Field("top", &Corners::top);
    type.Field("bottom", &Corners::bottom);
}

Corners Corners::Lerp(const Corners& from, const Corners& to, float t) {
    t = Engine::Mathf::Clamp01(t);
    // The braces fill the fields in declaration order: left, right, top, bottom. All four are
    // floats, so a swapped pair would still compile. With `t` 1.5 clamped to 1, a left of 2 to 10
    // ends at 10 instead of 14.
    return {Engine::Mathf::LerpUnclamped(from.left, to.left, t), Engine::Mathf::LerpUnclamped(from.right, to.right, t),
            Engine::Mathf::LerpUnclamped(from.top, to.top, t), Engine::Mathf::LerpUnclamped(from.bottom, to.bottom, t)};
}

Corners Corners::GetCorners(const Engine::RectTransform& rect) {
    return {RectTransformUtils::GetLeft(rect), RectTransformUtils::GetRight(rect), RectTransformUtils::GetTop(rect),
            RectTransformUtils::GetBottom(rect)};
}

void Corners::SetCorners(Engine::RectTransform& rect, const Corners& corners) {
    RectTransformUtils::SetLeft(rect, corners.left);
    RectTransformUtils::SetRight(rect, corners.right);
    RectTransformUtils::SetTop(rect, corners.top);
    RectTransformUtils::SetBottom(rect, corners.bottom);
}

}  // namespace Quorvel
