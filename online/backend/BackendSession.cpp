#include "online/backend/BackendSession.h"

#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Settings.h"
#include "engine/core/text/Strings.h"

namespace Quorvel::Backend {
namespace {

const Engine::Setting<std::string> c_BackendUrl{"online.backend_url", "https://127.0.0.1:47443/backend/{titleId}",
                                                "Address of the game backend; {titleId} stands for the title"};

struct SessionState {
    std::string titleId;
    std::shared_ptr<AuthenticationContext> shared = std::make_shared<AuthenticationContext>();
};

SessionState& State() {
    return Engine::ProcessState<SessionState>();
}

}  // namespace

const std::string& BackendSession::TitleId() {
    return State().titleId;
}

void BackendSession::SetTitleId(std::string titleId) {
    State().titleId = std::move(titleId);
}

const std::shared_ptr<AuthenticationContext>& BackendSession::Shared() {
    return State().shared;
}

bool BackendSession::IsClientLoggedIn() {
    return Shared()->IsClientLoggedIn();
}

void BackendSession::ForgetAllCredentials() {
    Shared()->ForgetAllCredentials();
}

std::string BackendSession::BaseUrl(const std::string& titleId) {
    return Engine::Strings::Replace(c_BackendUrl.Get(), "{titleId}", titleId);
}

}  // namespace Quorvel::Backend
