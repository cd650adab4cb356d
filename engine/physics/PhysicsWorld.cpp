/*
 * Mirrors scene objects as Bullet bodies, steps them in the frame's physics phase and casts rays
 * against them. Rebuild only stores an unbuilt Body; PushScene builds it later and carries changed
 * transforms over. Step and Raycast both begin with PushScene, and what follows in them relies on
 * it: after it each entry has a live object and a rigid body. Step then hands velocities in,
 * simulates, and writes the results back to the scene.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/object/Frame.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

btTransform PlacementOf(const Transform& transform) {
    const Quaternion rotation = transform.Rotation();
    // Bullet takes w last. Scale is left out here because the shapes already contain it.
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(transform.Position()));
}

std::unique_ptr<btCollisionShape> ShapeOf(const Collider& collider) {
    if (dynamic_cast<const SphereCollider*>(&collider) != nullptr) {
        // All three extents of a sphere equal its radius. The box below takes half sizes, which is
        // what ScaledExtents returns.
        return std::make_unique<btSphereShape>(collider.ScaledExtents().x);
    }
    return std::make_unique<btBoxShape>(ToBullet(collider.ScaledExtents()));
}

}  // namespace

// The world refers to the other members, so it stays last: it is then built after them and
// destroyed before them.
struct PhysicsWorld::Simulation {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

struct PhysicsWorld::Body {
    Body(btDiscreteDynamicsWorld& world, GameObject& object) : world(world), object(&object) {}

    ~Body() {
        if (rigid) {
            // The world keeps a plain pointer to the body, so it must let go before the body and
            // its shapes are freed.
            world.removeRigidBody(rigid.get());
        }
    }

    /// What the body is made of; it is made anew when this changes.
    std::vector<Vector3> Makeup() const {
        // A unit box at the origin with mass 2 gives (0, 0, 0), (0.5, 0.5, 0.5), (2, 2, 2);
        // doubling the object's scale changes the second entry. Disabled colliders are listed too,
        // since switching one goes through Rebuild.
        std::vector<Vector3> makeup;
        for (const Ref<Collider>& collider : object->GetComponents<Collider>()) {
            makeup.insert(makeup.end(), {collider->center, collider->ScaledExtents()});
        }
        makeup.emplace_back(Mass());
        return makeup;
    }

    float Mass() const {
        const Ref<Rigidbody> body = object->GetComponent<Rigidbody>();
        // Bullet treats a mass of zero as a body that never moves by itself. Step passes over such
        // bodies, so the scene alone places them.
        return body && body->IsActiveAndEnabled() && !body->isKinematic ? body->mass : 0.0f;
    }

    void Build() {
        const Transform& transform = *object->GetTransform();
        for (const Ref<Collider>& collider : object->GetComponents<Collider>()) {
            if (collider->IsActiveAndEnabled()) {
                const btTransform offset(btQuaternion::getIdentity(),
                                         ToBullet(collider->center * transform.LossyScale()));
                // The compound does not own its children; shapes does. Shapes, colliders and the
                // compound's children grow together, so one index means the same collider in all
                // three, which Raycast relies on.
                compound.addChildShape(offset, shapes.emplace_back(ShapeOf(*collider)).get());
                colliders.push_back(collider);
            }
        }
        btCollisionShape* shape = shapes.empty() ? static_cast<btCollisionShape*>(&empty) : &compound;
        btVector3 inertia(0, 0, 0);
        // Without shapes the inertia stays zero, and Bullet then lets no torque turn the body.
        if (Mass() > 0.0f && !shapes.empty()) {
            compound.calculateLocalInertia(Mass(), inertia);
        }
        rigid = std::make_unique<btRigidBody>(Mass(), nullptr, shape, inertia);
        // Placed before it is added, because adding computes its box in the broadphase and sorts
        // it as static or moving by its mass.
        rigid->setWorldTransform(PlacementOf(transform));
        world.addRigidBody(rigid.get());
        makeup = Makeup();
        version = transform.Version();
    }

    btDiscreteDynamicsWorld& world;
    Ref<GameObject> object;
    std::vector<Ref<Collider>> colliders;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;  // of the colliders
    btCompoundShape compound;
    btEmptyShape empty;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<Vector3> makeup;
    uint32_t version = 0;  // of the transform, when the two last agreed
};

PhysicsWorld& PhysicsWorld::Get() {
    return ProcessState<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() : m_Simulation(std::make_unique<Simulation>()) {
    Frame::On(FramePhase::Physics).Subscribe(this, &PhysicsWorld::Step);
}

// Defined here because a unique_ptr can delete a Simulation or a Body only where that type is
// complete.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Rebuild(GameObject& object) {
    // Replacing the entry destroys the old body, which leaves the world at once. Several calls
    // before the next PushScene cost one build.
    m_Bodies[object.InstanceId()] = std::make_unique<Body>(m_Simulation->world, object);
}

void PhysicsWorld::PushScene() {
    // Must come first, as the loop dereferences each object.
    std::erase_if(m_Bodies, [](const auto& entry) { return !entry.second->object; });
    for (auto& [id, body] : m_Bodies) {
        if (body->rigid && body->makeup != body->Makeup()) {
            body = std::make_unique<Body>(m_Simulation->world, *body->object);
        }
        if (!body->rigid) {
            body->Build();
        }
        const Transform& transform = *body->object->GetTransform();
        // The versions differ only if the transform changed since the two last agreed; a body just
        // built already matches. The exchange records the new version in the same step.
        if (std::exchange(body->version, transform.Version()) != transform.Version()) {
            body->rigid->setCenterOfMassTransform(PlacementOf(transform));
            body->rigid->activate();
            m_Simulation->world.updateSingleAabb(body->rigid.get());
        }
    }
}

void PhysicsWorld::Step() {
    PushScene();
    for (const auto& [id, body] : m_Bodies) {
        if (body->Mass() > 0.0f) {
            const Rigidbody& state = *body->object->GetComponent<Rigidbody>();
            body->rigid->setGravity(ToBullet(state.useGravity ? gravity : Vector3(0.0f)));
            // Step copies the velocity back after simulating, so a difference means that it was
            // set from outside or that the body is new and at rest. Waking it matters, as Bullet
            // does not move a sleeping body.
            if (state.velocity != FromBullet(body->rigid->getLinearVelocity())) {
                body->rigid->setLinearVelocity(ToBullet(state.velocity));
                body->rigid->activate();
            }
        }
    }

    // With zero substeps Bullet advances once by exactly this time, instead of saving it up for
    // fixed steps of its own.
    m_Simulation->world.stepSimulation(Time::FixedDelta(), 0);

    for (const auto& [id, body] : m_Bodies) {
        if (body->Mass() > 0.0f) {
            Rigidbody& state = *body->object->GetComponent<Rigidbody>();
            const btTransform& placement = body->rigid->getWorldTransform();
            const btQuaternion rotation = placement.getRotation();
            state.velocity = FromBullet(body->rigid->getLinearVelocity());
            state.m_Sleeping = !body->rigid->isActive();
            state.GetTransform()->SetPosition(FromBullet(placement.getOrigin()));
            // The quaternion's constructor takes w first, unlike Bullet's.
            state.GetTransform()->SetRotation({rotation.w(), rotation.x(), rotation.y(), rotation.z()});
            // Taken after both setters, or the next PushScene would mistake the simulation's own
            // movement for a change in the scene and wake the body.
            body->version = state.GetTransform()->Version();
        }
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 from, Vector3 to, int layerMask) {
    PushScene();
    const btTransform start(btQuaternion::getIdentity(), ToBullet(from));
    const btTransform end(btQuaternion::getIdentity(), ToBullet(to));
    std::optional<RaycastHit> nearest;
    for (const auto& [id, body] : m_Bodies) {
        // The shift binds tighter than the &: mask 8 passes layer 3, since 8 >> 3 is 1.
        if ((layerMask >> body->object->Layer() & 1) == 0) {
            continue;
        }
        for (int index = 0; index < std::ssize(body->colliders); ++index) {
            // Each shape gets a ray of its own, so that a hit names its collider and not just the
            // body.
            btCollisionWorld::ClosestRayResultCallback result(start.getOrigin(), end.getOrigin());
            const btTransform placement = body->rigid->getWorldTransform() * body->compound.getChildTransform(index);
            btCollisionWorld::rayTestSingle(start, end, body->rigid.get(), body->shapes[index].get(), placement,
                                            result);
            // The fraction is of the whole ray: 0.25 on a ray of length 20 is a distance of 5. A
            // hit at zero is not taken.
            const float distance = result.m_closestHitFraction * glm::distance(from, to);
            if (result.hasHit() && distance > 0.0f && (!nearest || distance < nearest->distance)) {
                nearest = {body->colliders[index], FromBullet(result.m_hitPointWorld),
                           FromBullet(result.m_hitNormalWorld), distance};
            }
        }
    }
    return nearest;
}

Vector3 Physics::Gravity() {
    return PhysicsWorld::Get().gravity;
}

void Physics::SetGravity(Vector3 gravity) {
    PhysicsWorld::Get().gravity = gravity;
}

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    constexpr float c_LongestRay = 10000.0f;
    // A zero vector cannot be normalized; the division would give NaN.
    if (direction == Vector3(0.0f)) {
        return std::nullopt;
    }
    // The cap keeps the end finite: an infinite maxDistance times a zero component of the
    // direction would be NaN. The direction's length has no effect.
    const Vector3 end = origin + glm::normalize(direction) * std::min(maxDistance, c_LongestRay);
    return PhysicsWorld::Get().Raycast(origin, end, layerMask);
}

}  // namespace Engine
