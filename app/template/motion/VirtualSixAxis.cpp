/*
 * Derives motion readings from how the object's transform changes between steps. The three phase
 * methods run side by side, but just the one that matches UpdateTime calls ComputeReadings, which
 * compares the current pose with the stored previous one, publishes the results in the public
 * fields and then stores the pose for the next step.
 */
#include "app/template/motion/VirtualSixAxis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/template/time/BaseTimeModule.h"
#include "app/template/time/TimeCounter.h"
#include "engine/core/math/QuaternionMath.h"
#include "engine/core/time/Time.h"

namespace QBGame::Inputs {
namespace {

const Engine::Registered<VirtualSixAxis> c_VirtualSixAxisType;
const Engine::Registered<Const::EUpdate> c_EUpdateType;

constexpr float c_TurnsPerRadian = 0.15915495f;
constexpr float c_ShortestStep = 0.001f;  // seconds

}  // namespace

void VirtualSixAxis::Describe(Engine::TypeBuilder<VirtualSixAxis>& type) {
    type.Field("m_HandleType", &VirtualSixAxis::m_HandleType);
    type.Field("UpdateTime", &VirtualSixAxis::UpdateTime);
}

Engine::Vector3 VirtualSixAxis::GetAngularVelocity(Engine::Quaternion q0, Engine::Quaternion q1, float time) {
    const Engine::Quaternion q = q1 * Engine::QuaternionMath::Inverse(q0);
    // Without a turn sin(theta) is 0 and k would be 0 / 0; rounding can also push w past 1, where
    // acos gives NaN.
    if (std::abs(q.w) >= 1.0f - std::numeric_limits<float>::epsilon()) {
        return {};
    }
    const float theta = std::acos(std::abs(q.w));
    float k = 2.0f * theta / (std::sin(theta) * time);
    // q and -q are the same rotation; flipping the sign takes the shorter way round.
    if (q.w < 0.0f) {
        k = -k;
    }
    return {q.x * k, q.y * k, q.z * k};
}

// The stamp is the time of this call, while the values date from the last ComputeReadings.
SixAxisDataPoint VirtualSixAxis::GetSixAxisDataPoint() const {
    return {Acceleration, AngularVelocity, Rotation, Engine::Time::Now()};
}

// Seeds the previous pose, so that the first reading doesn't see a jump from the origin.
void VirtualSixAxis::Start() {
    ZADidaz::QBBehaviour::Start();
    m_PreviousPosition = GetTransform()->Position();
    m_PreviousRotation = GetTransform()->Rotation();
}

void VirtualSixAxis::Update() {
    ZADidaz::QBBehaviour::Update();
    if (UpdateTime == Const::EUpdate::Update) {
        ComputeReadings(Gameplay::BaseTimeModule<Gameplay::TimeCounter>::DeltaTime(GetEdition()));
    }
}

void VirtualSixAxis::LateUpdate() {
    ZADidaz::QBBehaviour::LateUpdate();
    if (UpdateTime == Const::EUpdate::LateUpdate) {
        ComputeReadings(Gameplay::BaseTimeModule<Gameplay::TimeCounter>::DeltaTime(GetEdition()));
    }
}

void VirtualSixAxis::FixedUpdate() {
    ZADidaz::QBBehaviour::FixedUpdate();
    if (UpdateTime == Const::EUpdate::FixedUpdate) {
        ComputeReadings(Engine::Time::FixedDelta());
    }
}

void VirtualSixAxis::ComputeReadings(float dt) {
    // Both divisions by dt need a real step; on a shorter one the last readings and the previous
    // pose stay as they are.
    if (dt < c_ShortestStep) {
        return;
    }
    const Engine::Transform& placement = *GetTransform();
    const Engine::Vector3 position = placement.Position();
    Velocity = (position - m_PreviousPosition) / dt + 0.5f * m_PreviousVelocity;
    const Engine::Vector3 world = (Velocity - m_PreviousVelocity) / dt + c_GravityVector;
    Engine::Vector3 local = placement.InverseTransformVector(world) * c_EngineToJoyConCoords * c_MetersPerSecondToGs;
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = std::clamp(local[axis], -c_MaxAcceleration, c_MaxAcceleration);
    }
    Acceleration = local;
    Rotation = placement.Rotation();
    AngularVelocity = GetAngularVelocity(m_PreviousRotation, Rotation, dt) * c_TurnsPerRadian;
    m_PreviousPosition = position;
    m_PreviousRotation = Rotation;
    m_PreviousVelocity = Velocity;
}

}  // namespace QBGame::Inputs
