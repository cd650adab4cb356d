/*
 * Checks the static prediction functions: stepping a shot forward under gravity, searching for the
 * velocity that reaches a target, and splitting a bounce into friction and reflection. The fixture
 * fixes the step at 0.02 s and gravity at 10, which makes the results easy to work out by hand.
 * Searches begin with a random speed, so their tests allow a margin and feed the velocity found
 * back into the prediction.
 */
#include "framework/physics/PhysicPrediction.h"

#include <gmock/gmock.h>

#include "engine/core/time/Time.h"
#include "engine/physics/Physics.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz::Physics {
namespace {

using Engine::Vector3;

class PhysicPredictionTest : public Testing::BaseFixture {
protected:
    PhysicPredictionTest() {
        Engine::Time::SetFixedDelta(0.02f);
        Engine::Physics::SetGravity({0, -10, 0});
    }
};

TEST_F(PhysicPredictionTest, StepsFollowTheParabolaFromAfterTheStart) {
    // A whole number as the last argument counts steps, while a float such as 1.0f is a duration
    // in seconds. Changing the literal's type silently selects the other overload.
    const PhysicPrediction::Positions positions = PhysicPrediction::PredictPhysic(Vector3(0, 10, 0), {1, 0, 0}, 50);
    ASSERT_EQ(positions.size(), 50u);
    EXPECT_NEAR(positions[0].x, 0.02f, 1e-6f);
    // Constant gravity integrates exactly: y = 10 - 5 t^2 at t = 1 s.
    EXPECT_NEAR(positions[49].y, 5.0f, 1e-3f);
    EXPECT_NEAR(positions[49].x, 1.0f, 1e-4f);

    EXPECT_TRUE(PhysicPrediction::PredictPhysic(Vector3(0), {1, 0, 0}, 0).empty());
    // A duration records one position more than its 50 steps.
    EXPECT_EQ(PhysicPrediction::PredictPhysic(Vector3(0), {1, 0, 0}, 1.0f).size(), 51u);
    // The condition is already met at the start height of 0, so the shot ends before its first
    // step.
    EXPECT_TRUE(PhysicPrediction::PredictPhysic(Vector3(0), {1, 0, 0}, PhysicPrediction::YUnderZero).empty());

    const auto fall = PhysicPrediction::PredictPhysic(Vector3(0, 5, 0), {0, 0, 0}, PhysicPrediction::YUnderZero);
    // The 50th position is still a trace above 0, so the shot needs one more step, and the
    // position that meets the condition is included.
    EXPECT_EQ(fall.size(), 51u);  // 5 m take exactly one second
    EXPECT_LE(fall.back().y, 0.0f);
    EXPECT_GT(fall[fall.size() - 2].y, 0.0f);
}

TEST_F(PhysicPredictionTest, TheSpeedSearchLandsOnTheTarget) {
    // Just above the ground, which ends the shots.
    const Vector3 launch(0, 0.001f, 0);
    const Vector3 target(10, 0, 0);
    const Vector3 direction = glm::normalize(Vector3(1, 1, 0));
    float time = 0.0f;
    const Vector3 velocity = PhysicPrediction::PredictVelocityNeeded(launch, direction, target,
                                                                     PhysicPrediction::YUnderZero, 40, 0.2f, time);
    const auto shot = PhysicPrediction::PredictPhysic(launch, velocity, PhysicPrediction::YUnderZero);
    // A shot can end only on a whole step, and near the solution, a speed of about 10 at 45
    // degrees, a step covers some 0.14 units. The margin is therefore wider than the search's
    // tolerance of 0.2.
    EXPECT_NEAR(shot.back().x, 10.0f, 0.5f);
    EXPECT_NEAR(time, 0.02f * static_cast<float>(shot.size()), 0.05f);

    PhysicPrediction::Positions trajectory;
    // This overload hands back the path of the shot instead of its duration.
    PhysicPrediction::PredictVelocityNeeded(launch, direction, target, PhysicPrediction::YUnderZero, 40, 0.2f,
                                            trajectory);
    ASSERT_FALSE(trajectory.empty());
    EXPECT_NEAR(trajectory.back().x, 10.0f, 0.5f);

    // Without tries the first, random speed comes back: between half and three times the distance.
    const float first = glm::length(
        PhysicPrediction::PredictVelocityNeeded(Vector3(0), direction, target, PhysicPrediction::YUnderZero, -1, 0));
    EXPECT_GE(first, 5.0f);
    EXPECT_LE(first, 30.0f);
}

TEST_F(PhysicPredictionTest, TheSlopeSearchBendsAFlatShotUp) {
    // The target lies 2 units above the launch, which a level shot can never reach as gravity only
    // pulls it down. The shot ends on reaching x = 8, the target's distance, because the ground
    // condition would let it fly past.
    const Vector3 velocity = PhysicPrediction::PredictVelocityAndSlopeNeeded(
        Vector3(0, 1, 0), {1, 0, 0}, {8, 3, 0}, [](Vector3 position, Vector3, float) { return position.x >= 8.0f; }, 60,
        0.3f);
    EXPECT_GT(velocity.y, 0.0f);
}

TEST_F(PhysicPredictionTest, BouncesKeepTheirSharesOfSpeed) {
    const Vector3 in(3, -4, 0);
    const Vector3 up(0, 1, 0);
    // With both shares at 1 the part along the surface stays and the part along the normal is
    // reversed, as in a mirror.
    EXPECT_EQ(PhysicPrediction::PredictBounceVelocity(in, up, 1, 1), Vector3(3, 4, 0));
    // The 3 along the surface is multiplied by 0.5 and the 4 against it by 0.25, which gives (1.5,
    // 1, 0).
    const Vector3 out = PhysicPrediction::PredictBounceVelocity(in, up, 0.5f, 0.25f);
    EXPECT_EQ(out, Vector3(1.5f, 1, 0));
    float friction = 0.0f;
    float reflection = 0.0f;
    // The reverse calculation: 1.5 / 3 and 1 / 4 give the two shares back.
    PhysicPrediction::ComputeFrictionAndReflectionCoef(in, out, up, friction, reflection);
    EXPECT_FLOAT_EQ(friction, 0.5f);
    EXPECT_FLOAT_EQ(reflection, 0.25f);
}

}  // namespace
}  // namespace ZADidaz::Physics
