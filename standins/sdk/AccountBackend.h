#pragma once

#include <map>
#include <string>

#include "standins/sdk/SdkBackend.h"

namespace StandIns {

/// The account linking service: hands out registration codes with their link and a real QR picture of it, and tells
/// their status. The command "sdk link CODE NAME" stands for the player who finishes the registration.
class AccountBackend : public Service {
public:
    explicit AccountBackend(World& world);
    void Start() override;

    /// A PNG of the QR code of `text`, four pixels to a module with a quiet zone.
    static std::string QrPicture(const std::string& text);

private:
    struct Registration {
        std::string User;
        std::string LinkedName;
    };

    WebReply Serve(const WebCall& call, const std::string& method);

    World& m_World;
    SdkBackend* m_Backend = nullptr;
    std::map<std::string, Registration> m_Codes;
};

}  // namespace StandIns
