/*
 * Checks the component that keeps a predicted trajectory in an array whose size is settled by its
 * end condition. Make prepares a component, a fixed step or a direct call fills the array, and the
 * tests read it back. Predictions shorter than the array repeat their last position up to its end,
 * while longer ones are cut to its size. The searches for a launch velocity use the same settings
 * but must not depend on that size.
 */
#include "framework/physics/PhysicPredictionComponent.h"

#include <gmock/gmock.h>

#include "engine/core/time/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz::Physics {
namespace {

using Engine::Vector3;
using ECondition = PhysicPredictionComponent::EDefaultEndCondition;

class PhysicPredictionComponentTest : public Testing::BaseFixture {
protected:
    PhysicPredictionComponentTest() {
        Engine::Time::SetFixedDelta(0.02f);
        Engine::Physics::SetGravity({0, -10, 0});
    }

    /// Configured before it wakes, as content would be.
    static Engine::Ref<PhysicPredictionComponent> Make(ECondition condition, Vector3 position = Vector3(0),
                                                       int definedFrame = 200) {
        const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("Cannon");
        // Keeps the component asleep until its settings are in place; the size of its array
        // depends on them.
        object->SetActive(false);
        object->GetTransform()->SetPosition(position);
        const auto component = object->AddComponent<PhysicPredictionComponent>();
        component->SetDefaultEndCondition(condition);
        component->SetDefinedFrame(definedFrame);
        object->SetActive(true);
        return component;
    }
};

TEST_F(PhysicPredictionComponentTest, TheEndConditionSizesTheArray) {
    EXPECT_EQ(Make(ECondition::DefinedFrame)->TrajectoryPos().size(), 200u);
    // One more than 500 steps, as in the static time form, where 1 s of 50 steps gives 51
    // positions.
    EXPECT_EQ(Make(ECondition::DefinedTime)->TrajectoryPos().size(), 501u);
    // When the ball will land is not known in advance, so this condition takes a fixed number of
    // entries.
    EXPECT_EQ(Make(ECondition::YUnderZero)->TrajectoryPos().size(), 300u);
    // The default start lies after the default end: nothing to record rather than a negative size.
    const auto fromTo = Make(ECondition::FromTimeToTime);
    EXPECT_TRUE(fromTo->HasTrajectory());
    EXPECT_TRUE(fromTo->TrajectoryPos().empty());
    // A value outside the enumeration creates no array at all, which is different from the empty
    // array above.
    EXPECT_FALSE(Make(static_cast<ECondition>(9))->HasTrajectory());
}

TEST_F(PhysicPredictionComponentTest, EveryFixedStepRefreshesThePrediction) {
    const auto component = Make(ECondition::YUnderZero, {0, 5, 0});
    component->SetWantedVelocity({2, 0, 0});
    component->SetPredict(true);
    Engine::FrameLoop::Step(0.02);

    const auto& positions = component->TrajectoryPos();
    ASSERT_EQ(positions.size(), 300u);
    // The first entry is the position after one step, not the start: 2 * 0.02 = 0.04.
    EXPECT_NEAR(positions[0].x, 0.04f, 1e-5f);
    // A fall of 5 m at 10 m/s² takes 1 s, or 50 steps, so the landing is recorded by index 50 at
    // the latest.
    EXPECT_LE(positions[50].y, 0.0f);
    EXPECT_EQ(positions[299], positions[50]);  // the rest holds the landing place
}

TEST_F(PhysicPredictionComponentTest, TheTimeFormRecordsOneStepLessThanTheStaticOne) {
    const auto component = Make(ECondition::DefinedFrame);
    Engine::FrameLoop::Step(0.02);
    // One second is 50 steps, stored at indices 0 to 49. The remaining entries up to 199 repeat
    // the one at index 49.
    component->PredictPhysic(Vector3(0, 100, 0), Vector3(0), 1.0f);
    const auto& positions = component->TrajectoryPos();
    EXPECT_NE(positions[48], positions[49]);
    EXPECT_EQ(positions[49], positions[50]);
    EXPECT_EQ(positions[49], positions[199]);
}

TEST_F(PhysicPredictionComponentTest, TheSearchFitsItsShotsIntoTheArray) {
    const auto component = Make(ECondition::DefinedFrame, Vector3(0), 50);
    Engine::FrameLoop::Step(0.02);
    component->SetTargetPosition({12, 0, 0});
    component->SetTolerance(0.3f);
    // The shots run past the 50 entries of the array: the search still sees where they end.
    component->SetConditionToCheck([](Vector3 position, Vector3, float) { return position.y < 0.0f; });
    component->PredictVelocityNeeded(Vector3(0), glm::normalize(Vector3(1, 1, 0)));
    const Vector3 velocity = component->ComputedVelocity();
    // Time to rise and come back to the launch height under a gravity of 10. For 12 units at 45
    // degrees the speed is about 10.95, of which 7.75 points upwards, so the flight lasts about
    // 1.55 s. That is longer than the 1 s the array can hold.
    const float flight = 2.0f * velocity.y / 10.0f;
    EXPECT_GT(flight, 50 * 0.02f);
    EXPECT_NEAR(velocity.x * flight, 12.0f, 0.6f);
    EXPECT_EQ(component->TrajectoryPos().size(), 50u);

    // Without tries the first random speed is kept. It lies between half and three times the
    // distance of 12, hence 6 to 36.
    component->SetTryCount(0);
    component->PredictVelocityAndSlopeNeeded(Vector3(0));
    EXPECT_GE(glm::length(component->ComputedVelocity()), 6.0f);
    EXPECT_LE(glm::length(component->ComputedVelocity()), 36.0f);
}

}  // namespace
}  // namespace ZADidaz::Physics
