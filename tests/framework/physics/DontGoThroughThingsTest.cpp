/*
 * Shoots a fast ball at a thin wall to check DontGoThroughThings, which either stops the body or
 * merely counts the steps left before a collision. The fixture sets the fixed step and builds the
 * wall, Shoot launches a ball from the origin, and Run advances the frames. Ray results exist only
 * after a step, so the count is read between runs.
 */
#include "framework/physics/DontGoThroughThings.h"

#include <gmock/gmock.h>

#include "engine/core/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz::Physics {
namespace {

class DontGoThroughThingsTest : public Testing::BaseFixture {
protected:
    DontGoThroughThingsTest() {
        // Matches the frame length used in Run, so that each frame holds one physics step and the
        // ball covers 50 * 0.02 = 1 unit.
        Engine::Time::SetFixedDelta(0.02f);
        const Engine::Ref<Engine::GameObject> wall = Engine::GameObject::Create("Wall");
        wall->GetTransform()->SetPosition({0, 0, 10});
        wall->AddComponent<Engine::BoxCollider>()->size = {10, 10, 0.1f};
    }

    /// A ball of radius 0.25 shot at the wall at 50 units a second: a unit a step, four times its size.
    Engine::Ref<Engine::Rigidbody> Shoot(bool guarded, bool ccd) {
        const Engine::Ref<Engine::GameObject> ball = Engine::GameObject::Create("Ball");
        ball->AddComponent<Engine::SphereCollider>()->radius = 0.25f;
        const Engine::Ref<Engine::Rigidbody> body = ball->AddComponent<Engine::Rigidbody>();
        body->useGravity = false;
        body->velocity = {0, 0, 50};
        // m_Guard is set only here; after an unguarded shot it must not be used.
        if (guarded) {
            m_Guard = ball->AddComponent<DontGoThroughThings>();
            m_Guard->SetCCD(ccd);
        }
        return body;
    }

    static void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Engine::FrameLoop::Step(0.02);
        }
    }

    Engine::Ref<DontGoThroughThings> m_Guard;
};

TEST_F(DontGoThroughThingsTest, AFastBodyPassesAThinWallOnlyWithoutTheGuard) {
    const auto free = Shoot(false, false);
    Run(30);
    EXPECT_GT(free->Position().z, 10.0f);

    // Both balls start at the origin, but the first has by now flown far beyond the wall and
    // cannot disturb the second.
    const auto guarded = Shoot(true, true);
    Run(30);
    EXPECT_LT(guarded->Position().z, 10.0f);
}

TEST_F(DontGoThroughThingsTest, ItCountsTheStepsLeftWithoutMovingTheBody) {
    const auto body = Shoot(true, false);
    // -3 is the answer before any step has been made.
    EXPECT_EQ(m_Guard->FramesBeforeCollision(), -3);
    Run(1);
    // The first ray leaves the ball's front at z = 0.25, and the wall's face at 9.95 lies 9.7 steps ahead.
    EXPECT_EQ(m_Guard->FramesBeforeCollision(), 9);
    Run(30);
    // With CCD off the guard only counts, and the body flies on through the wall.
    EXPECT_GT(body->Position().z, 10.0f);

    body->velocity = {0, 0, 0};
    const int before = m_Guard->FramesBeforeCollision();
    Run(1);
    // A body at rest has no direction to look in, so the last count stays.
    EXPECT_EQ(m_Guard->FramesBeforeCollision(), before);
    body->isKinematic = true;
    Run(1);
    // A kinematic body gives -2, which differs from the -3 of a guard that has not yet run.
    EXPECT_EQ(m_Guard->FramesBeforeCollision(), -2);
}

}  // namespace
}  // namespace ZADidaz::Physics
