/*
 * Checks that a key made by AppKey is told apart by its edition and by its enumeration, even where
 * the numbers are equal, and that a value written under one edition's key stays hidden from the
 * other's. The second test pins the numbers themselves, so a reordered or inserted entry is
 * noticed.
 */
#include <gtest/gtest.h>

#include "app/states/AppStateKeys.h"
#include "framework/fsm/FSMState.h"
#include "tests/support/base/BaseFixture.h"

namespace {

using QBGame::AppKey;
using QBGame::EAppState;
using QBGame::EGameState;
using QBGame::EStateExchange;
using ZADidaz::AdvancedFSM::FSMState;

class AppStateKeys : public Testing::BaseFixture {};

TEST_F(AppStateKeys, KeepTheEditionsAndTheEnumerationsApart) {
    const Engine::Edition zr2024 = Engine::Edition::ZR2024;
    const Engine::Edition zr2025 = Engine::Edition::ZR2025;
    EXPECT_EQ(AppKey(EAppState::Home, zr2025), AppKey(EAppState::Home, zr2025));
    EXPECT_NE(AppKey(EAppState::Home, zr2025), AppKey(EAppState::Home, zr2024));
    // Both are 0, yet they name different states.
    EXPECT_NE(AppKey(EAppState::MainMenu, zr2025), AppKey(EGameState::Loading, zr2025));

    FSMState::WriteValue(AppKey(EStateExchange::LevelToLoad, zr2024), 3);
    // The -1 is the fallback: 3 was written under the 2024 key alone, so the 2025 key finds
    // nothing.
    EXPECT_EQ(FSMState::ReadValue<int>(AppKey(EStateExchange::LevelToLoad, zr2025), -1, false), -1);
    EXPECT_EQ(FSMState::ReadValue<int>(AppKey(EStateExchange::LevelToLoad, zr2024), -1, false), 3);
}

TEST_F(AppStateKeys, HaveTheValuesThatStoredFilesAndPeersUse) {
    EXPECT_EQ(static_cast<int>(EAppState::Count), 41);
    EXPECT_EQ(static_cast<int>(EAppState::DeviceID), 40);
    EXPECT_EQ(static_cast<int>(EAppState::SplashScreen), 31);
    EXPECT_EQ(static_cast<int>(EGameState::Count), 6);
    EXPECT_EQ(static_cast<int>(QBGame::ECommonState::RateGame), 5);
    EXPECT_EQ(static_cast<int>(EStateExchange::Count), 9);
}

}  // namespace
