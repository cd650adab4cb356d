/*
 * Walks by touch from the hub through the help menu to the avatar topic, then checks the two links
 * that lead out of it. SetUp does the whole walk before the test body, so the body starts on the
 * topic's screen, and a change of screen is awaited before the next tap. The one test runs twice,
 * once for each edition listed at the end.
 */
#include <gtest/gtest.h>

#include "tests/support/shell/ShellFixture.h"

namespace QBGame {
namespace {

/// The avatar topic of the help, from the hub, in each edition.
class AvatarCustomizationTutorialTest : public Testing::ShellFixture,
                                        public testing::WithParamInterface<Engine::Edition> {
protected:
    void SetUp() override {
        StartApp(GetParam());
        Wait(1.0);
        // A pop-up may or may not be up at the start, so it is closed only when shown.
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
        Tap("BM_HelpButton");
        ASSERT_TRUE(WaitForScreen(EAppState::Tutorial));
        Wait(0.5);
        Tap("AvatarCustomizationButton");
        ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationTutorial));
        Wait(0.5);
    }
};

TEST_P(AvatarCustomizationTutorialTest, LeadsBackToTheHubAndOnToTheAccountTutorial) {
    Tap("TutorialMenuButton");
    ASSERT_TRUE(WaitForScreen(EAppState::Tutorial));
    Wait(0.5);

    Tap("AvatarCustomizationButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationTutorial));
    Wait(0.5);
    // This link goes to the account tutorial, not to the pairing one.
    Tap("PairingTutorialButton");
    EXPECT_TRUE(WaitForScreen(EAppState::PlayfabSyncTutorial));
}

INSTANTIATE_TEST_SUITE_P(Editions, AvatarCustomizationTutorialTest,
                         testing::Values(Engine::Edition::ZR2025, Engine::Edition::ZR2024),
                         [](const testing::TestParamInfo<Engine::Edition>& info) {
                             return std::string(Engine::EditionName(info.param));
                         });

}  // namespace
}  // namespace QBGame
