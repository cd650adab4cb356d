/*
 * Checks where the app lands when an edition's current state is reloaded with a given level index.
 * The index and the wanted screen travel through the state machine's shared values, under keys
 * that include the edition, and the reload then picks them up. Both tests begin at the Home of a
 * saved 2025 edition.
 */
#include <gtest/gtest.h>

#include "app/game/GameAppState.h"
#include "app/save/DeviceId.h"
#include "app/save/MainSave.h"
#include "app/states/AppStateKeys.h"
#include "app/ui/BlackFader.h"
#include "framework/fsm/FSMState.h"
#include "tests/app/flow/AppFixture.h"

namespace {

using QBGame::AppKey;
using QBGame::EAppState;
using QBGame::EStateExchange;
using ZADidaz::AdvancedFSM::FSMState;

class LevelLoading : public Testing::AppFixture {
protected:
    static constexpr Engine::Edition c_Edition = Engine::Edition::ZR2025;

    /// Starts the saved 2025 edition and waits for Home.
    void StartAtHome() {
        // The first start is there only to write the save. After the restart, the second start
        // finds the edition in it and goes to Home without the chooser.
        StartApp();
        QBGame::MainSave::SetKAVRINPopupClosedHome(true);
        QBGame::MainSave::SetAppVersion(QBGame::EVersion::ZR2025);
        QBGame::MainSave::ForceSave();
        Restart();
        StartApp();
        ASSERT_TRUE(WaitForScreen(c_Edition, EAppState::Home));
    }

    void ReloadInto(int level) {
        // The index has to be written before the reload, which reads it.
        FSMState::WriteValue(AppKey(EStateExchange::LevelToLoad, c_Edition), level);
        QBGame::GameAppState::ReloadCurrentState(c_Edition, {});
    }
};

TEST_F(LevelLoading, ALevelsSceneBringsItsScreen) {
    StartAtHome();
    ReloadInto(2);
    ASSERT_TRUE(WaitForScreen(c_Edition, EAppState::DeviceID));
    EXPECT_EQ(Label("Card/DeviceID"), QBGame::DeviceId());
    EXPECT_TRUE(WaitUntil([] { return QBGame::BlackFader::Alpha() == 0.0f; }, 2.0));

    // The menu map again: its screen now comes from StateToLoad.
    FSMState::WriteValue(AppKey(EStateExchange::StateToLoad, c_Edition), EAppState::Home);
    // An index of -1 stands for no level and leads back to the menu map.
    ReloadInto(-1);
    EXPECT_TRUE(WaitForScreen(c_Edition, EAppState::Home));
}

TEST_F(LevelLoading, AnIndexWithoutALevelLandsOnTheMenuMap) {
    // No loop can be formed from 3 of 3 levels.
    AddContent("Common/RapidSheetData/Settings.sheet", "- {StartLoopLevelIndex: 3, PingCountForAverage: 1}");
    StartAtHome();
    // Announced before the reload that logs it.
    ExpectError("no level at index 10, loading MapMenu");
    FSMState::WriteValue(AppKey(EStateExchange::StateToLoad, c_Edition), EAppState::Home);
    ReloadInto(10);
    // The device screen must stay away for the full two seconds, so a passing run spends that time
    // here.
    EXPECT_TRUE(WaitForScreen(c_Edition, EAppState::DeviceID, 2.0) == false);
    EXPECT_TRUE(WaitForScreen(c_Edition, EAppState::Home));
}

}  // namespace
