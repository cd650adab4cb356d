#include <gtest/gtest.h>

#include "app/edition/GameManagerApp.h"
#include "app/save/DeviceId.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "link/screens/CodeScreenState.h"
#include "online/save/GameSaveManager.h"
#include "online/save/SaveOutcome.h"
#include "online/signin/PlayfabManager.h"
#include "tests/support/engine/DrawnAlpha.h"
#include "tests/support/shell/ShellFixture.h"
#include "tests/support/standins/StandIns.h"

namespace Testing {
namespace {

using QBGame::EAppState;
using Display = QBGame::CodeScreenState::EDisplayMode;

constexpr const char* c_OtherPhone = "other-phone-71c3";
constexpr const char* c_PlayerName = "Mira Vantoli";
// The 2024 line greets the player by the main profile that the backend keeps for this identity.
constexpr const char* c_MainProfileName = "Mira";

/// The real app of the test's edition, tapped through its layouts, with the console and the backend as another
/// process.
class AccountLink : public ShellFixture, public testing::WithParamInterface<Engine::Edition> {
protected:
    void SetUp() override {
        // The content server's seasons and song lists belong to another layer's content.
        AllowErrors("SeasonsConfig");
        AllowErrors("songs-lists");
        AllowErrors("Cdn Songs Retrieved Error");
        // The strict 2024 import names the themes of the invented songs that its edition lacks.
        AllowErrors("[ReadSongs]");
        AllowErrors("[PlayfabWrapper].HandleCommonError");
    }

    /// The name that Home and the settings show once signed in.
    static std::string GreetedName() {
        return GetParam() == Engine::Edition::ZR2024 ? c_MainProfileName : c_PlayerName;
    }

    /// Starts the app at its splash screen and waits for Home, past the promotion that 2025 shows at a first start.
    void OpenHome(bool firstStart) {
        StartApp(GetParam(), "QvSplashScreen");
        // The app's scenes do not hold the avatar and profile managers yet, which end a changed save's load with the
        // save-loaded event; until they do, this plays their part.
        const Engine::Edition edition = GetParam();
        Quorvel::GameSaveManager::OnGameLoaded(edition).Subscribe(nullptr, [edition](auto) {
            const bool managed = edition == Engine::Edition::ZR2024
                                     ? Quorvel::ZR2024::ProfileManager::Instance() != nullptr
                                     : Quorvel::AvatarManagerBase::Instance() != nullptr;
            if (!managed) {
                Quorvel::SaveOutcome::Of(edition).OnSaveLoaded.Raise();
            }
        });
        ASSERT_TRUE(WaitUntilReal([this] { return TopScreen() == EAppState::Home; }, 20.0));
        Wait(1);
        if (firstStart && GetParam() == Engine::Edition::ZR2025) {
            ASSERT_TRUE(IsShown("PopUpText"));
            Tap("CancelButton");
            Wait(0.5);
        }
    }

    /// From Home through the account tutorial to the account link screen, and the console's code.
    void LinkFromHome() {
        Tap("LinkAccountButton");
        ASSERT_TRUE(WaitForScreen(EAppState::PlayfabSyncTutorial, 8.0));
        Wait(0.5);
        while (IsShown("NextPageButton")) {
            Tap("NextPageButton");
            Wait(0.6);
        }
        Tap("CloseButton");
        ASSERT_TRUE(WaitForScreen(EAppState::PlayfabSynchronization));
        Wait(0.5);
        for (const char digit : standIns.PairingCode()) {
            Tap(std::string(1, digit));
        }
    }

    const QBGame::CodeScreenState* Screen() const {
        const auto* top = TopScreen() == EAppState::PlayfabSynchronization ? Screens().TopState() : nullptr;
        return dynamic_cast<const QBGame::CodeScreenState*>(top);
    }
    bool WaitForDisplay(Display display, double seconds = 15.0) {
        return WaitUntilReal([&] { return Screen() != nullptr && Screen()->DisplayMode() == display; }, seconds, 1.0);
    }
    bool Online() const { return QBGame::GameManagerApp::IsOnlineMode(GetParam()); }
    std::vector<std::string> DeviceMessages() const {
        std::vector<std::string> types;
        for (const auto& entry : standIns.Received("console.device")) {
            types.push_back(entry.at("type"));
        }
        return types;
    }

    StandIns standIns;
};

TEST_P(AccountLink, TheConsolesQuestionTheOverrideAndTheSignInBringHomeOnline) {
    standIns.Command(std::string("backend link ") + c_OtherPhone + " Pixel-Nine");
    OpenHome(true);
    EXPECT_FALSE(Online());
    EXPECT_TRUE(IsShown("LinkAccountButton"));
    LinkFromHome();

    // The console's account has another phone: it asks, with that phone's name in the text and on the button.
    ASSERT_TRUE(WaitForDisplay(Display::ShouldOverrideDevice));
    EXPECT_NE(Label("LabelOverrideButton").find("Pixel-Nine"), std::string::npos);
    EXPECT_EQ(DeviceMessages(), std::vector<std::string>{"<"});
    Tap("OverrideButton");
    ASSERT_TRUE(WaitForDisplay(Display::Success, 20.0));
    EXPECT_EQ(DeviceMessages(), (std::vector<std::string>{"<", "@"}));
    EXPECT_TRUE(Online());
    // The success stands alone: the keypad has gone with the code.
    Wait(0.5);
    EXPECT_TRUE(IsShown("SuccessLayout/Title"));
    EXPECT_FALSE(IsShown("Keyboard"));

    Tap("BackButton");
    ASSERT_TRUE(WaitUntilReal([this] { return TopScreen() == EAppState::Home; }, 5.0));
    Wait(1);
    EXPECT_EQ(Label("UserName"), GreetedName());
    EXPECT_FALSE(IsShown("LinkAccountButton"));
    EXPECT_TRUE(IsShown("BM_StatsButton"));
    EXPECT_TRUE(IsShown("BM_AvatarButton"));

    // A relaunch signs in by itself.
    Restart();
    OpenHome(false);
    ASSERT_TRUE(WaitUntilReal([this] { return Online(); }, 15.0));
    Wait(0.5);
    EXPECT_EQ(Label("UserName"), GreetedName());
    EXPECT_FALSE(IsShown("LinkAccountButton"));
}

TEST_P(AccountLink, TheConsolesRefusalShowsItsText) {
    OpenHome(true);
    standIns.Command("console auto off");
    LinkFromHome();
    ASSERT_TRUE(WaitUntilReal([this] { return !DeviceMessages().empty(); }, 15.0));
    standIns.Command("console link-error 1130 \"The account is busy\"");
    ASSERT_TRUE(WaitForDisplay(Display::Error));
    EXPECT_NE(Label("ErrorLayout/Text").find("The account is busy"), std::string::npos);
    EXPECT_FALSE(Online());
    Tap("RetryButton");
    EXPECT_TRUE(WaitForDisplay(Display::Code, 5.0));
}

TEST_P(AccountLink, WithTheLinkUpTheCodeSendsTheIdentityInBothEditions) {
    OpenHome(true);
    standIns.Command("console auto off");
    LinkFromHome();
    ASSERT_TRUE(WaitUntilReal([this] { return DeviceMessages().size() == 1; }, 15.0));
    standIns.Command("console link-error 1 \"Try again\"");
    ASSERT_TRUE(WaitForDisplay(Display::Error));
    Tap("RetryButton");
    ASSERT_TRUE(WaitForDisplay(Display::Code, 5.0));

    // The link stayed up: the fourth digit sends the identity at once, with no pairing post.
    const std::size_t posts = standIns.Received("pairing.companion").size();
    for (const char digit : std::string("1234")) {
        Tap(std::string(1, digit));
    }
    EXPECT_TRUE(WaitUntilReal([this] { return DeviceMessages().size() == 2; }, 10.0));
    EXPECT_EQ(standIns.Received("pairing.companion").size(), posts);
}

// The console waits for the answer to a question, so it must show over whatever the screen shows: over the keypad
// of a retry with the link still up, and over a question that is still unanswered.
TEST_P(AccountLink, TheConsolesQuestionShowsOverTheKeypadAndOverAnotherQuestion) {
    OpenHome(true);
    standIns.Command("console auto off");
    LinkFromHome();
    ASSERT_TRUE(WaitUntilReal([this] { return DeviceMessages().size() == 1; }, 15.0));
    standIns.Command("console link-error 1 \"Try again\"");
    ASSERT_TRUE(WaitForDisplay(Display::Error));
    Tap("RetryButton");
    ASSERT_TRUE(WaitForDisplay(Display::Code, 5.0));
    Wait(0.5);
    EXPECT_GT(Testing::DrawnAlpha("CodeLayout"), 0.95f);

    // Each question is what the person sees once its fade is over: the keypad, then the first question, go.
    standIns.Command("console ask-override Tablet");
    ASSERT_TRUE(WaitForDisplay(Display::ShouldOverrideDevice, 10.0));
    Wait(0.5);
    EXPECT_GT(Testing::DrawnAlpha("ShouldOverrideLayout/Text"), 0.95f);
    EXPECT_LT(Testing::DrawnAlpha("CodeLayout"), 0.05f);
    standIns.Command("console ask-update Kim");
    ASSERT_TRUE(WaitForDisplay(Display::ShouldUpdateAccount, 10.0));
    Wait(0.5);
    EXPECT_GT(Testing::DrawnAlpha("ShouldUpdateAccountLayout/Text"), 0.95f);
    EXPECT_LT(Testing::DrawnAlpha("ShouldOverrideLayout/Text"), 0.05f);
    EXPECT_NE(Label("LabelUpdateAccountButton").find("Kim"), std::string::npos);

    // The answer to the last question is the one that the console takes, and it links the phone.
    standIns.Command("console auto on");
    Tap("UpdateAccountButton");
    ASSERT_TRUE(WaitForDisplay(Display::Success, 20.0));
    EXPECT_EQ(DeviceMessages(), (std::vector<std::string>{"<", "B"}));
    EXPECT_TRUE(Online());

    // The success has a way on of its own, at the foot of the page, besides the header's arrow.
    Wait(0.5);
    EXPECT_GT(Testing::DrawnAlpha("SuccessLayout/CloseButton/Label"), 0.95f);
    Tap("SuccessLayout/CloseButton");
    ASSERT_TRUE(WaitUntilReal([this] { return TopScreen() == EAppState::Home; }, 5.0));
}

TEST_P(AccountLink, DecliningTheConsolesQuestionLeavesWithoutAnAnswer) {
    standIns.Command(std::string("backend link ") + c_OtherPhone + " Pixel-Nine");
    OpenHome(true);
    LinkFromHome();
    ASSERT_TRUE(WaitForDisplay(Display::ShouldOverrideDevice));
    Wait(0.5);
    EXPECT_GT(Testing::DrawnAlpha("ShouldOverrideLayout/CloseButton/Label"), 0.95f);
    Tap("ShouldOverrideLayout/CloseButton");
    ASSERT_TRUE(WaitUntilReal([this] { return TopScreen() == EAppState::Home; }, 5.0));
    Wait(1);
    EXPECT_EQ(DeviceMessages(), std::vector<std::string>{"<"});
    EXPECT_FALSE(Online());
}

TEST_P(AccountLink, AQuestionAnsweredAfterTheConsoleLeftEndsInAnError) {
    standIns.Command(std::string("backend link ") + c_OtherPhone + " Pixel-Nine");
    OpenHome(true);
    LinkFromHome();
    ASSERT_TRUE(WaitForDisplay(Display::ShouldOverrideDevice));
    standIns.Command("console stop");
    Wait(1);
    Tap("OverrideButton");
    ASSERT_TRUE(WaitForDisplay(Display::Error, 10.0));
    EXPECT_FALSE(Online());
}

TEST_P(AccountLink, LoggingOutUnlinksThePhoneAndStaysOut) {
    standIns.Command("backend link " + QBGame::DeviceId());
    OpenHome(true);
    ASSERT_TRUE(WaitUntilReal([this] { return Online(); }, 15.0));
    Tap("HomeMenuButton");
    Wait(1);
    Tap("SettingsButton");
    ASSERT_TRUE(WaitForScreen(EAppState::SettingsScreen, 5.0));
    Wait(1);
    // The online-services promotion that 2025 shows once.
    if (IsShown("PopUpText")) {
        Tap("CancelButton");
        Wait(0.5);
    }
    EXPECT_EQ(Label("UserName"), GreetedName());
    Tap("LogoutButton");
    Wait(1);
    Tap("ValidateButton");
    ASSERT_TRUE(WaitUntilReal([this] { return TopScreen() == EAppState::Home; }, 15.0));
    EXPECT_FALSE(Online());
    EXPECT_EQ(standIns.Received("backend.unlink").size(), 1U);

    // No attempt follows: the next one would be refused as unknown, and none is made.
    const std::size_t logins = standIns.Received("backend.login").size();
    Wait(40);
    EXPECT_FALSE(WaitUntilReal([&] { return standIns.Received("backend.login").size() > logins; }, 2.0));
    EXPECT_FALSE(Online());
}

INSTANTIATE_TEST_SUITE_P(BothEditions, AccountLink, testing::Values(Engine::Edition::ZR2024, Engine::Edition::ZR2025),
                         [](const auto& info) { return info.param == Engine::Edition::ZR2024 ? "In2024" : "In2025"; });

}  // namespace
}  // namespace Testing
