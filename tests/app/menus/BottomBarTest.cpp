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

    /// The hub slides the bar out as it opens the pairing tutorial, unless the bar is still sliding in, as it is just
    /// after the way back from that tutorial: the bar then stays in view over it.
    void OpenThePairingTutorialWithTheBarInView() {
        Tap("BM_HelpButton");
        ASSERT_TRUE(WaitForScreen(EAppState::Tutorial));
        Wait(1.0);
        Tap("PairingButton");
        ASSERT_TRUE(WaitForScreen(EAppState::PairingTutorial));
        Wait(1.0);
        Tap("Header/Back");
        ASSERT_TRUE(WaitForScreen(EAppState::Tutorial));
        ASSERT_TRUE(WaitUntil([this] { return CanTap("PairingButton"); }, 1.0));
        Tap("PairingButton");
        ASSERT_TRUE(WaitForScreen(EAppState::PairingTutorial));
        Wait(1.0);
        ASSERT_EQ(Screens().StateStackCount(), 2);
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

TEST_P(BottomBarTest, ATabTakenOverAnotherScreenLeavesBothForTheTabsScreenAlone) {
    struct Road {
        const char* tab;
        EAppState screen;
    };
    // The pairing tutorial lies over the help hub, whose tab stays the current one and takes no taps.
    for (const Road& road : {Road{"BM_StoreButton", EAppState::Store}, Road{"BM_HomeButton", EAppState::Home}}) {
        SCOPED_TRACE(road.tab);
        ASSERT_NO_FATAL_FAILURE(OpenThePairingTutorialWithTheBarInView());

        Tap(road.tab);
        ASSERT_TRUE(WaitForScreen(road.screen));
        Wait(1.0);
        EXPECT_EQ(Screens().StateStackCount(), 1);
        if (road.screen != EAppState::Home) {
            Tap("BM_HomeButton");
            ASSERT_TRUE(WaitForScreen(EAppState::Home));
            Wait(1.0);
        }
    }

    // Home's menu then opens the help, which no longer lies under Home.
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
