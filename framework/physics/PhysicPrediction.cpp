/*
 * Simulates drag-free flights in fixed steps and searches for the launch speed that brings such a
 * flight to a target. Integrate advances a flight by one step; the frame-count prediction and the
 * condition-driven one both loop over it, and the prediction by time converts to a frame count.
 * The public velocity searches pack their arguments into a Search and hand it to SearchVelocity,
 * which fires simulated shots and halves a speed range after each miss. No state is kept between
 * calls.
 */
#include "framework/physics/PhysicPrediction.h"

#include <climits>
#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Random.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Physics.h"

namespace ZADidaz::Physics {
namespace {

constexpr size_t c_InitialCapacity = 128;

}  // namespace

// Condition is a reference to the caller's argument, so a Search must not outlive the call that
// builds it; the callers here pass it on as a temporary.
struct PhysicPrediction::Search {
    Engine::Vector3 OriginPos;
    Engine::Vector3 Direction;
    Engine::Vector3 TargetPos;
    const ConditionCheck& Condition;
    int Tries;
    float Tolerance;
    bool CorrectSlope;
};

void PhysicPrediction::Integrate(Engine::Vector3& position, Engine::Vector3& velocity, Engine::Vector3 g, float dt) {
    // Position has to move first, because the formula needs the velocity at the start of the step.
    // That order makes constant acceleration exact: from rest with g.y = -10 and dt = 0.1, two
    // steps fall 0.05 and 0.15, together 0.2, the same as 0.5 * 10 * 0.2 * 0.2.
    position += dt * velocity + 0.5f * g * dt * dt;
    velocity += g * dt;
}

bool PhysicPrediction::YUnderZero(Engine::Vector3 position, Engine::Vector3 /*velocity*/, float /*timeElapsed*/) {
    return position.y <= 0.0f;
}

PhysicPrediction::Positions PhysicPrediction::PredictPhysic(Engine::Vector3 position, Engine::Vector3 velocity,
                                                            int frameCount) {
    const Engine::Vector3 g = Engine::Physics::Gravity();
    const float dt = Engine::Time::FixedDelta();
    Positions positions;
    // A negative count would turn into a huge size_t here; clamped to 0, it gives an empty result.
    positions.reserve(static_cast<size_t>(std::max(frameCount, 0)));
    for (int i = 0; i < frameCount; ++i) {
        Integrate(position, velocity, g, dt);
        positions.push_back(position);
    }
    return positions;
}

PhysicPrediction::Positions PhysicPrediction::PredictPhysic(Engine::Vector3 position, Engine::Vector3 velocity,
                                                            const ConditionCheck& conditionCheck) {
    Positions positions;
    positions.reserve(c_InitialCapacity);
    PredictPhysicForVelocityPrediction(position, velocity, conditionCheck, nullptr, &positions);
    return positions;
}

PhysicPrediction::Positions PhysicPrediction::PredictPhysic(Engine::Vector3 position, Engine::Vector3 velocity,
                                                            float timeInSeconds) {
    const float steps = Engine::Mathf::RoundHalfEven(timeInSeconds / Engine::Time::FixedDelta());
    // The cast to int selects the frame-count overload; a float would call this overload again
    // without end. With a step of 0.02, 0.1 seconds gives 5 + 1 = 6 positions.
    return PredictPhysic(position, velocity, static_cast<int>(steps) + 1);
}

Engine::Vector3 PhysicPrediction::PredictPhysicForVelocityPrediction(Engine::Vector3 position, Engine::Vector3 velocity,
                                                                     const ConditionCheck& conditionCheck, float* time,
                                                                     Positions* trajectory) {
    const Engine::Vector3 g = Engine::Physics::Gravity();
    const float dt = Engine::Time::FixedDelta();
    if (time) {
        *time = 0.0f;
    }
    for (int i = 0; i < INT_MAX; ++i) {
        // Tested before the step, so a condition that already holds at the start yields no
        // positions and returns the start itself, as does an empty condition. The time is
        // multiplied out from i, which keeps rounding errors from adding up in what the condition
        // sees.
        if (!conditionCheck || conditionCheck(position, velocity, static_cast<float>(i) * dt)) {
            break;
        }
        Integrate(position, velocity, g, dt);
        if (trajectory) {
            trajectory->push_back(position);
        }
        if (time) {
            *time += dt;
        }
    }
    return position;
}

Engine::Vector3 PhysicPrediction::SearchVelocity(const Search& search, float* time, Positions* trajectory) {
    // Each shot clears the trajectory and restarts the time, so the outputs describe one shot and
    // not the sum of them.
    const auto shoot = [&](Engine::Vector3 velocity) {
        if (trajectory) {
            trajectory->clear();
        }
        return PredictPhysicForVelocityPrediction(search.OriginPos, velocity, search.Condition, time, trajectory);
    };
    Engine::Vector3 direction = search.Direction;
    const float distance = glm::length(search.TargetPos - search.OriginPos);
    // The search stays within this range, since each new speed lies halfway between its bounds. A
    // target 10 away is tried with factors from 5 to 30.
    float low = 0.5f * distance;
    float high = 3.0f * distance;
    float speed = Engine::Random::Range(low, high);
    Engine::Vector3 end = shoot(direction * speed);
    if (search.Tries < 0) {
        return direction * speed;
    }
    float best = speed;
    float previousError = glm::length(search.TargetPos - end);
    float reach = glm::length(end - search.OriginPos);
    int iterations = 0;
    while (glm::length(search.TargetPos - end) > search.Tolerance) {
        if (search.CorrectSlope) {
            const float dy = search.TargetPos.y - end.y;
            if (dy < -c_SlopeThreshold || dy > c_SlopeThreshold) {
                // The direction is not normalised again, so a bend also changes the length of the
                // launch velocity. A shot ending 2 below the target adds 0.2 to direction.y.
                direction.y += c_SlopeFactor * dy;
            }
        }
        // Compares how far the shot ended from the origin with how far the target is. With
        // distance 10 and bounds 5 and 30, a shot at 20 that ends 14 away lowers the upper bound
        // to 20, and the next speed is 12.5.
        if (reach - distance > 0.0f) {
            high = speed;
        } else {
            low = speed;
        }
        speed = low + (high - low) * 0.5f;
        end = shoot(direction * speed);
        const float error = glm::length(search.TargetPos - end);
        if (error < previousError) {
            best = speed;
        }
        ++iterations;
        reach = glm::length(end - search.OriginPos);
        if (iterations >= search.Tries + 1) {
            break;
        }
        previousError = error;
    }
    return direction * best;
}

Engine::Vector3 PhysicPrediction::PredictVelocityNeeded(Engine::Vector3 originPos, Engine::Vector3 direction,
                                                        Engine::Vector3 targetPos, const ConditionCheck& conditionCheck,
                                                        int tries, float tolerance) {
    return SearchVelocity({originPos, direction, targetPos, conditionCheck, tries, tolerance, false}, nullptr, nullptr);
}

Engine::Vector3 PhysicPrediction::PredictVelocityNeeded(Engine::Vector3 originPos, Engine::Vector3 direction,
                                                        Engine::Vector3 targetPos, const ConditionCheck& conditionCheck,
                                                        int tries, float tolerance, float& time) {
    return SearchVelocity({originPos, direction, targetPos, conditionCheck, tries, tolerance, false}, &time, nullptr);
}

Engine::Vector3 PhysicPrediction::PredictVelocityNeeded(Engine::Vector3 originPos, Engine::Vector3 direction,
                                                        Engine::Vector3 targetPos, const ConditionCheck& conditionCheck,
                                                        int tries, float tolerance, Positions& trajectory) {
    return SearchVelocity({originPos, direction, targetPos, conditionCheck, tries, tolerance, false}, nullptr,
                          &trajectory);
}

Engine::Vector3 PhysicPrediction::PredictVelocityAndSlopeNeeded(Engine::Vector3 originPos, Engine::Vector3 direction,
                                                                Engine::Vector3 targetPos,
                                                                const ConditionCheck& conditionCheck, int tries,
                                                                float tolerance) {
    return SearchVelocity({originPos, direction, targetPos, conditionCheck, tries, tolerance, true}, nullptr, nullptr);
}

void PhysicPrediction::ComputeFrictionAndReflectionCoef(Engine::Vector3 inVelocity, Engine::Vector3 outVelocity,
                                                        Engine::Vector3 surfaceNormal, float& frictionCoef,
                                                        float& reflectionCoef) {
    // The normal must have unit length for the dot product to give the normal part. Both parts of
    // inVelocity are divisors below, so neither may be zero. In (3, -4, 0), out (2.4, 2, 0) and
    // normal (0, 1, 0) give friction 0.8 and reflection 0.5.
    const Engine::Vector3 inNormal = glm::dot(inVelocity, surfaceNormal) * surfaceNormal;
    const Engine::Vector3 outNormal = glm::dot(outVelocity, surfaceNormal) * surfaceNormal;
    frictionCoef = glm::length(outVelocity - outNormal) / glm::length(inVelocity - inNormal);
    reflectionCoef = glm::length(outNormal) / glm::length(inNormal);
}

Engine::Vector3 PhysicPrediction::PredictBounceVelocity(Engine::Vector3 inVelocity, Engine::Vector3 surfaceNormal,
                                                        float frictionCoef, float reflectionCoef) {
    const float along = glm::dot(inVelocity, surfaceNormal);
    // Subtracting the normal part turns it round, while the tangential part keeps its direction.
    // For (3, -4, 0) on normal (0, 1, 0) with 0.8 and 0.5, along is -4 and the result is (2.4, 2,
    // 0).
    return (inVelocity - surfaceNormal * along) * frictionCoef - surfaceNormal * along * reflectionCoef;
}

}  // namespace ZADidaz::Physics
