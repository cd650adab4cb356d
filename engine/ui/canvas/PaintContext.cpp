/*
 * Works out the colours a graphic paints with and the scale and transform for its glyphs.
 * UseGlyphPixels builds on GlyphScale, so text must be rasterised at that same scale to come out
 * at the right size.
 */
#include "engine/ui/canvas/PaintContext.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr float c_ScaleTolerance = 0.002f;

}  // namespace

CornerColors PaintContext::Corners(const Color& color) const {
    const Color tinted = color * Tint;
    if (Shade == nullptr) {
        return tinted;
    }
    return {tinted * Shade->BottomLeft, tinted * Shade->BottomRight, tinted * Shade->TopLeft, tinted * Shade->TopRight};
}

Color PaintContext::At(const Color& color, const Rect& area, Vector2 point) const {
    return Shade != nullptr ? color * Tint * Shade->At(area.PointToNormalized(point)) : color * Tint;
}

float PaintContext::GlyphScale() const {
    const float own = glm::length(Vector3(LocalToList[0])) / PixelsPerUnit;
    // Written as a negated comparison so that NaN also takes this exact branch.
    if (!(std::abs(own - 1.0f) > c_ScaleTolerance)) {
        return PixelsPerUnit;
    }
    constexpr float c_StepsPerDoubling = 3.0f;
    const float doublings = std::log2(std::clamp(own, 0.25f, 8.0f));
    // Rounds up to a third of a doubling. A scale of 1.5 is 0.585 doublings, or 1.75 steps, which
    // becomes 2 steps and a factor of about 1.59. The clamp above limits the result to 16
    // different factors, from 0.25 to 8.
    return PixelsPerUnit * std::exp2(std::ceil(doublings * c_StepsPerDoubling) / c_StepsPerDoubling);
}

void PaintContext::UseGlyphPixels(Vector2 origin) const {
    Matrix4x4 toList = glm::scale(glm::translate(LocalToList, Vector3(origin, 0.0f)), Vector3(1.0f / GlyphScale()));
    // Tests for a transform that is almost a pure shift. Only then is the shift rounded, say from
    // (10.4, 20.6) to (10, 21); rotated, flipped or scaled graphics keep theirs as it is.
    if (std::abs(toList[0].x - 1.0f) + std::abs(toList[1].y - 1.0f) + std::abs(toList[0].y) < 2.0f * c_ScaleTolerance) {
        toList =
            glm::translate(Matrix4x4(1.0f), Vector3(std::round(toList[3].x), std::round(toList[3].y), toList[3].z));
    }
    List.SetTransform(toList);
}

}  // namespace Engine
