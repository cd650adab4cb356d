#pragma once

#include "link/screens/CodeScreenState.h"

namespace QBGame {

/// The pairing screen: the code screen, which, once the console has accepted the link, shows its success and reloads
/// into the microphone level. Entered from the pairing tutorial. Main thread only.
class LiteNetPairingState : public CodeScreenState {
public:
    LiteNetPairingState();

    void Enter() override;

protected:
    void OnConnectedPeer(const std::shared_ptr<Engine::UdpPeer>& peer, const std::optional<std::string>& code) override;
    void OnSuccess() override;
};

}  // namespace QBGame
