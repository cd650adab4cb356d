#pragma once

#include <map>
#include <memory>

#include "engine/physics/Physics.h"

namespace Engine {

/// The simulation behind the colliders and rigid bodies: one body for each object that has any of them.
class PhysicsWorld : public Owner {
public:
    static PhysicsWorld& Get();

    PhysicsWorld();
    ~PhysicsWorld() override;

    /// The object's body is made anew before the next step or ray.
    void Rebuild(GameObject& object);

    std::optional<RaycastHit> Raycast(Vector3 from, Vector3 to, int layerMask);

    Vector3 gravity{0.0f, -9.81f, 0.0f};

private:
    struct Simulation;
    struct Body;

    void Step();
    void PushScene();

    std::unique_ptr<Simulation> m_Simulation;
    std::map<int, std::unique_ptr<Body>> m_Bodies;  // by the object's instance id, so that runs repeat
};

}  // namespace Engine
