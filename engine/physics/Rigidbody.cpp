/*
 * Registers the component type with its four described fields, and has the physics world make the
 * object's body anew each time the component is enabled or disabled.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

const Registered<Rigidbody> c_RigidbodyType;

}  // namespace

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Field("velocity", &Rigidbody::velocity).Field("mass", &Rigidbody::mass);
    type.Field("useGravity", &Rigidbody::useGravity).Field("isKinematic", &Rigidbody::isKinematic);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Rebuild(*GetGameObject());
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Get().Rebuild(*GetGameObject());
}

}  // namespace Engine
