/*
 * Checks ray casts, falling bodies and collider bounds on small scenes built in code. Ray casts
 * and bounds are asked for right after a change of a transform, with no frame between, so they
 * must follow the change at once. Bodies move only as FrameLoop::Step advances the frames.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/FrameLoop.h"
#include "tests/support/base/BaseFixture.h"

namespace Engine {
namespace {

using PhysicsTest = Testing::BaseFixture;

template <class Shape>
Ref<Shape> PlaceCollider(Vector3 position, int layer = 0) {
    const Ref<GameObject> object = GameObject::Create("Solid");
    object->GetTransform()->SetPosition(position);
    object->SetLayer(layer);
    return object->AddComponent<Shape>();
}

TEST_F(PhysicsTest, ARayHitsTheNearestColliderOfItsMask) {
    const Ref<Collider> far = PlaceCollider<BoxCollider>({0, 0, 9}, 4);
    const Ref<Collider> near = PlaceCollider<SphereCollider>({0, 0, 5});
    // The ray starts inside this box, which must not count as a hit. It is still there at the end,
    // when the last cast finds nothing.
    PlaceCollider<BoxCollider>({0, 0, 0});
    const Vector3 forward(0, 0, 1);

    const std::optional<RaycastHit> hit = Physics::Raycast({}, forward, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near);
    // The sphere's centre is 5 away and its radius is 0.5, so its surface is met at 4.5. A ray of
    // length 4 ends before it.
    EXPECT_NEAR(hit->distance, 4.5f, 0.02f);
    EXPECT_EQ(Physics::Raycast({}, forward, 100, 1 << 4).value().collider, far);
    EXPECT_FALSE(Physics::Raycast({}, forward, 4));

    near->GetTransform()->SetPosition({3, 0, 5});
    EXPECT_EQ(Physics::Raycast({}, forward, 100).value().collider, far);
    DestroyImmediate(far->GetGameObject());
    EXPECT_FALSE(Physics::Raycast({}, forward, 100));
}

TEST_F(PhysicsTest, ABodyFallsOntoTheFloorAndSleeps) {
    // A height of 1 around y = -0.5 puts the floor's top at 0, so the ball comes to rest with its
    // centre at its radius, 0.5.
    PlaceCollider<BoxCollider>({0, -0.5f, 0})->size = {10, 1, 10};
    const Ref<Rigidbody> ball = PlaceCollider<SphereCollider>({0, 3, 0})->GetGameObject()->AddComponent<Rigidbody>();

    for (int frame = 0; frame < 300; ++frame) {
        FrameLoop::Step();
    }

    EXPECT_NEAR(ball->Position().y, 0.5f, 0.05f);
    EXPECT_TRUE(ball->IsSleeping());
}

TEST_F(PhysicsTest, BoundsFollowPlaceTurnAndScaleAndGravityIsASetting) {
    const Ref<BoxCollider> box = PlaceCollider<BoxCollider>({5, 0, 0});
    box->size = {2, 1, 1};
    box->GetTransform()->SetLocalScale(Vector3(2.0f));
    // Scaled by 2 the box measures 4 by 2 by 2, and a quarter turn about z swaps x and y, which
    // leaves half sizes of 1 and 2.
    box->GetTransform()->SetEulerAngles({0, 0, 90});
    const Bounds boxBounds = box->WorldBounds();
    EXPECT_NEAR(boxBounds.center.x, 5.0f, 1e-4f);
    EXPECT_NEAR(boxBounds.extents.x, 1.0f, 1e-4f);
    EXPECT_NEAR(boxBounds.extents.y, 2.0f, 1e-4f);
    const Ref<SphereCollider> sphere = PlaceCollider<SphereCollider>({0, 0, 0});
    sphere->GetTransform()->SetLocalScale({1, 3, 1});
    // A sphere stays round under an uneven scale and takes the largest factor: 0.5 * 3 = 1.5,
    // along z as well.
    EXPECT_NEAR(sphere->WorldBounds().extents.z, 1.5f, 1e-4f);

    Physics::SetGravity({0, 0, 0});
    const Ref<Rigidbody> drifter = sphere->GetGameObject()->AddComponent<Rigidbody>();
    drifter->velocity = {0, 0, 2};
    for (int frame = 0; frame < 60; ++frame) {
        FrameLoop::Step();
    }
    EXPECT_NEAR(drifter->Position().y, 0.0f, 1e-3f);
    // 60 frames make up one second, so a speed of 2 carries the body 2 along z.
    EXPECT_NEAR(drifter->Position().z, 2.0f, 0.05f);
}

}  // namespace
}  // namespace Engine
