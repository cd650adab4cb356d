/*
 * Runs the gallery's avatar scene as a user would: it opens the stage, waits for the first bake,
 * watches the idle, drags the body round and asks for a random look. The steps build on one
 * another, since the drag needs the initialised view and the last check compares against the view
 * found at the start.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/toolkit/rotation/ScreenUIRotatorObject.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/props/AccessoryProp.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/engine/EngineFixture.h"
#include "tools/gallery/avatar/view/AvatarViewStage.h"

namespace Quorvel {
namespace {

class AvatarViewSceneTest : public Testing::EngineFixture {};

// Holds for a rotation about y alone, where y = sin(a / 2) and w = cos(a / 2). With both at
// 0.7071, atan2 gives 45 degrees and the result is 90.
float Yaw(const Engine::Transform& transform) {
    const Engine::Quaternion rotation = transform.LocalRotation();
    return glm::degrees(2.0f * std::atan2(rotation.y, rotation.w));
}

TEST_F(AvatarViewSceneTest, TheGalleryAvatarIsBuiltFromALookMovesAndTurnsWhenDraggedAndTurnsBack) {
    OpenGalleryScene("avatar/View");
    const Engine::Ref<AvatarViewStage> stage = Find("Stage")->GetComponent<AvatarViewStage>();
    ASSERT_TRUE(stage && stage->Controller());
    const Engine::Ref<PlayerAvatarView> view = stage->Controller()->View();
    ASSERT_TRUE(view && view->IsInit());
    EXPECT_TRUE(view->avatarBase->ActiveSelf());
    EXPECT_TRUE(view->GetGameObject()->GetComponent<Engine::Animator>());
    Step();
    EXPECT_FALSE(view->ShouldBake());

    // The idle moves the hands.
    const Engine::Ref<Engine::Transform> hand = AccessoryProp::FindChild(view->GetTransform(), "Hand_L");
    ASSERT_TRUE(hand);
    const Engine::Vector3 before = hand->LocalPosition();
    Wait(0.5);
    EXPECT_GT(glm::distance(hand->LocalPosition(), before), 1e-4f);

    const Engine::Transform& body = *view->GetTransform();
    Swipe("Picture", {-200.0f, 0.0f});
    const float turned = Yaw(body);
    EXPECT_GT(turned, 5.0f);
    // The finger is already up, yet the yaw must still grow for a few frames before the body turns
    // back to the front.
    Step(3);
    EXPECT_GT(Yaw(body), turned);
    ASSERT_TRUE(WaitUntil([&] { return std::abs(Yaw(body)) < 0.5f; }, 6.0));

    // A new look keeps the body and its controller.
    Tap("Random");
    Step();
    EXPECT_EQ(stage->Controller()->View(), view);
}

}  // namespace
}  // namespace Quorvel
