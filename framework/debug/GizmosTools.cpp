/*
 * Builds arrows and crosses out of single debug lines. Both kinds of arrow get their points from
 * ShapeArrow, which applies the margin, then draw their own shaft and share DrawArrowHead. The
 * forms without a margin pass 0, which leaves the ends in place.
 */
#include "framework/debug/GizmosTools.h"

#include "engine/core/math/VectorMath.h"
#include "engine/graphics/rendering/DebugLines.h"

namespace ZADidaz::GizmosTools {
namespace {

struct ArrowShape {
    Engine::Vector3 origin;
    Engine::Vector3 target;
    Engine::Vector3 neck;  // on the shaft, where the head begins
    Engine::Vector3 side;  // from the shaft to a corner of the head
};

ArrowShape ShapeArrow(float margin, Engine::Vector3 origin, Engine::Vector3 target, float size) {
    Engine::Vector3 direction = target - origin;
    Engine::Vector3 up = Engine::VectorMath::Up;
    Engine::Vector3 side{};
    // From here on direction serves as a unit vector, so margin and size are world lengths.
    Engine::VectorMath::OrthoNormalize(direction, up, side);
    // Squares are compared to save a root. With margin 1 a length of 5 shrinks to 3, while a
    // length of 2 stays whole, since 4 > 4 fails.
    if (Engine::VectorMath::SqrMagnitude(target - origin) > 4.0f * margin * margin) {
        origin += margin * direction;
        target -= margin * direction;
    }
    // Uses the target after the margin. From x = 0 to 10 with margin 1 and size 1, the shaft runs
    // from 1 to 9 and the neck is at 8.
    return {origin, target, target - size * direction, size * side};
}

void DrawArrowHead(const ArrowShape& arrow) {
    Engine::DebugLines::DrawLine(arrow.target, arrow.neck + arrow.side);
    Engine::DebugLines::DrawLine(arrow.target, arrow.neck - arrow.side);
}

}  // namespace

void DrawArrow(Engine::Vector3 origin, Engine::Vector3 target, float arrowSize) {
    DrawArrow(0.0f, origin, target, arrowSize);
}

void DrawArrow(float margin, Engine::Vector3 origin, Engine::Vector3 target, float arrowSize) {
    const ArrowShape arrow = ShapeArrow(margin, origin, target, arrowSize);
    Engine::DebugLines::DrawLine(arrow.origin, arrow.target);
    DrawArrowHead(arrow);
}

void DrawWideArrow(Engine::Vector3 origin, Engine::Vector3 target, float arrowSize) {
    DrawWideArrow(0.0f, origin, target, arrowSize);
}

void DrawWideArrow(float margin, Engine::Vector3 origin, Engine::Vector3 target, float arrowSize) {
    const ArrowShape arrow = ShapeArrow(margin, origin, target, arrowSize);
    // The two sides end at the corners of the head and so join it; the tail stays open.
    Engine::DebugLines::DrawLine(arrow.origin + arrow.side, arrow.neck + arrow.side);
    Engine::DebugLines::DrawLine(arrow.origin - arrow.side, arrow.neck - arrow.side);
    DrawArrowHead(arrow);
}

void DrawCross(Engine::Vector3 center, float radius, Engine::Color color) {
    Engine::DebugLines::SetCurrentColor(color);
    for (const Engine::Vector3 axis : {Engine::VectorMath::Right, Engine::VectorMath::Up}) {
        Engine::DebugLines::DrawLine(center + axis * std::abs(radius), center - axis * std::abs(radius));
    }
}

}  // namespace ZADidaz::GizmosTools
