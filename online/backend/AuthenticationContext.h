#pragma once

#include <string>

namespace Quorvel::Backend {

/// Who the client is signed in as. A login fills the shared one (BackendSession::Shared); a request may carry its own
/// instead. Main thread only.
struct AuthenticationContext {
    bool IsClientLoggedIn() const { return !ClientSessionTicket.empty(); }
    void ForgetAllCredentials() { *this = {}; }

    std::string PlayFabId;
    std::string ClientSessionTicket;  ///< a credential: never logged
    std::string EntityId;
    std::string EntityType;
    std::string EntityToken;  ///< a credential: never logged
};

}  // namespace Quorvel::Backend
