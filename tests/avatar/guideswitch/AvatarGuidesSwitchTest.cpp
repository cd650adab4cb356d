/*
 * Checks that a screen's call through LayerHooks reaches the 2024 avatar guides by way of an
 * AvatarGuidesSwitch. The hook returns false until a switch exists, and afterwards answers for the
 * 2024 edition but not for 2025. The game manager instance and its active scene are set up before
 * the first call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "avatar/guide/zr2024/AvatarGuide.h"
#include "avatar/guideswitch/AvatarGuidesSwitch.h"
#include "engine/core/object/Edition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "game/screens/layers/LayerHooks.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using AvatarGuidesSwitchTest = Testing::EngineFixture;

TEST_F(AvatarGuidesSwitchTest, TheScreensSwitchTheActiveGuidesOfTheirLinesScene) {
    const Engine::EditionScope edition(Engine::Edition::ZR2024);
    const auto game = Engine::GameObject::Create("QvGameManager2024")->AddComponent<ZR2024::GameManager>();
    // The instance is shared state that outlives the local reference, so the test sets it back to
    // null at its end.
    ZR2024::GameManager::SetInstance(game.Get());
    game->ActiveScene = Engine::Scenes::Active();
    EXPECT_FALSE(LayerHooks::CallAvatarGuides(Engine::Edition::ZR2024, true));  // nobody answers yet

    // The guides are built before the handlers are subscribed, so the lists below hold nothing
    // from their construction.
    Build(R"(name: Screen
children:
  - {name: Shown, ZR2024.Quorvel.AvatarGuide: {avatarIndex: 2}}
  - {name: Customisation, ZR2024.Quorvel.AvatarGuideAvatarCustomization: {avatarIndex: 3}}
  - {name: Hidden, active: false, ZR2024.Quorvel.AvatarGuide: {avatarIndex: 4}}
)");
    std::vector<int> enabled;
    std::vector<int> disabled;
    ZR2024::AvatarGuide::EnableAvatar().Subscribe(
        nullptr, [&](Engine::Transform*, std::int32_t slot, bool, bool) { enabled.push_back(slot); });
    ZR2024::AvatarGuide::DisableAvatar().Subscribe(nullptr, [&](std::int32_t slot) { disabled.push_back(slot); });
    Build("name: Switch\nQuorvel.AvatarGuidesSwitch: {}");

    EXPECT_TRUE(LayerHooks::CallAvatarGuides(Engine::Edition::ZR2024, true));
    // The inactive guide with index 4 is passed over, which leaves 2 from the first child and 0
    // from the second.
    EXPECT_EQ(enabled, (std::vector<int>{2, 0}));  // the customisation guide takes slot 0
    EXPECT_TRUE(LayerHooks::CallAvatarGuides(Engine::Edition::ZR2024, false));
    EXPECT_EQ(disabled, (std::vector<int>{2, 0}));
    EXPECT_FALSE(LayerHooks::CallAvatarGuides(Engine::Edition::ZR2025, true));
    ZR2024::GameManager::SetInstance(nullptr);
}

}  // namespace
}  // namespace Quorvel
