/*
 * Measures colliders in world units, and has the physics world replace an object's body whenever
 * one of its colliders is enabled or disabled. The extents that WorldBounds uses here also size
 * the Bullet shapes.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

const Registered<BoxCollider> c_BoxColliderType;
const Registered<SphereCollider> c_SphereColliderType;

}  // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("center", &Collider::center);
}

Bounds Collider::WorldBounds() const {
    Vector3 extents = ScaledExtents();
    if (dynamic_cast<const SphereCollider*>(this) == nullptr) {
        const glm::mat3 axes = glm::mat3_cast(GetTransform()->Rotation());
        // A turned box needs a larger upright one: half sizes of 1, turned 45 degrees about z,
        // reach 0.71 + 0.71 = 1.41 along x.
        extents = glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z;
    }
    return {GetTransform()->TransformPoint(center), extents * 2.0f};
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Rebuild(*GetGameObject());
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Rebuild(*GetGameObject());
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Field("size", &BoxCollider::size);
}

Vector3 BoxCollider::ScaledExtents() const {
    return glm::abs(size * GetTransform()->LossyScale()) * 0.5f;
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Field("radius", &SphereCollider::radius);
}

Vector3 SphereCollider::ScaledExtents() const {
    const Vector3 scale = glm::abs(GetTransform()->LossyScale());
    // The shape stays round, so the largest axis counts: radius 0.5 at scale (1, -3, 2) gives 1.5.
    return Vector3(radius * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace Engine
