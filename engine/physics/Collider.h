#pragma once

#include "engine/core/math/Bounds.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

/// A solid shape that rays and bodies hit. It moves with its object: freely when that has a rigid body, else as a wall.
class Collider : public Behaviour {
public:
    static void Describe(TypeBuilder<Collider>& type);

    /// The box around it in the world.
    Bounds WorldBounds() const;

    /// Half its size along its own axes, with the object's scale.
    virtual Vector3 ScaledExtents() const = 0;

    Vector3 center{};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vector3 ScaledExtents() const override;

    Vector3 size{1.0f};
};

class SphereCollider : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    Vector3 ScaledExtents() const override;

    float radius = 0.5f;
};

}  // namespace Engine
