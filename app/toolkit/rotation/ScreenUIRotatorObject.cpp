/*
 * Turns its object by rotations handed in from outside and keeps the last one as a spin.
 * AddRotation applies a rotation at once and marks the frame as driven, Update lets the spin decay
 * in frames without that mark, and LateUpdate removes the mark. Once the spin is gone, a timer
 * leads to the return to the identity rotation.
 */
#include "app/toolkit/rotation/ScreenUIRotatorObject.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/math/QuaternionMath.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/core/time/Time.h"

namespace QBGame {
namespace {

const Engine::Registered<ScreenUIRotatorObject> c_ScreenUIRotatorObjectType("QBGame.ScreenUIRotatorObject");

const Engine::Quaternion c_Identity(1.0f, 0.0f, 0.0f, 0.0f);

/// Rotations this close turn by less than a tenth of a degree apart.
bool SameRotation(const Engine::Quaternion& a, const Engine::Quaternion& b) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so this
    // limit is about 0.16 degrees.
    return glm::dot(a, b) > 0.999999f;
}

}  // namespace

void ScreenUIRotatorObject::Describe(Engine::TypeBuilder<ScreenUIRotatorObject>& type) {
    type.Field("m_CanBeRotate", &ScreenUIRotatorObject::m_CanBeRotate);
}

void ScreenUIRotatorObject::AddRotation(const Engine::Quaternion& rotation) {
    Engine::Transform* transform = GetTransform();
    transform->SetLocalRotation(transform->LocalRotation() * rotation);
    m_AddRotation = rotation;
    m_IsRotating = true;
    // Restarting the timer on each call holds off the return to rest, even when the added rotation
    // is the identity.
    m_NoRotationTimer = 0.0f;
}

void ScreenUIRotatorObject::Update() {
    QBBehaviour::Update();
    Engine::Transform* transform = GetTransform();
    if (m_CanBeRotate && !m_IsRotating && !SameRotation(transform->LocalRotation(), c_Identity)) {
        // Each pass removes about a tenth of the remaining spin: 10 degrees per frame becomes
        // roughly 9, then 8.1.
        m_AddRotation = Engine::QuaternionMath::Lerp(m_AddRotation, c_Identity, c_Friction);
        transform->SetLocalRotation(transform->LocalRotation() * m_AddRotation);
    }
    if (SameRotation(m_AddRotation, c_Identity)) {
        m_NoRotationTimer += Engine::Time::Delta();
    }
    if (m_NoRotationTimer > c_ResetPositionTime) {
        transform->SetLocalRotation(Engine::QuaternionMath::Lerp(transform->LocalRotation(), c_Identity, c_Friction));
    }
}

void ScreenUIRotatorObject::LateUpdate() {
    QBBehaviour::LateUpdate();
    m_IsRotating = false;
}

}  // namespace QBGame
