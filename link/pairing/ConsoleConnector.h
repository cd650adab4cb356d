#pragma once

#include "link/pairing/WebRequests.h"

namespace Quorvel::Companion::Console {

/// The console's side of the pairing service: registers its address and gets a code to show.
class ConsoleConnector : public Connector {
public:
    ConsoleConnector(Engine::Behaviour* holder, std::string titleId, std::string localPort);

    void UpdateURLS() override;
    void RequestCode(WebCodeRequestRequest::Callback callback, const std::vector<std::string>& args = {});

protected:
    /// Where a platform appends fields of its own.
    virtual void GetPlatformSpecificPostData(std::string& /*builder*/, const std::vector<std::string>& /*args*/) {}

private:
    std::string codeRequestURL;
    std::string titleId;
    std::string localPort;
};

}  // namespace Quorvel::Companion::Console
