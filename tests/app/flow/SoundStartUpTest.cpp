/*
 * Checks that one sound manager keeps working while the app goes from the 2025 edition to the 2024
 * one. After each edition reaches Home, a click is played and the change in the number of event
 * instances shows whether it sounded.
 */
#include <gtest/gtest.h>

#include "app/game/GameAppState.h"
#include "app/save/MainSave.h"
#include "app/states/AppStateKeys.h"
#include "app/ui/BlackFader.h"
#include "engine/audio/events/SoundEvents.h"
#include "engine/audio/mixer/ChannelGroup.h"
#include "game/sound/manager/FmodManager.h"
#include "tests/app/flow/AppFixture.h"

namespace {

using QBGame::EAppState;
using Quorvel::FmodManager;

class SoundStartUp : public Testing::AppFixture {
protected:
    void Choose(const char* button) {
        ASSERT_TRUE(WaitFor(button));
        // A tap during the black fade would be lost.
        ASSERT_TRUE(WaitUntil([] { return !QBGame::BlackFader::IsFading(); }, 2.0));
        Tap(button);
    }

    // Returns how many event instances one click added. No frame is stepped between the two
    // counts, so the difference comes from the click alone.
    static size_t OneShotsAfterAClick() {
        const size_t before = FmodManager::StudioSystem().Instances().size();
        FmodManager::Instance()->PlaySound(std::string("event:/UI/Click"));
        return FmodManager::StudioSystem().Instances().size() - before;
    }
};

TEST_F(SoundStartUp, TheSoundManagerServesBothEditionsAcrossASwitch) {
    StartApp();
    QBGame::MainSave::SetKAVRINPopupClosedHome(true);
    Choose("ZR2025Button");
    ASSERT_TRUE(WaitForScreen(Engine::Edition::ZR2025, EAppState::Home));
    ASSERT_NE(FmodManager::Instance(), nullptr);
    EXPECT_EQ(FmodManager::Instance()->MicChannelGroup()->Name(), "mics");
    EXPECT_EQ(OneShotsAfterAClick(), 1u);

    QBGame::GameAppState::ActiveInstance(Engine::Edition::ZR2025)->ChangeAppVersion();
    Choose("ZR2024Button");
    ASSERT_TRUE(WaitForScreen(Engine::Edition::ZR2024, EAppState::Home));
    // The manager is asked for again after the switch, not taken from a pointer kept from before
    // it.
    ASSERT_NE(FmodManager::Instance(), nullptr);
    EXPECT_EQ(OneShotsAfterAClick(), 1u);
    // One line for the whole test, both editions included: the sound system is started once and
    // not again by the switch.
    EXPECT_EQ(CountLogged("FMOD StudioSystem CoreSystem ver "), 1);
}

}  // namespace
