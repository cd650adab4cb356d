/*
 * Walks through the help screens as a user would, by taps, swipes and the back key, once for each
 * of two editions. Set-up leaves every test on the help hub, and each test then opens topics from
 * there and checks which screen it lands on. Screen changes are awaited with WaitForScreen,
 * followed by a short wait before the next input. Where a way back leads depends on the entries
 * held by the back button manager, which the last test empties on purpose.
 */
#include <gtest/gtest.h>

#include "app/backstack/BackButtonManager.h"
#include "app/menus/BottomMenuUI.h"
#include "app/tutorials/BaseTutorialState.h"
#include "tests/support/shell/ShellFixture.h"

namespace QBGame {
namespace {

/// The help, in each edition, from Home's bottom bar. The 2025 promotion is answered first.
class HelpTest : public Testing::ShellFixture, public testing::WithParamInterface<Engine::Edition> {
protected:
    void SetUp() override {
        StartApp(GetParam());
        Wait(1.0);
        // The pop-up is answered only if it is shown, so the same set-up serves an edition that
        // starts without one.
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
        Tap("BM_HelpButton");
        // A fatal failure in SetUp keeps the test body from running, so no test starts from a
        // wrong screen.
        ASSERT_TRUE(WaitForScreen(EAppState::Tutorial));
        Wait(0.5);
    }

    // Looks the state up by screen and edition together. The cast to a reference throws
    // std::bad_cast if that screen is not a paged tutorial, so a wrong key type cannot pass
    // unnoticed.
    BaseTutorialState& Pager(EAppState state) {
        return dynamic_cast<BaseTutorialState&>(*Screens().GetState(AppKey(state, Edition())));
    }
};

TEST_P(HelpTest, ATopicAndBackByItsButtonAndByTheBackKey) {
    Tap("MicrophoneButton");
    ASSERT_TRUE(WaitForScreen(EAppState::LinkingTutorial));
    Wait(0.5);
    Tap("Header/Back");
    EXPECT_TRUE(WaitForScreen(EAppState::Tutorial));
    Wait(0.5);

    // The second topic is left by the back key instead of the header button, and both ways must
    // end on the hub.
    Tap("IssueButton");
    ASSERT_TRUE(WaitForScreen(EAppState::IssueTutorial));
    Wait(0.5);
    PressKey(Engine::KeyCode::Escape);
    EXPECT_TRUE(WaitForScreen(EAppState::Tutorial));

    // The hub's tab is the current one and takes no taps.
    EXPECT_EQ(BottomMenuUI::Instance(Edition())->CurrentSelectedButton(), EBottomMenuButton::Help);
}

TEST_P(HelpTest, ThePairingTutorialTurnsByButtonAndBySwipeAndClosesBackToTheHub) {
    Tap("PairingButton");
    ASSERT_TRUE(WaitForScreen(EAppState::PairingTutorial));
    Wait(0.5);
    BaseTutorialState& pager = Pager(EAppState::PairingTutorial);
    EXPECT_FALSE(pager.SetCodeScreenOnClose());
    EXPECT_FALSE(IsShown("CloseButton"));
    // The first page has nothing before it, so it offers no way back.
    EXPECT_FALSE(IsShown("PreviousPageButton"));

    Tap("NextPageButton");
    Wait(0.6);
    EXPECT_TRUE(CanTap("PreviousPageButton"));
    // Going back from page 1 reaches page 0, where the button for the previous page has to
    // disappear again.
    Tap("PreviousPageButton");
    Wait(0.6);
    EXPECT_EQ(pager.ActivePage(), 0);
    EXPECT_FALSE(IsShown("PreviousPageButton"));
    Tap("NextPageButton");
    Wait(0.6);
    // The second turn reaches page 2, the last one: the next button gives way to the close button.
    Tap("NextPageButton");
    Wait(0.6);
    EXPECT_EQ(pager.ActivePage(), 2);
    EXPECT_FALSE(IsShown("NextPageButton"));
    EXPECT_TRUE(IsShown("CloseButton"));

    // Right is back a page; a slow swipe and a mostly upright one turn nothing.
    Swipe("SafeArea", {400.0f, 0.0f});
    Wait(0.6);
    EXPECT_EQ(pager.ActivePage(), 1);
    // Same distance and direction as the swipe that turns the page below, but spread over 1.2
    // seconds, so the page stays at 1.
    Swipe("SafeArea", {-400.0f, 0.0f}, 1.2);
    Wait(0.6);
    EXPECT_EQ(pager.ActivePage(), 1);
    // The finger moves 300 sideways but 600 upright, so this does not count as a page turn
    // although it is quick.
    Swipe("SafeArea", {-300.0f, 600.0f});
    Wait(0.6);
    EXPECT_EQ(pager.ActivePage(), 1);
    Swipe("SafeArea", {-400.0f, 0.0f});
    Wait(0.6);
    EXPECT_EQ(pager.ActivePage(), 2);

    Tap("CloseButton");
    EXPECT_TRUE(WaitForScreen(EAppState::Tutorial));
}

// The sync tutorial was opened from the problem topic, yet the back key skips that topic and goes
// to the hub. Compare the avatar topic below, where the way back leads to the topic itself once
// the entries are spent.
TEST_P(HelpTest, TheBackKeyLeavesTheSyncTutorialOfTheProblemTopicForTheHub) {
    Tap("IssueButton");
    ASSERT_TRUE(WaitForScreen(EAppState::IssueTutorial));
    Wait(0.5);
    Tap("PairingTutorialButton");
    ASSERT_TRUE(WaitForScreen(EAppState::PlayfabSyncTutorial));
    Wait(0.5);
    PressKey(Engine::KeyCode::Escape);
    EXPECT_TRUE(WaitForScreen(EAppState::Tutorial));
}

TEST_P(HelpTest, TheAppDescriptionLeadsToTheMicrophoneTopic) {
    Tap("ZarovaButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AppDescription));
    Wait(0.5);
    // The description is reached from the hub and keeps the help tab selected in the bottom bar.
    EXPECT_EQ(BottomMenuUI::Instance(Edition())->CurrentSelectedButton(), EBottomMenuButton::Help);
    Tap("HelpMicrophoneButton");
    EXPECT_TRUE(WaitForScreen(EAppState::LinkingTutorial));
}

TEST_P(HelpTest, BackLeadsToTheScreenUnderneathWhenNoneWasNotedToGoBackTo) {
    // A back that finds its screen still stacked spends that screen's entry; the screens opened over it afterwards
    // have none to go back to, which spending every entry here stands for.
    const auto spendEntries = [this] {
        const Engine::Ref<BackButtonManager> manager = BackButtonManager::Instance(Edition());
        // RemoveLastState drops one entry per call and returns false when none is left, which ends
        // the loop.
        while (manager->RemoveLastState()) {
        }
    };
    Tap("AvatarCustomizationButton");
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationTutorial));
    Wait(0.5);
    Tap("PairingTutorialButton");
    ASSERT_TRUE(WaitForScreen(EAppState::PlayfabSyncTutorial));
    Wait(0.5);
    spendEntries();

    PressKey(Engine::KeyCode::Escape);
    ASSERT_TRUE(WaitForScreen(EAppState::AvatarCustomizationTutorial));
    Wait(0.5);
    // Being the current screen is not enough: the uncovered topic must take taps again, and the
    // next step uses this very button to reopen the tutorial.
    EXPECT_TRUE(CanTap("PairingTutorialButton"));
    Tap("PairingTutorialButton");
    ASSERT_TRUE(WaitForScreen(EAppState::PlayfabSyncTutorial));
    Wait(0.5);
    // The entries are spent again because the tutorial was opened anew. This round leaves by the
    // close button on the last page instead of the back key, and must reach the same topic.
    spendEntries();
    Tap("NextPageButton");
    Wait(0.6);
    Tap("NextPageButton");
    Wait(0.6);
    Tap("CloseButton");
    EXPECT_TRUE(WaitForScreen(EAppState::AvatarCustomizationTutorial));
    Wait(0.5);
    EXPECT_TRUE(CanTap("Header/Back"));
}

// The edition's name becomes the suffix of each test name. GoogleTest needs these suffixes to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Editions, HelpTest, testing::Values(Engine::Edition::ZR2025, Engine::Edition::ZR2024),
                         [](const testing::TestParamInfo<Engine::Edition>& info) {
                             return std::string(Engine::EditionName(info.param));
                         });

}  // namespace
}  // namespace QBGame
