#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {

/// Lets gravity and collisions move its object, once in every fixed step. Collisions are looked for only at the steps,
/// so a fast body can pass through a thin wall.
class Rigidbody : public Behaviour {
public:
    static void Describe(TypeBuilder<Rigidbody>& type);

    Vector3 Position() const { return GetTransform()->Position(); }
    void SetPosition(Vector3 position) { GetTransform()->SetPosition(position); }

    /// It has lain still for a while. Giving it a velocity or moving it wakes it.
    bool IsSleeping() const { return m_Sleeping && velocity == Vector3(0.0f); }

    Vector3 velocity{};  ///< units a second
    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;  ///< moved only by its transform

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool m_Sleeping = false;
};

}  // namespace Engine
