/*
 * Runs the code screen as the pairing step: a connected peer asks for the success display, and
 * OnSuccess stores the microphone level as the one to load, then fades into the reload.
 */
#include "link/screens/LiteNetPairingState.h"

#include "app/game/StateRegistry.h"
#include "app/menus/BottomMenuUI.h"
#include "app/save/zr2024/ProgressionSave.h"
#include "app/sheets/LevelDesignRSD.h"

namespace QBGame {
namespace {

const StateRegistration c_LiteNetPairingState(EAppState::LiteNetPairing,
                                              [] { return ZADidaz::MakeQBObject<LiteNetPairingState>(); });

}  // namespace

LiteNetPairingState::LiteNetPairingState() : CodeScreenState(EAppState::LiteNetPairing) {}

void LiteNetPairingState::Enter() {
    ShowPrefab("CodeScreen");
    MenuState::Enter();
    Init();
}

void LiteNetPairingState::OnConnectedPeer(const std::shared_ptr<Engine::UdpPeer>& peer,
                                          const std::optional<std::string>& code) {
    CodeScreenState::OnConnectedPeer(peer, code);
    AskFor(EDisplayMode::Success);
}

void LiteNetPairingState::OnSuccess() {
    CodeScreenState::OnSuccess();
    const int level = LevelDesignRSD::GetLevelIndexByName("Microphone");
    // The level has to be in the exchange before FadeAndReload is called, since the reload goes by
    // it; the bottom menu is switched off in the callback handed to the fade.
    WriteValue(Key(EStateExchange::LevelToLoad), level);
    // The 2024 template resumes its progression at the level that was loaded last.
    if (GetEdition() == Engine::Edition::ZR2024) {
        ZR2024::ProgressionSave::SetCurrentLevel(level);
    }
    FadeAndReload([] { BottomMenuUI::SetMenuActive(false); }, 0.5f);
}

}  // namespace QBGame
