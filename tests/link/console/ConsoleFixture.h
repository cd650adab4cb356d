#pragma once

#include "link/client/NetworkController.h"
#include "link/pairing/PairingManager.h"
#include "tests/support/base/BaseFixture.h"
#include "tests/support/standins/StandIns.h"

namespace Testing {

/// An edition's link, from its content, beside running stand-ins.
class ConsoleFixture : public BaseFixture {
public:
    using Reply = Quorvel::Companion::App::CompanionConnectResponse;
    using Network = Quorvel::Network::Client::NetworkController;

    struct Answer {
        Quorvel::Companion::CompanionErrors Error;
        std::optional<Reply> Response;
    };

    ConsoleFixture();

    void Restart() override;
    void Choose(Engine::Edition chosen);

    Engine::Ref<QBGame::LiteNetGameClient> Client() const;
    Quorvel::Companion::App::AppConnector& Connector() const;

    /// A frame that lets no time pass, so that no timer depends on how long the network takes.
    static void Pump();
    static bool RunUntil(const std::function<bool()>& condition) { return Eventually(condition, &Pump); }

    Answer SendCode(const std::string& code);
    /// The reply for the console's own code.
    Reply Pair();
    void Connect(const Reply& reply);
    /// Returns once the phone has handled all that the console sent so far.
    void Settle();

    StandIns standIns;
    Engine::SettingOverride patience{"link.timeout_ms", "60000"};
    Engine::Edition edition = Engine::Edition::ZR2025;
};

}  // namespace Testing
