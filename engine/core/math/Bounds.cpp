/*
 * Builds rays and planes and answers distance, overlap and ray queries on them and on boxes. Boxes
 * are stored as centre and half size, but growing and testing work on the corners, so growth goes
 * through MinMax to get back to the stored form. Ray hits are distances along a unit direction.
 */
#include "engine/core/math/Bounds.h"

#include "engine/core/math/Mathf.h"
#include "engine/core/math/VectorMath.h"

namespace Engine {

Ray::Ray(const Vector3& from, const Vector3& towards) : origin(from), direction(VectorMath::Normalized(towards)) {}

Plane::Plane(const Vector3& facing, float offset) : normal(VectorMath::Normalized(facing)), distance(offset) {}

// The distance uses the normalised member, which is declared first and so is already set.
Plane::Plane(const Vector3& facing, const Vector3& point)
    : normal(VectorMath::Normalized(facing)), distance(-glm::dot(normal, point)) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c) : Plane(glm::cross(b - a, c - a), a) {}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    // The change in signed distance per unit along the ray. From 4 above a floor straight down it
    // is -1, so the hit is at 4. A ray starting on the plane gets nothing.
    const float approach = glm::dot(ray.direction, normal);
    if (approach == 0.0f) {
        return std::nullopt;
    }
    const float along = -GetDistanceToPoint(ray.origin) / approach;
    return along > 0.0f ? std::optional(along) : std::nullopt;
}

// A default box is a point at the origin, so growing one keeps the origin inside.
void Bounds::Encapsulate(const Vector3& point) {
    *this = MinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = MinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(const Vector3& point) const {
    return glm::all(glm::greaterThanEqual(point, Min())) && glm::all(glm::lessThanEqual(point, Max()));
}

// Boxes that only touch count as intersecting.
bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::greaterThanEqual(Max(), other.Min()));
}

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
    // Narrows the stretch of the ray that lies between the box's faces, axis by axis. Starting at
    // 0 ignores whatever is behind the origin.
    float entry = 0.0f;
    float exit = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = Min()[axis] - ray.origin[axis];
        const float toMax = Max()[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (speed != 0.0f) {
            // A negative speed meets the max face first, hence the min and max of the two
            // crossings.
            entry = std::max(entry, std::min(toMin / speed, toMax / speed));
            exit = std::min(exit, std::max(toMin / speed, toMax / speed));
        } else if (toMin > 0.0f || toMax < 0.0f) {
            return std::nullopt;
        }
    }
    return entry <= exit ? std::optional(entry) : std::nullopt;
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    Vector3 reach{};
    for (int axis = 0; axis < 3; ++axis) {
        // Absolute values add up the furthest reach of any corner: half sizes of 1 turned by 45
        // degrees about y reach about 1.414 along x and z.
        reach += glm::abs(Vector3(matrix[axis])) * extents[axis];
    }
    return {VectorMath::MultiplyPoint(matrix, center), reach * 2.0f};
}

}  // namespace Engine
