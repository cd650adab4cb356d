#pragma once

#include <functional>
#include <vector>

#include "engine/core/math/Vector.h"

namespace ZADidaz::Physics {

/// Ballistic trajectories under the physics engine's gravity, without drag, in fixed physics steps: predicted step
/// by step, searched for the launch speed that reaches a target, and bounced. Static and main thread only; nothing
/// is logged.
class PhysicPrediction {
public:
    /// (position, velocity, seconds elapsed) before a step; true ends the prediction.
    using ConditionCheck = std::function<bool(Engine::Vector3, Engine::Vector3, float)>;
    using Positions = std::vector<Engine::Vector3>;

    /// Shots of the slope search that land this far above or below the target bend the direction by this share.
    static constexpr float c_SlopeThreshold = 0.3f;
    static constexpr float c_SlopeFactor = 0.1f;

    static bool YUnderZero(Engine::Vector3 position, Engine::Vector3 velocity, float timeElapsed);

    /// The positions after each step; the start is not among them.
    static Positions PredictPhysic(Engine::Vector3 position, Engine::Vector3 velocity, int frameCount);
    /// Runs until the condition holds, which it must at some point.
    static Positions PredictPhysic(Engine::Vector3 position, Engine::Vector3 velocity,
                                   const ConditionCheck& conditionCheck);
    /// The steps that the time takes, and one more.
    static Positions PredictPhysic(Engine::Vector3 position, Engine::Vector3 velocity, float timeInSeconds);

    /// Bisects the speed along `direction` (used as given, not normalised) until the shot, ended by the condition,
    /// lands within `tolerance` of the target or `tries` + 1 halvings are spent. A negative `tries` gives the first,
    /// random speed.
    static Engine::Vector3 PredictVelocityNeeded(Engine::Vector3 originPos, Engine::Vector3 direction,
                                                 Engine::Vector3 targetPos, const ConditionCheck& conditionCheck,
                                                 int tries, float tolerance);
    /// The same, and the flight time of the last simulated shot.
    static Engine::Vector3 PredictVelocityNeeded(Engine::Vector3 originPos, Engine::Vector3 direction,
                                                 Engine::Vector3 targetPos, const ConditionCheck& conditionCheck,
                                                 int tries, float tolerance, float& time);
    /// The same, and the positions of the last simulated shot.
    static Engine::Vector3 PredictVelocityNeeded(Engine::Vector3 originPos, Engine::Vector3 direction,
                                                 Engine::Vector3 targetPos, const ConditionCheck& conditionCheck,
                                                 int tries, float tolerance, Positions& trajectory);
    /// Also bends the direction up or down while the shots land too low or too high.
    static Engine::Vector3 PredictVelocityAndSlopeNeeded(Engine::Vector3 originPos, Engine::Vector3 direction,
                                                         Engine::Vector3 targetPos,
                                                         const ConditionCheck& conditionCheck, int tries,
                                                         float tolerance);

    /// The tangential and the normal share of the speed that a bounce kept.
    static void ComputeFrictionAndReflectionCoef(Engine::Vector3 inVelocity, Engine::Vector3 outVelocity,
                                                 Engine::Vector3 surfaceNormal, float& frictionCoef,
                                                 float& reflectionCoef);
    static Engine::Vector3 PredictBounceVelocity(Engine::Vector3 inVelocity, Engine::Vector3 surfaceNormal,
                                                 float frictionCoef, float reflectionCoef);

    /// One step of `dt` seconds under gravity `g`.
    static void Integrate(Engine::Vector3& position, Engine::Vector3& velocity, Engine::Vector3 g, float dt);

private:
    struct Search;

    /// One shot of the speed search; gives its end position. Either output may be null.
    static Engine::Vector3 PredictPhysicForVelocityPrediction(Engine::Vector3 position, Engine::Vector3 velocity,
                                                              const ConditionCheck& conditionCheck, float* time,
                                                              Positions* trajectory);
    static Engine::Vector3 SearchVelocity(const Search& search, float* time, Positions* trajectory);
};

}  // namespace ZADidaz::Physics
