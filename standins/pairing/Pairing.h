#pragma once

#include "standins/frame/World.h"

namespace StandIns {

/// The pairing web service. A console registers its address and gets a four-digit code to show and a connection key;
/// a phone trades that code for the address and the key.
class Pairing : public Service {
public:
    struct Registration {
        std::string TitleId;
        std::string Platform;
        std::string Address;
        int Port = 0;

        // Chosen by the service.
        std::string PairingCode;
        std::string ConnectionKey;
        int Seed = 0;
        std::string EncryptionKey;
        std::string AuthenticationKey;
    };

    explicit Pairing(World& world);

    /// Fills in what the service chooses. A title that registers again keeps its code and its key, also across
    /// restarts, unless `renew` is set.
    Registration Register(Registration console, bool renew = false);

private:
    WebReply ConnectCompanion(const WebCall& call);
    WebReply ConnectConsole(const WebCall& call);
    const Registration* FindByCode(const std::string& code) const;

    World& m_World;
    std::map<std::string, Registration> m_Consoles;  // by title
};

}  // namespace StandIns
