/*
 * Checks which classes serve the customisation screens in each edition, and how the avatar manager
 * of each edition behaves in a bare scene. The first test asks the registry for a state by key and
 * edition and compares its dynamic type with a table. The manager tests create game objects
 * directly, so they need no app, only an edition scope around them. The two editions keep separate
 * manager classes, each with its own instance.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/game/StateRegistry.h"
#include "app/profiles/AvatarCustomizationProfileState.h"
#include "app/states/AppStateKeys.h"
#include "app/states/customization/AvatarCustomizationDebugState.h"
#include "app/states/customization/AvatarCustomizationState.h"
#include "app/states/customization/zr2024/AvatarCustomizationState.h"
#include "avatar/customization/screens/AvatarManagerApp.h"
#include "avatar/customization/screens/zr2024/AvatarManagerApp.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "engine/scene/GameObject.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame {
namespace {

class CustomizationStatesTest : public Testing::EngineFixture {};

TEST_F(CustomizationStatesTest, EachEditionServesTheCustomisationKeysWithItsClasses) {
    using Check = std::function<bool(const ZADidaz::AdvancedFSM::FSMState*)>;
    // A lambda cannot be called with a bare type argument, so the type travels in an empty
    // std::type_identity value. The check it returns has no captures and is true for T or a class
    // derived from it. A null state would give false.
    const auto is = []<class T>(std::type_identity<T>) -> Check {
        return [](const ZADidaz::AdvancedFSM::FSMState* state) { return dynamic_cast<const T*>(state) != nullptr; };
    };
    struct Case {
        EAppState key;
        Engine::Edition edition;
        Check check;
    };
    const Case cases[] = {
        {EAppState::AvatarCustomization, Engine::Edition::ZR2025, is(std::type_identity<AvatarCustomizationState>())},
        {EAppState::AvatarCustomization, Engine::Edition::ZR2024,
         is(std::type_identity<ZR2024::AvatarCustomizationState>())},
        {EAppState::AvatarCustomizationDebug, Engine::Edition::ZR2025,
         is(std::type_identity<AvatarCustomizationDebugState>())},
        {EAppState::AvatarCustomizationDebug, Engine::Edition::ZR2024,
         is(std::type_identity<AvatarCustomizationDebugState>())},
        {EAppState::AvatarCustomizationProfiles, Engine::Edition::ZR2025,
         is(std::type_identity<AvatarCustomizationProfileState>())},
        {EAppState::AvatarCustomizationProfiles, Engine::Edition::ZR2024,
         is(std::type_identity<AvatarCustomizationProfileState>())},
    };
    for (const Case& entry : cases) {
        const auto state = StateRegistry::Make(entry.key, entry.edition);
        // The key is printed as a number, and a missing state ends the test here, before the check
        // reads it.
        ASSERT_TRUE(state) << static_cast<int>(entry.key);
        EXPECT_TRUE(entry.check(state.get())) << static_cast<int>(entry.key);
    }
}

}  // namespace
}  // namespace QBGame

namespace Quorvel {
namespace {

class AvatarManagerAppTest : public Testing::EngineFixture {};

TEST_F(AvatarManagerAppTest, ASecondManagerRemovesItselfInEitherEdition) {
    {
        // Each edition has its own block, so the first scope has ended before the second begins.
        const Engine::EditionScope scope(Engine::Edition::ZR2025);
        const auto first = Engine::GameObject::Create("First")->AddComponent<AvatarManagerApp>();
        const auto second = Engine::GameObject::Create("Second")->AddComponent<AvatarManagerApp>();
        // The duplicate is looked at after one frame. By then its reference must test as false
        // while the first manager is still the instance, so the order of creation decides which
        // one survives.
        Step(1);
        EXPECT_EQ(AvatarManagerBase::Instance(), first.Get());
        EXPECT_FALSE(second);
    }
    {
        const Engine::EditionScope scope(Engine::Edition::ZR2024);
        const auto first = Engine::GameObject::Create("First")->AddComponent<ZR2024::AvatarManagerApp>();
        const auto second = Engine::GameObject::Create("Second")->AddComponent<ZR2024::AvatarManagerApp>();
        Step(1);
        EXPECT_EQ(ZR2024::AvatarManagerBase::Instance(), first.Get());
        EXPECT_FALSE(second);
    }
}

TEST_F(AvatarManagerAppTest, The2024GuideIsSwitchedAnewOrReportedMissing) {
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    const auto manager = Engine::GameObject::Create("QvAvatarManager")->AddComponent<ZR2024::AvatarManagerApp>();
    // No guide exists yet, so this call has to end in the log line and not in a crash.
    ZR2024::AvatarManagerApp::SetAvatarRender();
    EXPECT_TRUE(Logged("avatar guide not found"));

    const auto guide = Engine::GameObject::Create("QvAvatarGuide");
    guide->GetTransform()->SetParent(manager->GetTransform());
    // The guide starts inactive under the manager, so finding it active after SetAvatarRender can
    // only come from that call. StopAvatarRender then has to undo it.
    guide->SetActive(false);
    ZR2024::AvatarManagerApp::SetAvatarRender();
    EXPECT_TRUE(guide->ActiveSelf());
    ZR2024::AvatarManagerApp::StopAvatarRender();
    EXPECT_FALSE(guide->ActiveSelf());
}

}  // namespace
}  // namespace Quorvel
