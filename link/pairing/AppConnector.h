#pragma once

#include "link/pairing/WebRequests.h"

namespace Quorvel::Companion::App {

/// The phone's side of the pairing service: trades the code that the console shows for its address and key.
class AppConnector : public Connector {
public:
    AppConnector(Engine::Behaviour* holder, std::string appId);

    void UpdateURLS() override;
    /// Returns at once; the callback comes on a later frame.
    void SendCode(const std::string& pairingCode, WebSendCodeRequest::Callback callback);

private:
    std::string GetPostDataForCompanionConnect(const std::string& pairingCode) const;

    std::string sendCodeRequestURL;
    const std::string appId;
};

}  // namespace Quorvel::Companion::App
