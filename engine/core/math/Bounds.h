#pragma once

#include <optional>

#include "engine/core/math/Vector.h"

namespace Engine {

/// A half-line. The constructor normalises the direction.
struct Ray {
    Vector3 origin{};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const Vector3& from, const Vector3& towards);

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// The points p with dot(normal, p) + distance = 0. The constructors normalise the normal.
struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    Plane(const Vector3& facing, float offset);
    Plane(const Vector3& facing, const Vector3& point);
    /// Faces the side from which the points run clockwise.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    /// Positive on the side that the normal points to.
    float GetDistanceToPoint(const Vector3& point) const { return glm::dot(normal, point) + distance; }
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vector3 ClosestPoint(const Vector3& point) const { return point - normal * GetDistanceToPoint(point); }
    /// How far along the ray it is met; nothing when the ray is parallel or points away.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 center{};
    Vector3 extents{};  // half the size

    Bounds() = default;
    Bounds(const Vector3& middle, const Vector3& size) : center(middle), extents(size * 0.5f) {}

    static Bounds MinMax(const Vector3& min, const Vector3& max) { return {(min + max) * 0.5f, max - min}; }

    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }

    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    /// Adds the amount to the size along each axis.
    void Expand(float amount) { extents += amount * 0.5f; }

    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(const Vector3& point) const { return glm::clamp(point, Min(), Max()); }
    /// How far along the ray the box is entered: 0 from inside, nothing on a miss.
    std::optional<float> IntersectRay(const Ray& ray) const;
    /// The least axis-aligned box around this one after an affine transformation.
    Bounds Transformed(const Matrix4x4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
