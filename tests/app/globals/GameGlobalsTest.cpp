/*
 * Checks the lookups and derived values of GameGlobals in both editions, and the clock that
 * TimeHelper can set ahead. The answers that depend on the device are steered by writing to
 * Engine::Device::Profile() just before each call, so the order of writes and checks matters
 * within a test.
 */
#include <gtest/gtest.h>

#include "app/globals/GameGlobals.h"
#include "app/globals/TimeHelper.h"
#include "app/globals/zr2024/GameGlobals.h"
#include "tests/support/base/BaseFixture.h"

namespace {

using QBGame::GameGlobals;
using QBGame::GameModes;

class GameGlobalsTest : public Testing::BaseFixture {};

TEST_F(GameGlobalsTest, ThePitchRangeIsMeasuredOnce) {
    EXPECT_EQ(GameGlobals::PitchMedium(), 58);  // 58.5, to even
    EXPECT_EQ(GameGlobals::PitchRange(), 49);
    // The medium was already read above, so this later change of the maximum must not move it, and
    // the 2024 edition must still give 58 too.
    GameGlobals::Get().PitchMax = 99;
    EXPECT_EQ(GameGlobals::PitchMedium(), 58);
    EXPECT_EQ(ZR2024::QBGame::GameGlobals::PitchMedium(), 58);
}

TEST_F(GameGlobalsTest, ModesAreReadInTheirOrder) {
    // The text holds both mode names and Classic wins. "My Fest" shows that part of the text is
    // enough for a match, and a text without a mode falls back to Classic.
    EXPECT_EQ(GameGlobals::ConvertStringToMode("FestClassic"), GameModes::Classic);
    EXPECT_EQ(GameGlobals::ConvertStringToMode("My Fest"), GameModes::Fest);
    EXPECT_EQ(GameGlobals::ConvertStringToMode("nothing"), GameModes::Classic);
}

TEST_F(GameGlobalsTest, PlatformsGoInGroups) {
    using Engine::RuntimePlatform;
    Engine::Device::Profile().Platform = RuntimePlatform::PS5;
    EXPECT_TRUE(GameGlobals::IsSamePlatformGroup(RuntimePlatform::PS4));
    EXPECT_FALSE(GameGlobals::IsSamePlatformGroup(RuntimePlatform::XboxOne));
    Engine::Device::Profile().Platform = RuntimePlatform::GameCoreXboxSeries;
    EXPECT_TRUE(GameGlobals::IsSamePlatformGroup(RuntimePlatform::XboxOne));
    EXPECT_EQ(ZR2024::QBGame::GameGlobals::GetPlatform(), ZR2024::QBGame::Platform::NotSpecified);
    Engine::Device::Profile().Language = Engine::SystemLanguage::German;
    EXPECT_EQ(GameGlobals::GetSystemLanguage(), QBGame::Language::De);
    EXPECT_EQ(ZR2024::QBGame::GameGlobals::GetSystemLanguage(), ZR2024::QBGame::Language::Ger);
}

TEST_F(GameGlobalsTest, TheServerClockKeepsItsLeadOnTheLocalOne) {
    using Clock = QBGame::TimeHelper::Clock;
    const auto before = Clock::now();
    EXPECT_LE(QBGame::TimeHelper::UtcNow() - before, std::chrono::seconds(1));
    QBGame::TimeHelper::SetUtcNow(Clock::now() + std::chrono::seconds(90));
    // The two clocks are read a moment apart, so the 90 second lead is accepted between 89 and 91.
    const auto lead = QBGame::TimeHelper::UtcNow() - Clock::now();
    EXPECT_GT(lead, std::chrono::seconds(89));
    EXPECT_LT(lead, std::chrono::seconds(91));
    EXPECT_EQ(QBGame::TimeHelper::DiffLocalServer(Engine::Edition::ZR2024), Clock::duration::zero());
}

}  // namespace
