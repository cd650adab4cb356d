#include <gtest/gtest.h>

#include "app/game/GameAppState.h"
#include "app/save/MainSave.h"
#include "app/ui/BlackFader.h"
#include "online/facade/PlayfabInstance.h"
#include "tests/support/shell/ShellFixture.h"

namespace Testing {
namespace {

using QBGame::EAppState;
using QBGame::GameAppState;

/// A first start, a relaunch, and the edition switched back and forth through the settings, in the real app.
class ChooseTheEdition : public ShellFixture {
protected:
    /// From Home through its menu to the settings, and the change of edition confirmed.
    void ChangeEditionInTheSettings(Engine::Edition from) {
        Tap("HomeMenuButton");
        Wait(0.8);
        Tap("SettingsButton");
        ASSERT_TRUE(WaitUntil([&] { return TopScreenOf(from) == EAppState::SettingsScreen; }, 3.0));
        Wait(0.8);
        // 2025 shows its promotion once on the settings screen too.
        if (IsShown("KAVRINPromotionPopup")) {
            Tap("KAVRINPromotionPopup/CancelButton");
            Wait(0.8);
        }
        Tap("ChangeVersionButton");
        Wait(0.8);
        Tap("ValidateButton");
    }

    /// Taps an edition's card once the chooser has faded in, and waits for that edition's Home.
    void ChooseAndReachHome(Engine::Edition edition) {
        const char* button = edition == Engine::Edition::ZR2025 ? "ZR2025Button" : "ZR2024Button";
        ASSERT_TRUE(WaitFor(button));
        ASSERT_TRUE(WaitUntil([] { return !QBGame::BlackFader::IsFading(); }, 2.0));
        Tap(button);
        ASSERT_TRUE(WaitUntil([&] { return GameAppState::ActiveSubFsm(edition) != nullptr; }, 3.0));
        ASSERT_TRUE(WaitUntil([&] { return TopScreenOf(edition) == EAppState::Home; }, 8.0));
    }

    static std::optional<EAppState> TopScreenOf(Engine::Edition edition) {
        const auto* machine = GameAppState::ActiveSubFsm(edition);
        if (machine == nullptr || machine->TopState() == nullptr) {
            return std::nullopt;
        }
        return ZADidaz::KeyAs<EAppState>(machine->TopState()->Reference());
    }
};

TEST_F(ChooseTheEdition, AFirstStartShowsThePromotionOnceAndARelaunchGoesStraightHome) {
    StartApp(Engine::Edition::ZR2025, "QvSplashScreen");
    EXPECT_EQ(TopScreen(), EAppState::SplashScreen);
    ASSERT_TRUE(WaitForScreen(EAppState::Home, 8.0));
    Wait(1);
    ASSERT_TRUE(IsShown("PopUpText"));
    Tap("CancelButton");
    Wait(0.5);
    EXPECT_FALSE(IsShown("PopUpText"));
    EXPECT_TRUE(IsShown("BottomMenu")) << WhyHidden("BottomMenu");
    QBGame::MainSave::ForceSave();

    Restart();
    StartApp(Engine::Edition::ZR2025, "QvSplashScreen");
    ASSERT_TRUE(WaitForScreen(EAppState::Home, 8.0));
    Wait(1);
    EXPECT_FALSE(IsShown("PopUpText"));
}

TEST_F(ChooseTheEdition, TheSettingsSwitchToTheOtherEditionAndBack) {
    StartApp(Engine::Edition::ZR2025, "QvSplashScreen");
    ASSERT_TRUE(WaitForScreen(EAppState::Home, 8.0));
    Wait(1);
    Tap("CancelButton");
    Wait(0.5);

    ChangeEditionInTheSettings(Engine::Edition::ZR2025);
    EXPECT_NE(Quorvel::PlayfabInstance::Instance(Engine::Edition::ZR2025), nullptr);
    ChooseAndReachHome(Engine::Edition::ZR2024);
    EXPECT_EQ(GameAppState::ActiveInstance(Engine::Edition::ZR2025), nullptr);
    // Each edition brings its own backend facade and the switch takes the other's away.
    EXPECT_NE(Quorvel::PlayfabInstance::Instance(Engine::Edition::ZR2024), nullptr);
    EXPECT_EQ(Quorvel::PlayfabInstance::Instance(Engine::Edition::ZR2025), nullptr);
    Wait(1);

    // 2024 has a settings screen of its own look, with the same way out.
    ChangeEditionInTheSettings(Engine::Edition::ZR2024);
    ChooseAndReachHome(Engine::Edition::ZR2025);
    EXPECT_EQ(GameAppState::ActiveInstance(Engine::Edition::ZR2024), nullptr);
    EXPECT_NE(GameAppState::ActiveInstance(Engine::Edition::ZR2025), nullptr);
    EXPECT_NE(Quorvel::PlayfabInstance::Instance(Engine::Edition::ZR2025), nullptr);
    EXPECT_EQ(Quorvel::PlayfabInstance::Instance(Engine::Edition::ZR2024), nullptr);
    EXPECT_EQ(Engine::ActiveEdition(), Engine::Edition::ZR2025);
}

}  // namespace
}  // namespace Testing
