#include <gmock/gmock.h>

#include <fstream>

#include "app/sheets/TimeRSD.h"
#include "app/ui/BlackFader.h"
#include "engine/audio/devices/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/application/MobileMain.h"
#include "link/client/LiteNetGameClient.h"
#include "link/pairing/PairingManager.h"
#include "link/screens/LitenetAutoConnectionState.h"
#include "link/screens/MicrophoneScreenState.h"
#include "tests/link/screens/BurstMicrophone.h"
#include "tests/link/screens/ScreenFixture.h"
#include "tests/support/audio/Signals.h"
#include "tests/support/base/EnvironmentOverride.h"
#include "tests/support/engine/DrawnAlpha.h"
#include "tests/support/standins/StandIns.h"

namespace Testing {
namespace {

using QBGame::AppKey;
using QBGame::EAppState;
using QBGame::EGameState;
using Display = QBGame::MicrophoneScreenState::EMicroDisplayMode;

/// The text of each display, which is seen only while its display is up.
constexpr std::array<const char*, 4> c_DisplayTexts{"PlayingDisplay/Heading", "UnassignedDisplay/Text",
                                                    "UnavailableDisplay/Text",
                                                    "DisconnectedDisplay/MicrophoneDisconnectedText"};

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

    /// What is drawn once the fades are over: the text of the display alone, the level meter while the console
    /// hears the phone, and the check mark while it sings for a player.
    void ExpectDrawn(Display display) {
        Wait(0.5);
        for (std::size_t mode = 0; mode < c_DisplayTexts.size(); ++mode) {
            const float alpha = DrawnAlpha(c_DisplayTexts[mode]);
            if (mode == static_cast<std::size_t>(display)) {
                EXPECT_GT(alpha, 0.95f) << c_DisplayTexts[mode] << " is not seen";
            } else {
                EXPECT_LT(alpha, 0.05f) << c_DisplayTexts[mode] << " is seen";
            }
        }
        const bool hears = display == Display::Playing || display == Display::Unassigned;
        EXPECT_FLOAT_EQ(Find("SoundIndicator")->GetTransform()->LocalScale().x, hears ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(Find("CheckMark")->GetTransform()->LocalScale().x, display == Display::Playing ? 1.0f : 0.0f);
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
    ExpectDrawn(Display::Playing);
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
        ExpectDrawn(display);
    }
    EXPECT_EQ(Label("UserName"), "Ann");
}

// A console that keeps its microphone off: the screen enters on the unavailable display, with no check mark, since no
// player sings with the phone.
TEST_P(MicrophoneScreenTest, AMicrophoneThatIsOffAtEntryShowsNoCheckMark) {
    Choose(GetParam());
    standIns.Command("console auto off");
    Sing();
    ASSERT_TRUE(Becomes(Display::Unavailable));
    Wait(1.0);
    ExpectDrawn(Display::Unavailable);
}

// The home button comes in with the first fade from black after entry, and only with that one.
TEST_P(MicrophoneScreenTest, TheHomeButtonFadesInAtTheEndOfTheFirstFadeFromBlack) {
    Choose(GetParam());
    Sing();
    EXPECT_EQ(DrawnAlpha("HomeButton/Icon"), 0.0f);
    QBGame::BlackFader::OnEndFade().Raise();
    Wait(0.2);
    EXPECT_GT(DrawnAlpha("HomeButton/Icon"), 0.05f);
    EXPECT_LT(DrawnAlpha("HomeButton/Icon"), 0.9f);
    Wait(0.3);
    EXPECT_GT(DrawnAlpha("HomeButton/Icon"), 0.95f);
    QBGame::BlackFader::OnEndFade().Raise();
    Step(4);
    EXPECT_GT(DrawnAlpha("HomeButton/Icon"), 0.95f);
}

INSTANTIATE_TEST_SUITE_P(Editions, MicrophoneScreenTest,
                         testing::Values(Engine::Edition::ZR2025, Engine::Edition::ZR2024));

class MicrophoneLinkTest : public MicrophoneScreenTest {};

TEST_F(MicrophoneLinkTest, ALostConsoleIsReconnectedByRetryOnceItIsBack) {
    // The pairing service's ping, which went with the console, fails at whichever step the kill caught it.
    for (const char* cut : StandIns::c_CutOffErrors) {
        AllowErrors(cut);
    }
    Sing();
    ASSERT_TRUE(Becomes(Display::Playing));
    standIns.Kill();
    ASSERT_TRUE(Becomes(Display::Disconnected));
    ASSERT_TRUE(WaitForTop(EAppState::LitenetAutoConnection));
    EXPECT_TRUE(IsShown("ReconnectionLoader"));
    ExpectDrawn(Display::Disconnected);
    EXPECT_EQ(Label("MicrophoneDisconnectedText"), Term("MicrophoneDisconnectedText"));
    EXPECT_EQ(DrawnAlpha("RetryButton"), 0.0f);
    ASSERT_TRUE(WaitForTop(EGameState::MicrophoneScreen, 10));
    EXPECT_EQ(Label("MicrophoneDisconnectedText"), Term("ReconnectionFailedText"));
    ExpectDrawn(Display::Disconnected);
    EXPECT_GT(DrawnAlpha("RetryButton"), 0.95f);
    EXPECT_GT(DrawnAlpha("RetryButton/Label"), 0.95f);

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
    const auto badge = [] { return DrawnAlpha("BadNetworkQuality/Label"); };
    EXPECT_EQ(badge(), 0.0f);
    standIns.Command("console ping-delay 400");
    ASSERT_TRUE(Within(5, [this] { return standIns.Received("console.quality").size() == 1; }));
    EXPECT_EQ(standIns.Received("console.quality").at(0).at("value"), "1");
    EXPECT_TRUE(Within(1, [&] { return badge() > 0.95f; }));
    standIns.Command("console ping-delay 0");
    ASSERT_TRUE(Within(10, [this] { return standIns.Received("console.quality").size() == 2; }));
    EXPECT_EQ(standIns.Received("console.quality").at(1).at("value"), "0");
    EXPECT_TRUE(Within(1, [&] { return badge() < 0.05f; }));
}

/// The phone's microphone is a capture device of the system: SDL's disk driver, which reads a file of raw samples at
/// the pace of a real device, and the mixer keeps the pace of the output device, as in the app.
class MicrophoneDeviceTest : public MicrophoneScreenTest {
protected:
    void SetUp() override {
        const std::vector<float> tone = Signals::Sine(440, 0.5f, 48000 * 120);
        std::ofstream file(Input(), std::ios::binary);
        file.write(reinterpret_cast<const char*>(tone.data()), std::streamsize(tone.size() * sizeof(float)));
    }

    /// Whether the meter shows the tone for a whole second, read at every frame.
    bool MeterHoldsTheTone() {
        const auto fill = Get<Engine::Image>("SoundIndicatorFill");
        if (!Within(3, [&] { return fill->FillAmount() > 0.5f; })) {
            return false;
        }
        bool held = true;
        (void)Within(1, [&] {
            held = held && fill->FillAmount() > 0.5f;
            return false;
        });
        return held;
    }

private:
    std::filesystem::path Input() const { return TempFolder() / "microphone.raw"; }

    EnvironmentOverride m_Driver{"SDL_AUDIODRIVER", "disk"};
    EnvironmentOverride m_OutputFile{"SDL_DISKAUDIOFILE", (TempFolder() / "output.raw").c_str()};
    EnvironmentOverride m_InputFile{"SDL_DISKAUDIOFILEIN", Input().c_str()};
    Engine::SettingOverride m_Output{"audio.output", "device"};
};

// The meter follows the voice whenever the screen is on top: after its entry, after a reconnection by the automatic
// connection, and after Retry once the console is back.
TEST_F(MicrophoneDeviceTest, TheMeterFollowsTheCaptureDeviceAcrossReconnections) {
    // The pairing service's ping, which went with the console, fails at whichever step the kill caught it.
    for (const char* cut : StandIns::c_CutOffErrors) {
        AllowErrors(cut);
    }
    Sing();
    ASSERT_TRUE(Becomes(Display::Playing));
    EXPECT_TRUE(MeterHoldsTheTone()) << "after the entry";

    standIns.Command("console kick");
    ASSERT_TRUE(WaitForTop(EAppState::LitenetAutoConnection));
    ASSERT_TRUE(Within(10, [this] { return IsTop(EGameState::MicrophoneScreen) && Screen().IsConnected(); }));
    ASSERT_TRUE(Becomes(Display::Playing));
    EXPECT_TRUE(MeterHoldsTheTone()) << "after the automatic reconnection";

    standIns.Kill();
    ASSERT_TRUE(Becomes(Display::Disconnected));
    ASSERT_TRUE(
        Within(15, [this] { return IsTop(EGameState::MicrophoneScreen) && DrawnAlpha("RetryButton") > 0.95f; }));
    standIns.Restart();
    Tap("RetryButton");
    ASSERT_TRUE(Within(10, [this] { return IsTop(EGameState::MicrophoneScreen) && Screen().IsConnected(); }));
    ASSERT_TRUE(Becomes(Display::Playing));
    EXPECT_TRUE(MeterHoldsTheTone()) << "after Retry";
}

/// The phone's microphone hands over its sound in bursts of half a second (BurstMicrophone), and the output is SDL's
/// disk driver, in the app's own mode.
class MicrophoneBurstTest : public MicrophoneScreenTest {
protected:
    void SetUp() override {
        auto microphone = std::make_unique<BurstMicrophone>();
        m_Microphone = microphone.get();
        Engine::Audio::AudioSystem::Instance().AddRecordDriver(std::move(microphone));
    }

    std::int64_t ConsoleSamples() const { return std::stoll(standIns.Command("console samples")); }

    BurstMicrophone* m_Microphone = nullptr;

private:
    EnvironmentOverride m_Driver{"SDL_AUDIODRIVER", "disk"};
    EnvironmentOverride m_OutputFile{"SDL_DISKAUDIOFILE", (TempFolder() / "output.raw").c_str()};
    Engine::SettingOverride m_Output{"audio.output", "device"};
};

// Between two bursts nothing is captured, so nothing is mixed: the meter keeps the tone's level, and the console
// receives what the microphone delivered, without a gap of silence for each wait.
TEST_F(MicrophoneBurstTest, ABurstyMicrophoneKeepsTheMeterUpAndTheVoiceWhole) {
    Sing();
    ASSERT_TRUE(Becomes(Display::Playing));
    const auto fill = Get<Engine::Image>("SoundIndicatorFill");
    ASSERT_TRUE(Within(3, [&] { return fill->FillAmount() > 0.5f; }));
    int frames = 0;
    int low = 0;
    (void)Within(2, [&] {
        ++frames;
        low += fill->FillAmount() > 0.5f ? 0 : 1;
        return false;
    });
    EXPECT_EQ(low, 0) << "of " << frames << " frames";

    const std::int64_t delivered = m_Microphone->Delivered();
    const std::int64_t received = ConsoleSamples();
    (void)Within(3, [] { return false; });
    const std::int64_t moreDelivered = m_Microphone->Delivered() - delivered;
    const std::int64_t moreReceived = ConsoleSamples() - received;
    EXPECT_GE(moreDelivered, 5 * BurstMicrophone::c_BurstFrames);
    // A burst may be on its way at either reading.
    EXPECT_NEAR(moreReceived, moreDelivered, BurstMicrophone::c_BurstFrames + 4096);
}

}  // namespace
}  // namespace Testing
