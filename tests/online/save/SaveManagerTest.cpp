/*
 * Checks the save manager's behaviour that needs no backend: how disabling is announced in either
 * edition, and which operations it rejects. Listeners are attached before DisableSave, which
 * raises its events during the call, so the results are compared at once without a wait.
 */
#include <gtest/gtest.h>

#include <vector>

#include "online/save/GameSaveManager.h"
#include "tests/support/base/BaseFixture.h"

namespace Quorvel {
namespace {

using SaveManager = Testing::BaseFixture;

TEST_F(SaveManager, DisablingTheSaveTellsItInEachEditionsWay) {
    std::vector<SaveReturnCode> saved2025;
    GameSaveManager::OnGameSaved(Engine::Edition::ZR2025).Subscribe(nullptr, [&](SaveReturnCode ret) {
        saved2025.push_back(ret);
    });
    GameSaveManager::Instance(Engine::Edition::ZR2025).DisableSave();
    EXPECT_EQ(GameSaveManager::State(Engine::Edition::ZR2025), SaveState::Disabled);
    // The vector comparison covers both the code and the count: a second DISABLED would fail.
    EXPECT_EQ(saved2025, std::vector<SaveReturnCode>{SaveReturnCode::DISABLED});

    // The 2024 line announces a load and a save, both without a result, and keeps Disabled.
    int loaded2024 = 0;
    int saved2024 = 0;
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2024).Subscribe(nullptr, [&](LoadReturnCode) { ++loaded2024; });
    GameSaveManager::OnGameSaved(Engine::Edition::ZR2024).Subscribe(nullptr, [&](SaveReturnCode) { ++saved2024; });
    GameSaveManager::Instance(Engine::Edition::ZR2024).DisableSave();
    EXPECT_EQ(GameSaveManager::State(Engine::Edition::ZR2024), SaveState::Disabled);
    // Handlers ignore their argument here, so just the number of announcements is checked.
    EXPECT_EQ(loaded2024, 1);
    EXPECT_EQ(saved2024, 1);
}

TEST_F(SaveManager, TheStoreRefusesTheOperationsItDoesNotHave) {
    GameSaveManager& manager = GameSaveManager::Instance(Engine::Edition::ZR2025);
    // Each call must throw std::logic_error or a type derived from it; returning quietly would let
    // a caller believe the operation was done.
    EXPECT_THROW(manager.NewSave(), std::logic_error);
    EXPECT_THROW(manager.Delete(), std::logic_error);
    EXPECT_THROW(manager.DeletePlayfabSave(), std::logic_error);
    EXPECT_THROW(manager.ApplySave(true), std::logic_error);
    EXPECT_THROW(manager.OnLoaded({}, false), std::logic_error);
}

}  // namespace
}  // namespace Quorvel
