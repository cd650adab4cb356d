#include "framework/physics/DontGoThroughThings.h"

#include <algorithm>

#include "engine/core/math/Bounds.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace ZADidaz::Physics {
namespace {

const Engine::Registered<DontGoThroughThings> c_DontGoThroughThingsType;

}  // namespace

void DontGoThroughThings::Describe(Engine::TypeBuilder<DontGoThroughThings>& type) {
    type.Field("m_SkinWidth", &DontGoThroughThings::m_SkinWidth);
    type.Field("m_LayerMask", &DontGoThroughThings::m_LayerMask);
    type.Field("m_CCD", &DontGoThroughThings::m_CCD);
}

void DontGoThroughThings::Start() {
    QBBehaviour::Start();
    if (GetGameObject()->GetComponent<Engine::Rigidbody>()) {
        Initialize();
    }
}

void DontGoThroughThings::Initialize() {
    const Engine::Ref<Engine::Collider> collider = GetGameObject()->GetComponent<Engine::Collider>();
    if (!collider) {
        return;
    }
    const Engine::Vector3 extents = collider->WorldBounds().extents;
    m_MinimumExtent = std::min({extents.x, extents.y, extents.z});
    m_PartialExtent = m_MinimumExtent * (1.0f - m_SkinWidth);
}

void DontGoThroughThings::FixedUpdate() {
    QBBehaviour::FixedUpdate();
    LaunchRay();
}

void DontGoThroughThings::LaunchRay() {
    const Engine::Ref<Engine::Rigidbody> body = GetGameObject()->GetComponent<Engine::Rigidbody>();
    if (!body || body->IsSleeping() || body->isKinematic) {
        m_FramesBeforeCollision = -2;
        return;
    }
    const Engine::Vector3 velocity = body->velocity;
    if (glm::dot(velocity, velocity) <= c_MinSquaredSpeed) {
        return;
    }
    const Engine::Vector3 direction = glm::normalize(velocity);
    const Engine::Vector3 origin = body->Position() + direction * m_MinimumExtent;
    const std::optional<Engine::RaycastHit> hit = Engine::Physics::Raycast(origin, direction, c_RayLength, m_LayerMask);
    if (!hit) {
        m_FramesBeforeCollision = -1;
        return;
    }
    const float stepLength = glm::length(velocity * Engine::Time::Delta());
    m_FramesBeforeCollision = static_cast<int>(glm::length(hit->point - origin) / stepLength);
    // Only an obstacle that this very step would reach: one further ahead is met by the steps to come. The body is
    // set into it by the skin, so that the step about to run finds the contact; a body left in front of it would
    // still be carried through by that step.
    if (m_CCD && stepLength > m_MinimumExtent && m_FramesBeforeCollision == 0) {
        body->SetPosition(hit->point - direction * m_PartialExtent);
    }
}

}  // namespace ZADidaz::Physics
