/*
 * Moves both anchors of a rectangle to one fraction along a single axis. The current anchors are
 * read first and written back together, so the other axis keeps its values.
 */
#include "game/rects/RectTransformPercentPosition.h"

namespace Quorvel {
namespace {

const Engine::Registered<RectTransformPercentPosition> c_RectTransformPercentPositionType(
    "RectTransformPercentPosition");

}  // namespace

void RectTransformPercentPosition::Describe(Engine::TypeBuilder<RectTransformPercentPosition>& /*type*/) {}

void RectTransformPercentPosition::SetPercentPosition(float percent, Engine::RectTransform::Axis axis) {
    Engine::RectTransform* rect = RectTransform();
    if (rect == nullptr) {
        return;
    }
    Engine::Vector2 min = rect->AnchorMin();
    Engine::Vector2 max = rect->AnchorMax();
    if (axis == Engine::RectTransform::Axis::Vertical) {
        // With percent 0.25, anchors (0, 0) and (1, 1) become (0, 0.25) and (1, 0.25).
        min.y = percent;
        max.y = percent;
    } else if (axis == Engine::RectTransform::Axis::Horizontal) {
        min.x = percent;
        max.x = percent;
    } else {
        return;
    }
    rect->SetAnchors(min, max);
}

}  // namespace Quorvel
