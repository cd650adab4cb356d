#include <gmock/gmock.h>

#include "app/sheets/TimeRSD.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/application/MobileMain.h"
#include "link/client/LiteNetGameClient.h"
#include "link/pairing/PairingManager.h"
#include "link/screens/LitenetAutoConnectionState.h"
#include "link/screens/MicrophoneScreenState.h"
#include "tests/link/screens/ScreenFixture.h"
#include "tests/support/audio/Signals.h"

namespace Testing {
namespace {

using QBGame::AppKey;
using QBGame::EAppState;
using QBGame::EGameState;
using Display = QBGame::MicrophoneScreenState::EMicroDisplayMode;

class MicrophoneScreenTest : public ScreenFixture, public testing::WithParamInterface<Engine::Edition> {
protected:
    void SetUp() override {
        const auto voice = Signals::Sine(440, 0.1f, 48000);
        m_Microphone.emplace("audio.microphone",
                             Signals::WriteSound(TempFolder() / "voice.wav", voice, 48000, 1).string());
    }

    /// Pairs, connects and opens the microphone screen over Home.
    void Sing() {
        StorePairing();
        Open(EAppState::Home);
        const auto connector = QBGame::PairingManager::GetAppConnector(edition);
        Network::ConnectToConsole(edition, connector->GetPersistedPairingInfos<Reply>().at(0));
        ASSERT_TRUE(Within(5, [this] { return Entity()->IsConnected(); }));
        Machine().SetState(AppKey(EGameState::MicrophoneScreen, edition));
        ASSERT_TRUE(WaitForTop(EGameState::MicrophoneScreen));
    }

    QBGame::MicrophoneScreenState& Screen() const {
        return *dynamic_cast<QBGame::MicrophoneScreenState*>(
            Machine().GetState(AppKey(EGameState::MicrophoneScreen, edition)));
    }
    Engine::Ref<Quorvel::LiteNetNetworking::LiteNetClient> Entity() const {
        return QBGame::PairingManager::GetLiteNetClient(edition);
    }
    bool Becomes(Display display) {
        return Within(5, [this, display] { return Screen().DisplayMode() == display; });
    }

    using Reply = Quorvel::Companion::App::CompanionConnectResponse;

private:
    std::optional<Engine::SettingOverride> m_Microphone;
};

TEST_P(MicrophoneScreenTest, TheVoiceReachesTheConsoleAndTheDisplayFollowsItsMessages) {
    Choose(GetParam());
    Sing();
    // The console opens the microphone and gives it a player when the first sound arrives.
    ASSERT_TRUE(Becomes(Display::Playing));
    EXPECT_EQ(standIns.Received("console.audio").size(), 1u);
    EXPECT_EQ(Label("UserName"), "P1");
    const Engine::Color shown = Get<Engine::Text>("UserName")->GetColor();
    const Engine::Color expected = edition == Engine::Edition::ZR2025
                                       ? Engine::Color(36 / 255.0f, 165 / 255.0f, 252 / 255.0f)
                                       : Engine::Color(0, 205 / 255.0f, 206 / 255.0f);
    EXPECT_EQ(shown, expected);
    ASSERT_TRUE(Within(2, [this] { return Get<Engine::Image>("SoundIndicatorFill")->FillAmount() > 0.5f; }));

    for (const auto& [command, display] : {std::pair("unassign", Display::Unassigned),
                                           {"mic-off", Display::Unavailable},
                                           {"mic-on", Display::Unassigned},
                                           {"assign Ann", Display::Playing}}) {
        standIns.Command(std::string("console ") + command);
        EXPECT_TRUE(Becomes(display)) << command;
    }
    EXPECT_EQ(Label("UserName"), "Ann");
}

INSTANTIATE_TEST_SUITE_P(Editions, MicrophoneScreenTest,
                         testing::Values(Engine::Edition::ZR2025, Engine::Edition::ZR2024));

class MicrophoneLinkTest : public MicrophoneScreenTest {};

TEST_F(MicrophoneLinkTest, ALostConsoleIsReconnectedByRetryOnceItIsBack) {
    AllowErrors("Couldn't connect to server");  // the pairing service's ping, which went with the console
    Sing();
    ASSERT_TRUE(Becomes(Display::Playing));
    standIns.Kill();
    ASSERT_TRUE(Becomes(Display::Disconnected));
    ASSERT_TRUE(WaitForTop(EAppState::LitenetAutoConnection));
    EXPECT_TRUE(IsShown("ReconnectionLoader"));
    ASSERT_TRUE(WaitForTop(EGameState::MicrophoneScreen, 10));
    EXPECT_EQ(Label("MicrophoneDisconnectedText"), Term("ReconnectionFailedText"));

    standIns.Restart();
    Tap("RetryButton");
    ASSERT_TRUE(Within(10, [this] { return IsTop(EGameState::MicrophoneScreen) && Screen().IsConnected(); }));
    EXPECT_FALSE(standIns.WaitFor("console.audio").empty());
}

TEST_F(MicrophoneLinkTest, APauseDropsTheLinkAndTheResumeReconnectsOnce) {
    Sing();
    ASSERT_TRUE(Becomes(Display::Playing));
    // No application object runs here, so its pause callback is raised as it would raise it.
    ZADidaz::GameGeneric::MobileMain::OnApplicationPauseCB().Raise(true);
    EXPECT_EQ(Network::ConnectionState(edition), QBGame::ConnectionState::Initialized);
    ZADidaz::GameGeneric::MobileMain::OnApplicationPauseCB().Raise(false);
    EXPECT_EQ(Screen().DisplayMode(), Display::Disconnected);
    ASSERT_TRUE(WaitForTop(EAppState::LitenetAutoConnection));
    ASSERT_TRUE(Within(10, [this] { return IsTop(EGameState::MicrophoneScreen) && Screen().IsConnected(); }));
    EXPECT_EQ(standIns.Received("console.connected").size(), 2u);
}

TEST_F(MicrophoneLinkTest, GoingBackClosesTheLinkAndStopsTheRecorder) {
    Sing();
    ASSERT_TRUE(Becomes(Display::Playing));
    Screen().Back({});
    ASSERT_TRUE(WaitForTop(EAppState::Home));
    EXPECT_FALSE(Entity()->IsConnected());
    EXPECT_FALSE(QBGame::MicrophoneScreenState::IsRecording(edition));
    EXPECT_EQ(QBGame::MicrophoneScreenState::Energy(edition), 0.0f);
}

// A console that echoes late makes the average cross the threshold: the badge fades in and the console hears one
// 'E' with 1; once the echoes are quick again, one with 0, and the badge fades out.
TEST_F(MicrophoneLinkTest, ASlowConsoleShowsTheBadNetworkBadge) {
    QBGame::TimeRSD::Instance()->PingInterval = 0.5f;  // instead of every five seconds
    Engine::GameObject::Create("PingManager")->AddComponent<QBGame::PingManager>();
    Sing();
    const auto badge = Get<Engine::CanvasGroup>("BadNetworkQuality");
    EXPECT_EQ(badge->Alpha(), 0.0f);
    standIns.Command("console ping-delay 400");
    ASSERT_TRUE(Within(5, [this] { return standIns.Received("console.quality").size() == 1; }));
    EXPECT_EQ(standIns.Received("console.quality").at(0).at("value"), "1");
    EXPECT_TRUE(Within(1, [&] { return badge->Alpha() > 0.95f; }));
    standIns.Command("console ping-delay 0");
    ASSERT_TRUE(Within(10, [this] { return standIns.Received("console.quality").size() == 2; }));
    EXPECT_EQ(standIns.Received("console.quality").at(1).at("value"), "0");
    EXPECT_TRUE(Within(1, [&] { return badge->Alpha() < 0.05f; }));
}

}  // namespace
}  // namespace Testing
