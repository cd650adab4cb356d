/*
 * Reads and writes layout rectangles through their offsets and anchored position, and converts
 * between rectangles and corner arrays. GetWorldCorners builds on GetLocalCorners, and both share
 * the corner order that GetRectFromCorners relies on. The methods keep no state between calls.
 */
#include "game/helpers/RectTransformUtils.h"

#include <cmath>

#include "engine/core/log/Log.h"
#include "engine/core/math/VectorMath.h"

namespace Quorvel {
namespace {

constexpr int c_Horizontal = 0;
constexpr int c_Vertical = 1;
constexpr float c_ShortestDirection = 0.00001f;

}  // namespace

void RectTransformUtils::SetLeft(Engine::RectTransform& rect, float left) {
    // The setter takes both coordinates, so the other one is read back and passed on unchanged.
    rect.SetOffsetMin({left, rect.OffsetMin().y});
}

void RectTransformUtils::SetBottom(Engine::RectTransform& rect, float bottom) {
    rect.SetOffsetMin({rect.OffsetMin().x, bottom});
}

void RectTransformUtils::SetRight(Engine::RectTransform& rect, float right) {
    // The inset is negated because the stored offset grows to the right: an inset of 10 is stored
    // as -10, and GetRight negates it again.
    rect.SetOffsetMax({-right, rect.OffsetMax().y});
}

void RectTransformUtils::SetTop(Engine::RectTransform& rect, float top) {
    rect.SetOffsetMax({rect.OffsetMax().x, -top});
}

void RectTransformUtils::SetAnchoredPosition(Engine::RectTransform* element, int axis, float value) {
    if (element == nullptr) {
        return;
    }
    Engine::Vector2 position = element->AnchoredPosition();
    if (axis == c_Horizontal) {
        position.x = value;
    } else if (axis == c_Vertical) {
        position.y = value;
    }
    element->SetAnchoredPosition(position);
}

void RectTransformUtils::GetLocalCorners(const Engine::Rect& rect, std::span<Engine::Vector3> corners) {
    if (corners.size() < 4) {
        Engine::Log::Error("Calling GetLocalCorners with an array that is null or has less than 4 elements.");
        return;
    }
    corners[0] = {rect.x, rect.y, 0.0f};
    corners[1] = {rect.x, rect.y + rect.height, 0.0f};
    corners[2] = {rect.x + rect.width, rect.y + rect.height, 0.0f};
    corners[3] = {rect.x + rect.width, rect.y, 0.0f};
}

void RectTransformUtils::GetWorldCorners(const Engine::Rect& rect, const Engine::Transform& relative,
                                         std::span<Engine::Vector3> corners) {
    if (corners.size() < 4) {
        Engine::Log::Error("Calling GetWorldCorners with an array that is null or has less than 4 elements.");
        return;
    }
    // The local corners are written first, then each is replaced in place by its transformed
    // point, so no second buffer is needed.
    GetLocalCorners(rect, corners);
    for (std::size_t i = 0; i < 4; ++i) {
        corners[i] = relative.TransformPoint(corners[i]);
    }
}

Engine::Rect RectTransformUtils::GetRectFromCorners(std::span<const Engine::Vector3> corners) {
    if (corners.size() < 4) {
        Engine::Log::Error("Calling GetRectFromCorners with an array that is null or has less than 4 elements.");
        return {};
    }
    // Corners 0 and 2 are opposite, so their difference is the size: (1, 2) and (5, 8) give
    // position (1, 2), width 4 and height 6. If corner 2 lies left of or below corner 0, that size
    // comes out negative.
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

Engine::Vector2 RectTransformUtils::GetPointOnEdge(const Engine::RectTransform* element, Engine::Vector2 direction) {
    if (element == nullptr) {
        return {0.0f, 0.0f};
    }
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // A direction too short to normalise becomes zero, which avoids dividing by zero and makes the
    // result the centre.
    const Engine::Vector2 unit = length > c_ShortestDirection ? direction / length : Engine::Vector2(0.0f);
    const Engine::Rect& rect = element->GetRect();
    const Engine::Vector2 centre{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    // For a 100 by 50 rectangle centred on the origin, direction (3, 4) has length 5 and unit
    // (0.6, 0.8), giving (30, 20).
    return centre + Engine::Vector2(rect.width * 0.5f * unit.x, rect.height * 0.5f * unit.y);
}

float RectTransformUtils::GetAxisValue(Engine::Vector2 vector, int axis) {
    if (axis == c_Horizontal) {
        return vector.x;
    }
    if (axis == c_Vertical) {
        return vector.y;
    }
    // Any other axis reads as 0, without an error.
    return 0.0f;
}

Engine::Vector2 RectTransformUtils::Abs(Engine::Vector2 vector) {
    return {std::abs(vector.x), std::abs(vector.y)};
}

}  // namespace Quorvel
