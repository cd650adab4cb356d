/*
 * Converts between the screen and rectangles in both directions. A screen point becomes a ray that
 * is met with the rectangle's plane in local space, and the world point and the containment test
 * both build on that local solution. The other way, boxes are grown corner by corner, on the
 * screen through the canvas's camera or in the space of a root.
 */
#include "engine/ui/canvas/RectTransformUtility.h"

#include <cmath>

#include "engine/graphics/cameras/Camera.h"
#include "engine/ui/canvas/Canvas.h"

namespace Engine::RectTransformUtility {
namespace {

// An empty optional means that no rectangle was met yet; the box then starts at the first corner,
// since a default box would pull the origin in. Plain transforms add no corners but are still
// descended through. The starting transform's own active state is not asked.
void EncloseRectangles(const Transform& transform, const Matrix4x4& worldToRoot, std::optional<Bounds>& bounds) {
    if (const auto* rect = dynamic_cast<const RectTransform*>(&transform)) {
        for (const Vector3& corner : rect->WorldCorners()) {
            const Vector3 point = worldToRoot * Vector4(corner, 1.0f);
            if (!bounds) {
                bounds = Bounds(point, Vector3(0.0f));
            }
            bounds->Encapsulate(point);
        }
    }
    for (const Transform* child : transform.Children()) {
        if (child->GetGameObject()->ActiveSelf()) {
            EncloseRectangles(*child, worldToRoot, bounds);
        }
    }
}

}  // namespace

Camera* CameraOf(const Transform& transform) {
    const Ref<Canvas> canvas = transform.GetComponentInParent<Canvas>(true);
    return canvas ? canvas->EventCamera() : nullptr;
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 point) {
    return camera != nullptr ? camera->WorldToScreenPoint(point) : point;
}

std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 point,
                                                          const Camera* camera) {
    const std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(rect, point, camera);
    return local ? std::optional(rect.TransformPoint({*local, 0.0f})) : std::nullopt;
}

// Solves origin + x * right + y * up = ray(t). The rectangle's scale along z plays no part, and may be 0.
std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 point,
                                                          const Camera* camera) {
    const Ray ray = camera != nullptr ? camera->ScreenPointToRay(point) : Ray({point, 0.0f}, {0.0f, 0.0f, 1.0f});
    const Matrix4x4& toWorld = rect.LocalToWorld();
    const glm::mat3 axes{Vector3(toWorld[0]), Vector3(toWorld[1]), -ray.direction};
    // The columns are dependent when the ray runs parallel to the plane or the scale along x or y
    // is 0; there is no single meeting point then.
    if (glm::determinant(axes) == 0.0f) {
        return std::nullopt;
    }
    const Vector3 solution = glm::inverse(axes) * (ray.origin - Vector3(toWorld[3]));
    // The sum catches infinity and NaN in either coordinate. A negative z lies behind the camera;
    // without one the ray starts at z = 0, and rectangles on both sides of it count.
    if (!std::isfinite(solution.x + solution.y) || (camera != nullptr && solution.z < 0.0f)) {
        return std::nullopt;
    }
    return Vector2(solution);
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 point, const Camera* camera) {
    const std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(rect, point, camera);
    return local && rect.GetRect().Contains(*local);
}

Rect ScreenRect(const RectTransform& rect) {
    const Camera* camera = CameraOf(rect);
    // Starting inside out lets the first corner set both ends.
    Vector2 min(Mathf::Infinity);
    Vector2 max(-Mathf::Infinity);
    for (const Vector3& corner : rect.WorldCorners()) {
        const Vector2 point = WorldToScreenPoint(camera, corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max - min};
}

Bounds CalculateRelativeRectTransformBounds(const Transform& root, const Transform& child) {
    std::optional<Bounds> bounds;
    EncloseRectangles(child, root.WorldToLocal(), bounds);
    return bounds.value_or(Bounds());
}

}  // namespace Engine::RectTransformUtility
