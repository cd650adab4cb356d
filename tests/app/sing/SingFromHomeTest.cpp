#include <gmock/gmock.h>

#include "app/save/zr2024/ProgressionSave.h"
#include "app/sheets/LevelDesignRSD.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "link/pairing/PairingManager.h"
#include "tests/app/sing/SingingApp.h"

namespace Testing {
namespace {

using QBGame::EAppState;

/// A newcomer's road in each edition: Home, the pairing tutorial, the code of the console, and the voice at the
/// console; and the road of one who has paired before.
class SingFromHomeTest : public SingingApp {};

TEST_P(SingFromHomeTest, StartSingLeadsThroughTheTutorialAndTheCodeToTheConsole) {
    OpenHome(true);
    PairWithTheCode();
    EXPECT_TRUE(QBGame::PairingManager::GetAppConnector(Edition())->PersistedPairingInfosExist());
    if (Edition() == Engine::Edition::ZR2024) {
        // The 2024 template's progression goes on from the microphone's level.
        EXPECT_EQ(QBGame::ZR2024::ProgressionSave::CurrentLevel(),
                  QBGame::LevelDesignRSD::GetLevelIndexByName("Microphone"));
    }
    // The console gives the phone a player once its first sound arrives, and the meter follows the voice.
    ASSERT_TRUE(WaitForDisplay(Display::Playing));
    EXPECT_FALSE(standIns.Received("console.audio").empty());
    EXPECT_TRUE(Within(2, [this] { return Get<Engine::Image>("SoundIndicatorFill")->FillAmount() > 0.5f; }));
    EXPECT_FALSE(Logged("fader already in use"));

    for (const auto& [command, display] : {std::pair("unassign", Display::Unassigned),
                                           {"mic-off", Display::Unavailable},
                                           {"mic-on", Display::Unassigned},
                                           {"assign Ann", Display::Playing}}) {
        standIns.Command(std::string("console ") + command);
        EXPECT_TRUE(WaitForDisplay(display)) << command;
    }
    Wait(0.5);
    EXPECT_EQ(Label("UserName"), "Ann");
    // The console's colour, which 2025 turns into its own shade.
    const Engine::Color expected = Edition() == Engine::Edition::ZR2025
                                       ? Engine::Color(36 / 255.0f, 165 / 255.0f, 252 / 255.0f)
                                       : Engine::Color(0, 205 / 255.0f, 206 / 255.0f);
    EXPECT_EQ(Get<Engine::Text>("UserName")->GetColor(), expected);
}

TEST_P(SingFromHomeTest, AStoredPairingConnectsWithoutACode) {
    OpenHome(true);
    PairWithTheCode();
    ASSERT_TRUE(WaitForDisplay(Display::Playing));

    Restart();
    standIns.Command("forget");
    OpenHome(false);
    Tap("StartSingButton");
    ASSERT_TRUE(Within(15, [this] { return Microphone() != nullptr; }));
    EXPECT_FALSE(IsStacked(EAppState::LiteNetPairing));
    if (Edition() == Engine::Edition::ZR2024) {
        EXPECT_EQ(QBGame::ZR2024::ProgressionSave::CurrentLevel(),
                  QBGame::LevelDesignRSD::GetLevelIndexByName("Microphone"));
    }
    EXPECT_TRUE(standIns.Received("pairing.companion").empty());
    EXPECT_TRUE(WaitForDisplay(Display::Playing));
}

INSTANTIATE_TEST_SUITE_P(BothEditions, SingFromHomeTest,
                         testing::Values(Engine::Edition::ZR2024, Engine::Edition::ZR2025), EditionName);

}  // namespace
}  // namespace Testing
