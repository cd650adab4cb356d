#include <gtest/gtest.h>

#include "app/sheets/LinkRSD.h"
#include "app/sheets/LinkRSD2025.h"
#include "engine/platform/Desktop.h"
#include "tests/support/shell/ShellFixture.h"

namespace QBGame {
namespace {

class StoreTest : public Testing::ShellFixture {
protected:
    void OpenStore(Engine::Edition edition) {
        Engine::Desktop::SetOpener([this](const std::string& target) {
            m_Opened.push_back(target);
            return true;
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
    EXPECT_NE(links->StorePS5Link, links->StorePS5SubscribeLink);
    EXPECT_EQ(m_Opened,
              (std::vector<std::string>{links->StorePS5Link, links->StorePS5SubscribeLink, links->MicrophoneLink}));
}

TEST_F(StoreTest, ATabTappedWhileTheScreenClosesIsDropped) {
    OpenStore(Engine::Edition::ZR2025);
    Tap("BM_HomeButton");
    Tap("BM_HelpButton");
    EXPECT_TRUE(WaitForScreen(EAppState::Home));
    Wait(1.0);
    EXPECT_EQ(TopScreen(), EAppState::Home);
}

}  // namespace
}  // namespace QBGame
