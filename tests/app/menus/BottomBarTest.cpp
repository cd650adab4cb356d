#include <gtest/gtest.h>

#include "tests/support/shell/ShellFixture.h"

namespace QBGame {
namespace {

/// The tabs of the bottom bar, in each edition, from Home. The 2025 promotion is answered first.
class BottomBarTest : public Testing::ShellFixture, public testing::WithParamInterface<Engine::Edition> {
protected:
    void SetUp() override {
        StartApp(GetParam());
        Wait(1.0);
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
    }
};

TEST_P(BottomBarTest, ATabTakenOverHomesMenuLeavesItsScreenAlone) {
    Tap("HomeMenuButton");
    Wait(1.0);
    // The bar stays below the menu's sheet and takes taps.
    Tap("BM_StoreButton");
    ASSERT_TRUE(WaitForScreen(EAppState::Store));
    Wait(1.0);
    EXPECT_FALSE(IsStacked(EAppState::Home));
    EXPECT_EQ(Screens().StateStackCount(), 1);

    // Home comes back as the only screen, and its menu opens the help.
    Tap("BM_HomeButton");
    ASSERT_TRUE(WaitForScreen(EAppState::Home));
    Wait(1.0);
    EXPECT_EQ(Screens().StateStackCount(), 1);
    Tap("HomeMenuButton");
    Wait(1.0);
    Tap("HelpButton");
    EXPECT_TRUE(WaitForScreen(EAppState::Tutorial));
    Wait(1.0);
    EXPECT_EQ(Screens().StateStackCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Editions, BottomBarTest, testing::Values(Engine::Edition::ZR2025, Engine::Edition::ZR2024),
                         [](const testing::TestParamInfo<Engine::Edition>& info) {
                             return std::string(Engine::EditionName(info.param));
                         });

}  // namespace
}  // namespace QBGame
