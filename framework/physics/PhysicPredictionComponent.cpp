/*
 * Predicts the flight of a launch from the object's position at each fixed step while prediction
 * is on, and keeps the positions in an array that Awake sizes from the chosen end condition.
 * DefaultCondition turns that choice into a callback, which is asked before each recorded step;
 * when it ends the flight early, the rest of the array repeats the last position. The velocity
 * search fires its trial shots into the same array and leaves its result in m_WantedVelocity, from
 * which the next FixedUpdate predicts. m_InitialPosition is shared by these paths and has to be
 * set before a condition runs, because some conditions compare against it.
 */
#include "framework/physics/PhysicPredictionComponent.h"

#include <algorithm>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Time.h"
#include "engine/graphics/rendering/DebugLines.h"
#include "engine/physics/Physics.h"

namespace ZADidaz::Physics {
namespace {

const Engine::Registered<PhysicPredictionComponent> c_PhysicPredictionComponentType;

constexpr float c_MinDirectionLength = 0.00001f;

/// A time as a whole number of fixed steps, halves to even.
int StepsIn(float seconds) {
    return static_cast<int>(Engine::Mathf::RoundHalfEven(seconds / Engine::Time::FixedDelta()));
}

// Lets TrajectoryPos return a reference even when no array exists; a local empty vector would be
// gone by the time the caller read it.
const std::vector<Engine::Vector3> c_NoTrajectory;

}  // namespace

// Registers the settings only. The trajectory, the initial position, the computed velocity and
// m_ConditionCheck are working state and are not described.
void PhysicPredictionComponent::Describe(Engine::TypeBuilder<PhysicPredictionComponent>& type) {
    type.Field("m_TargetPos", &PhysicPredictionComponent::m_TargetPos);
    type.Field("m_Tries", &PhysicPredictionComponent::m_Tries);
    type.Field("m_Tolerance", &PhysicPredictionComponent::m_Tolerance);
    type.Field("m_MaxFrameCount", &PhysicPredictionComponent::m_MaxFrameCount);
    type.Field("m_Predict", &PhysicPredictionComponent::m_Predict);
    type.Field("m_DrawGizmo", &PhysicPredictionComponent::m_DrawGizmo);
    type.Field("m_DefinedFrame", &PhysicPredictionComponent::m_DefinedFrame);
    type.Field("m_DefinedTime", &PhysicPredictionComponent::m_DefinedTime);
    type.Field("m_StartDefinedTime", &PhysicPredictionComponent::m_StartDefinedTime);
    type.Field("m_WantedVelocity", &PhysicPredictionComponent::m_WantedVelocity);
    type.Field("m_DefaultCondition", &PhysicPredictionComponent::m_DefaultCondition);
    type.Field("m_Color", &PhysicPredictionComponent::m_Color);
}

const std::vector<Engine::Vector3>& PhysicPredictionComponent::TrajectoryPos() const {
    return m_TrajectoryPos ? *m_TrajectoryPos : c_NoTrajectory;
}

// Number of positions to keep. With a fixed step of 0.02, a DefinedTime of 1 second needs 50 + 1 =
// 51 entries; FromTimeToTime starting at 0.4 seconds drops the first 20 steps and needs 31.
// Conditions on position have no length known beforehand and get m_MaxFrameCount. The result can
// be negative, so Awake clamps it.
int PhysicPredictionComponent::ArraySize() const {
    switch (m_DefaultCondition) {
        case EDefaultEndCondition::DefinedFrame:
            return m_DefinedFrame;
        case EDefaultEndCondition::DefinedTime:
            return StepsIn(m_DefinedTime) + 1;
        case EDefaultEndCondition::FromTimeToTime:
            return StepsIn(m_DefinedTime) + 1 - StepsIn(m_StartDefinedTime);
        default:
            return m_MaxFrameCount;
    }
}

void PhysicPredictionComponent::Awake() {
    QBBehaviour::Awake();
    const int condition = static_cast<int>(m_DefaultCondition);
    // A value outside the enumeration leaves the array absent, and the PredictPhysic overloads
    // then return without doing anything.
    if (condition < 0 || condition > static_cast<int>(EDefaultEndCondition::ZAfterTargetPosZ)) {
        return;
    }
    // A start after the end, as with the defaults of FromTimeToTime, leaves nothing to record.
    m_TrajectoryPos.emplace(static_cast<size_t>(std::max(ArraySize(), 0)));
}

// The callback holds `this`, so it must not outlive the component; FixedUpdate uses it only within
// its own call. An unknown condition gives an empty callback.
PhysicPredictionComponent::ConditionCheck PhysicPredictionComponent::DefaultCondition() const {
    using Method = bool (PhysicPredictionComponent::*)(Engine::Vector3, Engine::Vector3, float) const;
    Method method = nullptr;
    switch (m_DefaultCondition) {
        case EDefaultEndCondition::DefinedFrame:
            method = &PhysicPredictionComponent::DefinedFrameExceeded;
            break;
        case EDefaultEndCondition::DefinedTime:
        case EDefaultEndCondition::FromTimeToTime:
            method = &PhysicPredictionComponent::DefinedTimedElapsed;
            break;
        case EDefaultEndCondition::YUnderZero:
            method = &PhysicPredictionComponent::YUnderZero;
            break;
        case EDefaultEndCondition::YUnderOriginY:
            method = &PhysicPredictionComponent::YUnderOriginY;
            break;
        case EDefaultEndCondition::XAfterTargetPosX:
            method = &PhysicPredictionComponent::XAfterTargetPosX;
            break;
        case EDefaultEndCondition::ZAfterTargetPosZ:
            method = &PhysicPredictionComponent::ZAfterTargetPosZ;
            break;
        default:
            return nullptr;
    }
    return [this, method](Engine::Vector3 position, Engine::Vector3 velocity, float time) {
        return (this->*method)(position, velocity, time);
    };
}

void PhysicPredictionComponent::FixedUpdate() {
    QBBehaviour::FixedUpdate();
    if (!m_Predict) {
        return;
    }
    const ConditionCheck condition = DefaultCondition();
    // Without this check, Record would take an empty condition as one that never ends and would
    // fill the whole array.
    if (!condition) {
        return;
    }
    const Engine::Vector3 start = GetTransform()->Position();
    if (m_DefaultCondition == EDefaultEndCondition::FromTimeToTime) {
        // Record counts its time from zero after the delay, so with an end of 1 second and a start
        // of 0.4 it is the array's 31 entries that end the recording, not the condition.
        PredictPhysic(start, m_WantedVelocity, m_StartDefinedTime, condition);
    } else {
        PredictPhysic(start, m_WantedVelocity, condition);
    }
}

bool PhysicPredictionComponent::YUnderZero(Engine::Vector3 position, Engine::Vector3 /*velocity*/,
                                           float /*timeElapsed*/) const {
    return position.y <= 0.0f;
}

bool PhysicPredictionComponent::YUnderOriginY(Engine::Vector3 position, Engine::Vector3 /*velocity*/,
                                              float /*timeElapsed*/) const {
    return position.y <= m_InitialPosition.y;
}

bool PhysicPredictionComponent::DefinedFrameExceeded(Engine::Vector3 /*position*/, Engine::Vector3 /*velocity*/,
                                                     float timeElapsed) const {
    // The time arrives as a step index times the fixed step. Rounding it back to a whole step
    // keeps a product slightly below the exact value from costing an extra step: with
    // m_DefinedFrame at 3, the flight stops after three positions.
    return StepsIn(timeElapsed) >= m_DefinedFrame;
}

bool PhysicPredictionComponent::DefinedTimedElapsed(Engine::Vector3 /*position*/, Engine::Vector3 /*velocity*/,
                                                    float timeElapsed) const {
    return timeElapsed >= m_DefinedTime;
}

bool PhysicPredictionComponent::XAfterTargetPosX(Engine::Vector3 position, Engine::Vector3 /*velocity*/,
                                                 float /*timeElapsed*/) const {
    // The side the flight starts from decides which way it must cross. From x = 0 towards 5 it
    // ends at x >= 5, from x = 8 at x <= 5. A start exactly at the target's x ends at once.
    if (m_InitialPosition.x < m_TargetPos.x) {
        return position.x >= m_TargetPos.x;
    }
    return m_TargetPos.x >= position.x;
}

bool PhysicPredictionComponent::ZAfterTargetPosZ(Engine::Vector3 position, Engine::Vector3 /*velocity*/,
                                                 float /*timeElapsed*/) const {
    // Same choice of side as for x, made along z.
    if (m_InitialPosition.z < m_TargetPos.z) {
        return position.z >= m_TargetPos.z;
    }
    return m_TargetPos.z >= position.z;
}

void PhysicPredictionComponent::Step(Engine::Vector3& position, Engine::Vector3& velocity) const {
    PhysicPrediction::Integrate(position, velocity, Engine::Physics::Gravity(), Engine::Time::Delta());
}

// Writes entries from `first` up to but not including `end`, and returns the index after the last
// one written. Position and velocity are references, so the caller is left with the state in which
// the flight ended and can pad the array with it. An empty condition lets the recording run to
// `end`.
size_t PhysicPredictionComponent::Record(Engine::Vector3& position, Engine::Vector3& velocity,
                                         const ConditionCheck& conditionCheck, size_t first, size_t end) {
    const float fixedStep = Engine::Time::FixedDelta();
    size_t index = first;
    for (int i = 0; index < end; ++i) {
        if (conditionCheck && conditionCheck(position, velocity, static_cast<float>(i) * fixedStep)) {
            break;
        }
        Step(position, velocity);
        (*m_TrajectoryPos)[index] = position;
        ++index;
    }
    return index;
}

void PhysicPredictionComponent::FillFrom(size_t first, size_t end, Engine::Vector3 position) {
    // Overwrites what an earlier prediction left in the tail, so that the drawn line stays at the
    // end point instead of jumping to old positions. Equal bounds write nothing.
    std::fill(m_TrajectoryPos->begin() + static_cast<std::ptrdiff_t>(first),
              m_TrajectoryPos->begin() + static_cast<std::ptrdiff_t>(end), position);
}

void PhysicPredictionComponent::PredictPhysic(Engine::Vector3 position, Engine::Vector3 velocity,
                                              const ConditionCheck& conditionCheck) {
    PredictPhysic(position, velocity, 0.0f, conditionCheck);
}

void PhysicPredictionComponent::PredictPhysic(Engine::Vector3 position, Engine::Vector3 velocity, float delay,
                                              const ConditionCheck& conditionCheck) {
    if (!m_TrajectoryPos) {
        return;
    }
    // Set before the delay is flown, so conditions compare against the launch point and not
    // against the place where recording begins.
    m_InitialPosition = position;
    for (int i = 0; i < StepsIn(delay); ++i) {
        Step(position, velocity);
    }
    const size_t size = m_TrajectoryPos->size();
    const size_t recorded = Record(position, velocity, conditionCheck, 0, size);
    FillFrom(recorded, size, position);
}

void PhysicPredictionComponent::PredictPhysic(Engine::Vector3 position, Engine::Vector3 velocity, int frameCount) {
    if (!m_TrajectoryPos) {
        return;
    }
    m_InitialPosition = position;
    const size_t size = m_TrajectoryPos->size();
    // Clamped at both ends: a negative count records nothing and pads the array with the start,
    // and a count above the array's size cannot write past it.
    const size_t steps = std::min(static_cast<size_t>(std::max(frameCount, 0)), size);
    for (size_t index = 0; index < steps; ++index) {
        Step(position, velocity);
        (*m_TrajectoryPos)[index] = position;
    }
    FillFrom(steps, size, position);
}

void PhysicPredictionComponent::PredictPhysic(Engine::Vector3 position, Engine::Vector3 velocity, float timeInSeconds) {
    // StepsIn returns an int, which selects the frame-count overload. No extra step is added here:
    // 0.1 seconds at a step of 0.02 records 5 positions.
    PredictPhysic(position, velocity, StepsIn(timeInSeconds));
}

// Flies one trial shot from m_InitialPosition, which SearchVelocity must set beforehand, and
// returns where it ended. It asks m_ConditionCheck, not the callback of DefaultCondition, and
// stops after m_MaxFrameCount steps at the latest. Without an array the size is 0 and the shot is
// still flown, just not recorded.
Engine::Vector3 PhysicPredictionComponent::Shoot(Engine::Vector3 velocity) {
    Engine::Vector3 position = m_InitialPosition;
    const size_t size = m_TrajectoryPos ? m_TrajectoryPos->size() : 0;
    const float fixedStep = Engine::Time::FixedDelta();
    // The shot runs its whole course; the array keeps what fits of it.
    int steps = 0;
    for (; steps < m_MaxFrameCount; ++steps) {
        if (m_ConditionCheck && m_ConditionCheck(position, velocity, static_cast<float>(steps) * fixedStep)) {
            break;
        }
        Step(position, velocity);
        if (static_cast<size_t>(steps) < size) {
            (*m_TrajectoryPos)[static_cast<size_t>(steps)] = position;
        }
    }
    // With a maximum of 100 and 51 entries, a shot that ends after 30 steps pads entries 30 to 50.
    // One that takes 60 steps has already filled the array and skips the padding.
    const size_t filled = std::min(static_cast<size_t>(std::max(m_MaxFrameCount, 0)), size);
    if (static_cast<size_t>(steps) < filled) {
        FillFrom(static_cast<size_t>(steps), filled, position);
    }
    return position;
}

void PhysicPredictionComponent::SearchVelocity(Engine::Vector3 originPos, Engine::Vector3 direction,
                                               bool correctSlope) {
    m_InitialPosition = originPos;
    const float distance = glm::length(m_TargetPos - originPos);
    float low = 0.5f * distance;
    float high = 3.0f * distance;
    float speed = Engine::Random::Range(low, high);
    Engine::Vector3 end = Shoot(direction * speed);
    float best = speed;
    float previousError = glm::length(m_TargetPos - end);
    float reach = glm::length(end - originPos);
    // c_MaxTries caps the number of shots whatever m_Tries asks for. At zero or below, the loop is
    // skipped and the first, random speed is the result.
    const int limit = std::min(m_Tries, c_MaxTries);
    for (int iteration = 0; iteration < limit && glm::length(m_TargetPos - end) > m_Tolerance; ++iteration) {
        if (correctSlope) {
            const float dy = m_TargetPos.y - end.y;
            if (dy < -PhysicPrediction::c_SlopeThreshold || dy > PhysicPrediction::c_SlopeThreshold) {
                direction.y += PhysicPrediction::c_SlopeFactor * dy;
            }
        }
        // The distance flown decides which half of the range remains. For a target 20 away the
        // bounds are 10 and 60; a first shot at 40 that ends 26 away sets high to 40 and tries 25,
        // and if that ends 15 away, low becomes 25 and 32.5 follows.
        if (reach - distance > 0.0f) {
            high = speed;
        } else {
            low = speed;
        }
        speed = low + (high - low) * 0.5f;
        end = Shoot(direction * speed);
        const float error = glm::length(m_TargetPos - end);
        if (error < previousError) {
            best = speed;
        }
        reach = glm::length(end - originPos);
        previousError = error;
    }
    m_ComputedVelocity = direction * best;
    // Hands the result to FixedUpdate, which launches with m_WantedVelocity.
    m_WantedVelocity = m_ComputedVelocity;
}

void PhysicPredictionComponent::PredictVelocityNeeded(Engine::Vector3 originPos, Engine::Vector3 direction) {
    SearchVelocity(originPos, direction, false);
}

void PhysicPredictionComponent::PredictVelocityAndSlopeNeeded(Engine::Vector3 originPos) {
    const Engine::Vector3 toTarget = m_TargetPos - originPos;
    const float length = glm::length(toTarget);
    // With the target practically at the origin, dividing by the length would give a meaningless
    // or NaN direction. The zero vector makes the shots start at rest instead, until the slope
    // correction adds a vertical part.
    const Engine::Vector3 direction = length > c_MinDirectionLength ? toTarget / length : Engine::Vector3(0.0f);
    SearchVelocity(originPos, direction, true);
}

void PhysicPredictionComponent::OnDrawGizmos() {
    QBBehaviour::OnDrawGizmos();
    if (!m_DrawGizmo || !m_TrajectoryPos) {
        return;
    }
    Engine::DebugLines::SetCurrentColor(m_Color);
    // Starting at 1 pairs each point with the one before it, and an array of no or one entry draws
    // nothing.
    for (size_t k = 1; k < m_TrajectoryPos->size(); ++k) {
        Engine::DebugLines::DrawLine((*m_TrajectoryPos)[k - 1], (*m_TrajectoryPos)[k]);
    }
    // The current colour outlives this call, so it is set to white again to keep m_Color from
    // tinting lines drawn afterwards.
    Engine::DebugLines::SetCurrentColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

}  // namespace ZADidaz::Physics
