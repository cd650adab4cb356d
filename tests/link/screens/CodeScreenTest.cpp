#include <gmock/gmock.h>

#include "app/sheets/LevelDesignRSD.h"
#include "app/states/ControlRegistry.h"
#include "framework/fsm/FSMState.h"
#include "link/pairing/PairingManager.h"
#include "link/screens/LiteNetPairingState.h"
#include "tests/link/screens/ScreenFixture.h"

namespace Testing {
namespace {

using QBGame::AppKey;
using QBGame::EAppState;
using Mode = QBGame::CodeScreenState::EDisplayMode;

class CodeScreenTest : public ScreenFixture, public testing::WithParamInterface<Engine::Edition> {
protected:
    QBGame::LiteNetPairingState& Screen() const {
        return *dynamic_cast<QBGame::LiteNetPairingState*>(
            Machine().GetState(AppKey(EAppState::LiteNetPairing, edition)));
    }
    bool Shows(Mode mode) { return Screen().DisplayMode() == mode; }
};

TEST_P(CodeScreenTest, TheConsolesCodeOpensTheLinkStoresItAndLoadsTheMicrophone) {
    Choose(GetParam());
    Open(EAppState::LiteNetPairing);
    EXPECT_EQ(Label("InfoText"), Term("CodeScreenInfo"));
    TypeCode(standIns.PairingCode());
    EXPECT_TRUE(Shows(Mode::Waiting));
    EXPECT_FALSE(CanTap("BackButton"));
    ASSERT_TRUE(Within(10, [this] {
        return !Machine().GetState(AppKey(EAppState::LiteNetPairing, edition))->Active() || Screen().IsOver();
    }));
    const auto connector = QBGame::PairingManager::GetAppConnector(edition);
    EXPECT_TRUE(connector->PersistedPairingInfosExist());
    EXPECT_EQ(standIns.Received("console.request").at(0).at("answer"), "accepted");
    const int microphone =
        ZADidaz::AdvancedFSM::FSMState::ReadValue<int>(AppKey(QBGame::EStateExchange::LevelToLoad, edition), -2);
    EXPECT_EQ(microphone, QBGame::LevelDesignRSD::GetLevelIndexByName("Microphone"));
}

INSTANTIATE_TEST_SUITE_P(Editions, CodeScreenTest, testing::Values(Engine::Edition::ZR2025, Engine::Edition::ZR2024));

}  // namespace
}  // namespace Testing
