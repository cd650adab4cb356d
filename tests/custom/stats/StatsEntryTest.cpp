#include <gtest/gtest.h>

#include "app/stats/StatsState.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "framework/object/QBObject.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame {
namespace {

class StatsEntryTest : public Testing::EngineFixture {};

TEST_F(StatsEntryTest, The2024ScreenGivesBackOnlyTheProfileItsEntryKept) {
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    const auto state = ZADidaz::MakeQBObject<StatsState>();

    // Without a profile manager the entry stops, and leaving makes none up.
    ExpectError("Profile Manager null");
    state->Enter();
    state->Exit();

    // A manager without a main profile: the entry stops, so leaving must not drop the profile being customised.
    Build("name: Profiles\nZR2024.ProfileManager: {}");
    auto* manager = Find("Profiles")->GetComponent<Quorvel::ZR2024::ProfileManager>().Get();
    manager->InitQv();
    const auto customised = std::make_shared<Quorvel::ZR2024::ProfileSaveData>(3, "Guest", true);
    manager->SetCustomizingProfileData(customised);
    ASSERT_FALSE(manager->MainProfile());
    state->Enter();
    state->Exit();
    EXPECT_EQ(manager->CustomizingProfileData(), customised);
}

}  // namespace
}  // namespace QBGame
