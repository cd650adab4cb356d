/*
 * Checks that leaving for the stage selection screen disconnects a multiplayer client of the 2024
 * edition, by counting the client's log lines.
 */
#include <gtest/gtest.h>

#include "engine/core/object/Edition.h"
#include "engine/scene/GameObject.h"
#include "game/screens/machine/MSSBehaviourKinds.h"
#include "game/stage/client/Multiplayer.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class StageLeaveTest : public Testing::EngineFixture {
protected:
    static Engine::Ref<Multiplayer> Client(Engine::Edition edition) {
        // The scope ends on return, but the client stays tied to the edition in which it was
        // created.
        const Engine::EditionScope scope(edition);
        return Engine::GameObject::Create("Multiplayer")->AddComponent<Multiplayer>();
    }

    static void LeaveForTheStageSelection() {
        const Engine::EditionScope scope(Engine::Edition::ZR2024);
        const auto toScene = Engine::GameObject::Create("ToScene")->AddComponent<ZR2024::MSSBToScene>();
        toScene->NextGameScreenName = DataAssets::Variables::StringReference(std::string("FestStageSelection"));
        toScene->StartQv();
    }
};

TEST_F(StageLeaveTest, LeavingForTheStageSelectionDisconnectsOnlyALiving2024Client) {
    const Engine::Ref<Multiplayer> client = Client(Engine::Edition::ZR2024);
    // Alive during the first leave; the single log line shows that only one of the two clients was
    // disconnected.
    Client(Engine::Edition::ZR2025);
    LeaveForTheStageSelection();
    EXPECT_EQ(CountLogged("[Multiplayer].DisconnectFromServer"), 1);

    Engine::DestroyImmediate(client->GetGameObject());
    LeaveForTheStageSelection();
    // The count covers the whole test, so staying at 1 means that the second leave disconnected
    // nobody.
    EXPECT_EQ(CountLogged("[Multiplayer].DisconnectFromServer"), 1);
}

}  // namespace
}  // namespace Quorvel
