#pragma once

#include <memory>
#include <string>

#include "online/backend/AuthenticationContext.h"

namespace Quorvel::Backend {

/// The client's one session: the title that the server configuration chose and the shared authentication context
/// that logins fill. It lives for the process. Main thread only.
namespace BackendSession {

const std::string& TitleId();
void SetTitleId(std::string titleId);

/// The context that logins fill and that requests without one of their own use.
const std::shared_ptr<AuthenticationContext>& Shared();

/// True while the shared context holds a session ticket.
bool IsClientLoggedIn();
/// Drops the session and every stored credential; the title id stays.
void ForgetAllCredentials();

/// Where the backend of `titleId` answers: the setting `online.backend_url` with "{titleId}" replaced.
std::string BaseUrl(const std::string& titleId);

}  // namespace BackendSession
}  // namespace Quorvel::Backend
