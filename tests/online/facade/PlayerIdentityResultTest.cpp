#include <gtest/gtest.h>

#include "game/save/SaveIdentitySections.h"
#include "game/save/zr2024/SaveSections.h"
#include "online/facade/PlayerIdentityResult.h"
#include "tests/support/base/BaseFixture.h"

namespace Quorvel {
namespace {

class PlayerIdentityResultTest : public Testing::BaseFixture {};

TEST_F(PlayerIdentityResultTest, ReadsEachEditionsSection) {
    const auto identity2025 =
        GetPlayerIdentityResult::FromRecord(Engine::Edition::ZR2025, "A1", R"({"display_name":"Ada","rank":3})");
    ASSERT_NE(identity2025, nullptr);
    EXPECT_EQ(identity2025->PlayfabID(), "A1");
    ASSERT_NE(identity2025->GetSaveOnlineIdentity(), nullptr);
    EXPECT_EQ(identity2025->GetSaveOnlineIdentity()->displayName, "Ada");
    EXPECT_EQ(identity2025->GetSaveIdentity(), nullptr);

    const auto identity2024 =
        GetPlayerIdentityResult::FromRecord(Engine::Edition::ZR2024, "B2", R"({"DisplayName":"Bo"})");
    ASSERT_NE(identity2024, nullptr);
    ASSERT_NE(identity2024->GetSaveIdentity(), nullptr);
    EXPECT_EQ(identity2024->GetSaveIdentity()->displayName, "Bo");
    EXPECT_EQ(identity2024->GetSaveOnlineIdentity(), nullptr);
}

TEST_F(PlayerIdentityResultTest, RefusesTextThatIsNoSection) {
    for (const char* text : {"", "{\"display_name\":", "null", "[1,2]", "\"Ada\""}) {
        EXPECT_EQ(GetPlayerIdentityResult::FromRecord(Engine::Edition::ZR2025, "A1", text), nullptr) << text;
    }
}

}  // namespace
}  // namespace Quorvel
