/*
 * Tests two pieces of the 2024 customization screen: the timed loop of dance previews, and the
 * quit question with the order in which its buttons are reached. Both build their components by
 * hand on bare game objects, without a layout, so each reference the component needs is assigned
 * before it is started or opened.
 */
#include <gtest/gtest.h>

#include <array>

#include "avatar/animation/AvatarState.h"
#include "avatar/customization/zr2024/AvatarCustomization.h"
#include "avatar/customization/zr2024/AvatarCustomizationQuitAreYouSure.h"
#include "engine/core/object/Edition.h"
#include "engine/scene/GameObject.h"
#include "game/save/zr2024/SharedRecords.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

class AvatarCustomization2024 : public Testing::EngineFixture {
protected:
    // Held as a member so that the 2024 edition is in force from before the test body until the
    // fixture is destroyed.
    Engine::EditionScope m_Edition{Engine::Edition::ZR2024};
};

TEST_F(AvatarCustomization2024, DancePreviewsStartOnTheNextFrameWrapAndStop) {
    Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("AvatarCustomization");
    auto screen = object->AddComponent<AvatarCustomization>();
    screen->animationPreviewDuration =
        Engine::DataAsset::CreateInstance<Quorvel::DataAssets::Variables::FloatVariable>();
    // Short enough for a full round of two previews to fit in a fraction of a second; the waits
    // below depend on it.
    screen->animationPreviewDuration->SetValue(0.1f);
    screen->StateP1 = Engine::DataAsset::CreateInstance<AvatarState>();
    std::array<int, 2> played{};
    Engine::Owner listener;
    // The events are sized before the loop subscribes to them, as a later resize could move them.
    screen->StateP1->previewEvents.resize(played.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        screen->StateP1->previewEvents[i].Subscribe(&listener, [&played, i] { ++played[i]; });
    }
    screen->PreAwake(0);
    ASSERT_EQ(AvatarCustomization::Instance(), screen.Get());

    AvatarCustomization::StartPreviewAnimations();
    Step(1);
    EXPECT_EQ(played[0], 1) << "the first preview plays on the first frame";
    EXPECT_EQ(played[1], 0);
    // Allows twice the 0.1 s duration, which leaves room for frame steps.
    ASSERT_TRUE(WaitUntil([&] { return played[1] == 1; }, 0.2));
    ASSERT_TRUE(WaitUntil([&] { return played[0] == 2; }, 0.2)) << "after the last it wraps to the first";

    AvatarCustomization::StopPreviewAnimations();
    EXPECT_FALSE(screen->PreviewingAnimations());
    // Five preview durations, so a loop still running would have raised the counts.
    Wait(0.5);
    EXPECT_EQ(played[0], 2);
    EXPECT_EQ(played[1], 1);
}

TEST_F(AvatarCustomization2024, TheQuitQuestionOffersQuitOnlyWhenTheProfileMayBeLeftUnsaved) {
    Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create("AreYouSure");
    auto popUp = object->AddComponent<AvatarCustomizationQuitAreYouSure>();
    auto button = [&](const char* name) {
        Engine::Ref<Engine::GameObject> child = Engine::GameObject::Create(name);
        child->GetTransform()->SetParent(object->GetTransform(), false);
        return child->AddComponent<Engine::Button>();
    };
    popUp->quitButton = button("Quit");
    popUp->saveAndQuitButton = button("SaveAndQuit");
    popUp->cancelButton = button("Cancel");

    auto profile = std::make_shared<ProfileSaveData>(1, "Alex", true);
    profile->CanQuitWithoutSave = false;
    popUp->Open(profile);
    EXPECT_FALSE(popUp->quitButton->GetGameObject()->ActiveSelf());
    // With quit hidden two buttons remain, so left and right from save both lead to cancel.
    EXPECT_EQ(popUp->saveAndQuitButton->GetNavigation().right.Get(), popUp->cancelButton.Get());
    EXPECT_EQ(popUp->saveAndQuitButton->GetNavigation().left.Get(), popUp->cancelButton.Get()) << "wraps";
    EXPECT_EQ(popUp->cancelButton->GetNavigation().right.Get(), popUp->saveAndQuitButton.Get());

    // Reopens the same pop-up, so the navigation must be rebuilt: quit, save, cancel, then quit
    // again.
    profile->CanQuitWithoutSave = true;
    popUp->Open(profile);
    EXPECT_TRUE(popUp->quitButton->GetGameObject()->ActiveSelf());
    EXPECT_EQ(popUp->quitButton->GetNavigation().left.Get(), popUp->cancelButton.Get());
    EXPECT_EQ(popUp->quitButton->GetNavigation().right.Get(), popUp->saveAndQuitButton.Get());
    EXPECT_EQ(popUp->cancelButton->GetNavigation().right.Get(), popUp->quitButton.Get());
}

}  // namespace
}  // namespace Quorvel::ZR2024
