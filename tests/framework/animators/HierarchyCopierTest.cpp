/*
 * Exercises pose copying between transform trees, the cloning of a tree down to bare names and
 * nesting, and the random animator speed that a desynchronizer picks. The copier cases build small
 * trees by hand and compare positions straight after the call. The desynchronizer case needs a
 * stepped frame before its result can be read.
 */
#include "engine/animation/controllers/Animator.h"
#include "engine/scene/GameObject.h"
#include "framework/animators/AnimatorDesynchronizer.h"
#include "framework/animators/HierarchyCopier.h"
#include "tests/support/base/BaseFixture.h"
#include "tests/support/base/VectorMatchers.h"
#include "tests/support/engine/EngineFixture.h"

namespace ZADidaz {
namespace {

using Engine::Vector3;
using Testing::IsNear;

class HierarchyCopierTest : public Testing::BaseFixture {
protected:
    // Without a parent the object becomes a root, so the local position given here is also its
    // world position.
    static Engine::Transform* Make(const char* name, Engine::Transform* parent = nullptr, Vector3 position = {}) {
        Engine::Transform* trans = Engine::GameObject::Create(name, parent)->GetTransform();
        trans->SetLocalPosition(position);
        return trans;
    }
};

// The twin lists Leg before Arm while the pose lists Arm before Leg, so matching by index and
// matching by name give opposite results and can be told apart.
TEST_F(HierarchyCopierTest, ChildrenMatchByIndexWhenTheCountsAgreeAndByNameOtherwise) {
    Engine::Transform* from = Make("Pose");
    Make("Arm", from, {1, 0, 0});
    Make("Leg", from, {0, -1, 0});
    Engine::Transform* to = Make("Twin");
    Engine::Transform* leg = Make("Leg", to);
    Engine::Transform* arm = Make("Arm", to);

    // Two children on both sides, so index 0 pairs the pose's Arm with the twin's Leg, which
    // receives (1, 0, 0).
    HierarchyCopier::CopyHierarchyRecursively(*from, *to);
    EXPECT_THAT(leg->LocalPosition(), IsNear(Vector3(1, 0, 0)));
    EXPECT_THAT(arm->LocalPosition(), IsNear(Vector3(0, -1, 0)));

    // A third child makes the counts 3 and 2, which switches the copier to names. Tail has no
    // partner in the twin and is passed over.
    Make("Tail", from, {0, 0, -1});
    HierarchyCopier::CopyHierarchyRecursively(*from, *to);
    EXPECT_THAT(leg->LocalPosition(), IsNear(Vector3(0, -1, 0)));
    EXPECT_THAT(arm->LocalPosition(), IsNear(Vector3(1, 0, 0)));
    EXPECT_EQ(CountLogged("from.transform.GetChildCount(3) != to.transform.GetChildCount(2) - from: /Pose - to: /Twin"),
              1);

    // The copy above logged the same mismatch, so without clearing the log the last check would
    // pass whatever the global copy did.
    ClearLog();
    from->SetPosition({5, 0, 0});
    HierarchyCopier::CopyHierarchyRecursivelyGlobal(*from, *to);
    EXPECT_THAT(to->Position(), IsNear(Vector3(5, 0, 0)));
    // The pose's Arm now stands at (6, 0, 0) in the world. With the twin's root moved to (5, 0, 0)
    // as well, that is still (1, 0, 0) locally.
    EXPECT_THAT(arm->LocalPosition(), IsNear(Vector3(1, 0, 0)));
    EXPECT_TRUE(Logged("from.transform.GetChildCount(3) != to.transform.GetChildCount(2)"));
}

// Top and Middle sit away from the origin, so the zero positions expected in the copy prove that
// placement was not carried over.
TEST_F(HierarchyCopierTest, AnEmptyCopyKeepsOnlyNamesAndShape) {
    Engine::Transform* top = Make("Top", nullptr, {3, 3, 3});
    Engine::Transform* middle = Make("Middle", top, {1, 1, 1});
    Make("Leaf", middle);
    Make("Other", top);
    top->GetGameObject()->AddComponent<Engine::Animator>();

    const auto copy = HierarchyCopier::CreateEmptyHierearchy(top->GetGameObject());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), "Top");
    EXPECT_FALSE(copy->GetTransform()->Parent());
    EXPECT_EQ(copy->GetTransform()->Position(), Vector3(0));
    EXPECT_FALSE(copy->GetComponent<Engine::Animator>());
    ASSERT_EQ(copy->GetTransform()->ChildCount(), 2);
    EXPECT_EQ(copy->GetTransform()->GetChild(1)->Name(), "Other");
    const auto copiedMiddle = copy->GetTransform()->GetChild(0);
    EXPECT_EQ(copiedMiddle->LocalPosition(), Vector3(0));
    EXPECT_EQ(copiedMiddle->GetChild(0)->Name(), "Leaf");
    // The cast selects the overload that takes a transform; a null source gives a null copy.
    EXPECT_FALSE(HierarchyCopier::CreateEmptyHierearchy(static_cast<const Engine::Transform*>(nullptr)));
}

class AnimatorDesynchronizerTest : public Testing::EngineFixture {};

TEST_F(AnimatorDesynchronizerTest, PicksASpeedInItsRangeOnce) {
    const auto object = Engine::GameObject::Create("Dancer");
    const auto animator = object->AddComponent<Engine::Animator>();
    const auto desynchronizer = object->AddComponent<AnimatorDesynchronizer>();
    Step();
    EXPECT_GE(animator->Speed(), 0.5f);
    EXPECT_LE(animator->Speed(), 1.3f);
    // The component switches itself off after choosing, which keeps the speed from being picked
    // again on later frames.
    EXPECT_FALSE(desynchronizer->Enabled());
}

}  // namespace
}  // namespace ZADidaz
