#pragma once

#include "link/client/LiteNetGameClient.h"
#include "link/pairing/CompanionConnectResponse.h"
#include "tests/support/standins/StandIns.h"

namespace Testing {

/// A phone without screens: it posts the console's code, connects, and sends whatever the live recorder captures.
class SingingPhone : public Engine::Owner {
public:
    /// Runs frames until the console has let it in. Throws if it does not.
    explicit SingingPhone(const StandIns& standIns);
    ~SingingPhone() override;

    /// What the pairing service answered.
    const Quorvel::Companion::App::CompanionConnectResponse& Pairing() const { return m_Pairing; }
    Engine::Ref<QBGame::LiteNetGameClient> Client() const { return m_Client; }

private:
    Engine::Ref<QBGame::LiteNetGameClient> m_Client;
    Quorvel::Companion::App::CompanionConnectResponse m_Pairing;
};

}  // namespace Testing
