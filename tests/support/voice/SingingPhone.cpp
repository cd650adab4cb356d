#include "tests/support/voice/SingingPhone.h"

#include <stdexcept>

#include "engine/scene/FrameLoop.h"
#include "framework/assets/AssetResourcesLoader.h"
#include "link/client/NetworkController.h"
#include "link/microphone/FModMicrophone.h"
#include "link/pairing/AppConnector.h"
#include "link/pairing/PairingManager.h"

namespace Testing {

SingingPhone::SingingPhone(const StandIns& standIns) {
    using Quorvel::Network::Client::NetworkController;

    const Engine::Edition edition = Engine::ActiveEdition();
    ZADidaz::AssetResourcesLoader::SetPrefabPrefix(std::string(Engine::EditionName(edition)));
    m_Client = QBGame::PairingManager::GetLiteNetGameClient(edition);
    const auto connect = [this, edition](auto, const auto& response) {
        m_Pairing = response.value();
        NetworkController::ConnectToConsole(edition, m_Pairing);
    };
    QBGame::PairingManager::GetAppConnector(edition)->SendCode(standIns.PairingCode(), connect);

    // No game time passes, so that no timer depends on how long the network takes.
    const auto frame = [] { Engine::FrameLoop::Step(0.0); };
    if (!Eventually([this] { return m_Client->Client()->IsConnected(); }, frame)) {
        throw std::runtime_error("The phone did not connect");
    }

    // The edition is captured by value, so the blocks keep going to this one even if another
    // becomes active later.
    QBGame::FModMicrophone::OnAudioData().Subscribe(
        this, [edition](QBGame::AudioData block) { NetworkController::SendAudioData(edition, block); });
}

SingingPhone::~SingingPhone() {
    QBGame::FModMicrophone::StopRecording();
}

}  // namespace Testing
