/*
 * Opens the store in either edition and checks which links its buttons hand to the desktop, what
 * the player is told when a link fails, and that a tab tapped during closing does nothing.
 * OpenStore replaces the desktop's opener with one that records targets in m_Opened, so the tests
 * can compare them in tap order. Expected links are read from the edition's link sheet, so a
 * changed address needs no change here.
 */
#include <gtest/gtest.h>

#include "app/sheets/LinkRSD.h"
#include "app/sheets/LinkRSD2025.h"
#include "engine/platform/Desktop.h"
#include "tests/support/shell/ShellFixture.h"

namespace QBGame {
namespace {

class StoreTest : public Testing::ShellFixture {
protected:
    // The opens value is what the opener answers for every link; false plays a desktop that has
    // nothing to open it with. It is captured by value, since the opener is called after this
    // function has returned.
    void OpenStore(Engine::Edition edition, bool opens = true) {
        Engine::Desktop::SetOpener([this, opens](const std::string& target) {
            m_Opened.push_back(target);
            return opens;
        });
        StartApp(edition);
        Wait(1.0);
        if (IsShown("PopUpText")) {
            Tap("CancelButton");
            Wait(0.5);
        }
        Tap("BM_StoreButton");
        ASSERT_TRUE(WaitForScreen(EAppState::Store));
        Wait(0.5);
    }

    std::vector<std::string> m_Opened;
};

TEST_F(StoreTest, The2025ButtonsOpenTheRegionsPages) {
    OpenStore(Engine::Edition::ZR2025);
    Tap("SwitchLinkButton");
    Tap("PlaystationLinkButton");
    Tap("XboxLinkButton");
    Step(2);
    const std::shared_ptr<LinkRSD2025> links = LinkRSD2025::Instance();
    ASSERT_TRUE(links);
    // Empty links on both sides would compare equal below, so one is checked to hold text first.
    EXPECT_FALSE(links->StoreSwitchLink.empty());
    EXPECT_EQ(m_Opened,
              (std::vector<std::string>{links->StoreSwitchLink, links->StorePlaystationLink, links->StoreXboxLink}));
}

TEST_F(StoreTest, The2024ButtonsTellTheGameFromItsSubscription) {
    OpenStore(Engine::Edition::ZR2024);
    Tap("PS5LinkButton");
    Tap("PS5SubscribeLinkButton");
    Tap("MicrophoneLinkButton");
    Step(2);
    const std::shared_ptr<LinkRSD> links = LinkRSD::Instance();
    ASSERT_TRUE(links);
    // If the two links were the same, swapped buttons would still pass the comparison below.
    EXPECT_NE(links->StorePS5Link, links->StorePS5SubscribeLink);
    EXPECT_EQ(m_Opened,
              (std::vector<std::string>{links->StorePS5Link, links->StorePS5SubscribeLink, links->MicrophoneLink}));
}

// Without a program to open it, the link was told in a box of the desktop's own that held the frame loop until it was
// clicked. The app's pop-up says it over the screen, gives the link, and goes with its OK.
TEST_F(StoreTest, ALinkThatNothingOpensIsToldOverTheScreenUntilOk) {
    OpenStore(Engine::Edition::ZR2024, false);
    Tap("PS5LinkButton");
    ASSERT_TRUE(WaitUntil([this] { return IsShown("PopUpText"); }, 2.0));
    // The opener was asked once even though it refused. This is an assertion because the next line
    // reads the first entry.
    ASSERT_EQ(m_Opened.size(), 1U);
    // The line break in front of the link is part of the match, so the link has to start a line of
    // its own.
    EXPECT_NE(Label("PopUpText").find("\n" + m_Opened[0]), std::string::npos) << Label("PopUpText");
    Wait(0.5);
    EXPECT_FALSE(CanTap("MicrophoneLinkButton"));

    Tap("CloseButton");
    ASSERT_TRUE(WaitForScreen(EAppState::Store));
    Wait(0.5);
    EXPECT_FALSE(IsShown("PopUpText"));
    Tap("MicrophoneLinkButton");
    // The second link reaches the opener too and fails again, which brings the pop-up back.
    EXPECT_EQ(m_Opened.size(), 2U);
    EXPECT_TRUE(WaitUntil([this] { return IsShown("PopUpText"); }, 2.0));
}

TEST_F(StoreTest, ATabTappedWhileTheScreenClosesIsDropped) {
    OpenStore(Engine::Edition::ZR2025);
    Tap("BM_HomeButton");
    Tap("BM_HelpButton");
    EXPECT_TRUE(WaitForScreen(EAppState::Home));
    // A tap that was kept instead of dropped would have this second to open its screen before the
    // top screen is checked again.
    Wait(1.0);
    EXPECT_EQ(TopScreen(), EAppState::Home);
}

}  // namespace
}  // namespace QBGame
