/*
 * Checks the helpers for transforms, cameras and vectors on small scenes built in the test. The
 * hierarchy checks share one tree of four objects, and the turning checks build on each other,
 * since the same object keeps the rotation of the step before.
 */
#include "framework/extensions/CameraExtensions.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/extensions/VectorExtensions.h"
#include "tests/support/base/BaseFixture.h"
#include "tests/support/base/VectorMatchers.h"

namespace ZADidaz::EngineExtensions {
namespace {

using Engine::Vector3;
using Testing::IsNear;

class SceneExtensionsTest : public Testing::BaseFixture {
protected:
    static Engine::Transform* Make(const char* name, Engine::Transform* parent = nullptr) {
        return Engine::GameObject::Create(name, parent)->GetTransform();
    }
};

TEST_F(SceneExtensionsTest, NamesPathsAndBrothers) {
    Engine::Transform* top = Make("Top");
    Engine::Transform* middle = Make("Middle", top);
    Engine::Transform* other = Make("Other", top);
    Engine::Transform* leaf = Make("Leaf", middle);

    EXPECT_EQ(GetPath(leaf), "/Top/Middle/Leaf");
    // The root itself is left out of the path. A root that is not an ancestor, as in the next
    // check, gives the whole path without the leading slash.
    EXPECT_EQ(GetHierarchyAsFormatedString(leaf, top), "Middle/Leaf");
    EXPECT_EQ(GetHierarchyAsFormatedString(leaf, other), "Top/Middle/Leaf");
    EXPECT_EQ(GetHierarchyAsFormatedString(leaf, leaf), "");
    // Null and the object itself both give an empty text, but null is also logged.
    EXPECT_EQ(GetHierarchyAsFormatedString(leaf, nullptr), "");
    EXPECT_TRUE(Logged("GetHierarchyAsFormatedString.root is invalid"));
    EXPECT_EQ(GetBrothers(middle), std::vector{Engine::Ref<Engine::Transform>(other)});
    // An object without brothers gives no list.
    EXPECT_FALSE(GetBrothers(leaf));

    // The recursive call comes first and reaches the leaf. The second changes middle alone, so the
    // leaf keeps 5.
    SetLayer(top, 5, true);
    SetLayer(middle, 7, false);
    EXPECT_EQ(leaf->GetGameObject()->Layer(), 5);
}

TEST_F(SceneExtensionsTest, AStepOfLessThanADegreeStillTurns) {
    Engine::Transform& head = *Make("Head");
    SmoothLookAt(head, Vector3(5, 0, 0), 0.01f);
    RotateTowards(head, Vector3(0, 90, 0), 0.01f);
    // Either step of 0.01 has turned the head by about 0.573 degrees, which makes 1.146. The step
    // of 30 below adds 30 whole degrees.
    EXPECT_NEAR(head.EulerAngles().y, 1.146f, 0.01f);
    SmoothLookAt(head, Vector3(5, 0, 0), 30);
    EXPECT_NEAR(head.EulerAngles().y, 31.146f, 0.01f);
    // The step is larger than the 59 degrees that remain, and the turn stops at the target instead
    // of passing it.
    SmoothLookAt(head, Vector3(5, 0, 0), 180);
    EXPECT_THAT(head.Forward(), IsNear(Vector3(1, 0, 0)));
}

TEST_F(SceneExtensionsTest, ACameraDoesNotSeeBehindItself) {
    const auto camera = Make("Camera")->GetGameObject()->AddComponent<Engine::Camera>();
    EXPECT_TRUE(CanView(*camera, {0, 0, 5}));
    EXPECT_FALSE(CanView(*camera, {0, 0, -5}));
    EXPECT_FALSE(CanView(*camera, {20, 0, 5}));
    // The point lies outside the view, but with an extent around it the box reaches into it.
    EXPECT_TRUE(CanView(*camera, {20, 0, 5}, {20, 1, 1}));
}

TEST_F(SceneExtensionsTest, ATinyVectorHasNoDirection) {
    // A length of 0.00002 already counts as zero, and the result is a zero vector rather than a
    // direction.
    EXPECT_EQ(NormalizedSafe(Vector3(2e-5f, 0, 0), true), Vector3(0));
    EXPECT_TRUE(Logged(" Trying to normalize Vector3.zero!"));
    // The normal is the vector turned by 90 degrees in its plane and scaled to length 1: (3, 4)
    // becomes (-4, 3) / 5.
    EXPECT_THAT(NormalXZ({3, 0, 4}), IsNear(Vector3(-0.8f, 0, 0.6f)));
    EXPECT_THAT(NormalYZ({0, 3, 4}), IsNear(Vector3(0, -0.8f, 0.6f)));
}

}  // namespace
}  // namespace ZADidaz::EngineExtensions
