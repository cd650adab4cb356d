/*
 * Checks how often a linker component refreshes its links around the arrival of a save.
 * CountingLinker counts the calls to UpdateLinks, and the test raises the load event by hand, once
 * for a component made before the save and once for one made after.
 */
#include <gtest/gtest.h>

#include "engine/core/reflection/TypeOf.h"
#include "engine/scene/GameObject.h"
#include "online/save/GameSaveManager.h"
#include "online/save/LinkerSave.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class CountingLinker : public LinkerSave {
public:
    static void Describe(Engine::TypeBuilder<CountingLinker>& /*type*/) {}

    int updates = 0;

protected:
    void UpdateLinks() override { ++updates; }
};

const Engine::Registered<CountingLinker> c_CountingLinkerType;

using LinkerSaveTest = Testing::EngineFixture;

TEST_F(LinkerSaveTest, UpdatesOnceMoreWhenTheSaveArrivesAndOnlyThen) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    CountingLinker& waiting = *Engine::GameObject::Create("Level")->AddComponent<CountingLinker>();
    // Adding the component already updates it once, before a save exists.
    EXPECT_EQ(waiting.updates, 1);
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2025).Raise(LoadReturnCode::OK);
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2025).Raise(LoadReturnCode::OK);
    // Two events were raised but only the first counts: 1 + 1 = 2.
    EXPECT_EQ(waiting.updates, 2);

    // With the state at Loaded before creation, the first update is enough and the later event is
    // ignored.
    GameSaveManager::SetState(Engine::Edition::ZR2025, SaveState::Loaded);
    CountingLinker& late = *Engine::GameObject::Create("Level")->AddComponent<CountingLinker>();
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2025).Raise(LoadReturnCode::OK);
    EXPECT_EQ(late.updates, 1);
}

}  // namespace
}  // namespace Quorvel
