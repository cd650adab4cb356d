/*
 * Requests registration QR codes and statuses on behalf of the current user. Register has to run
 * first: it links the observer of the user state and creates the API client. Each request then
 * takes the user from that observer, fills its message and awaits the call.
 */
#include "sdk/services/account/AccountComponent.h"

#include "sdk/core/helpers/ErrorCodes.h"

namespace Kavrin {

using namespace Kavrin::Api::Account;

// Not a coroutine, so a failure in here is thrown at the call instead of being kept in the task.
Task<void> AccountComponent::Register(const ComponentContext& context) {
    m_UserContext = context.States->CreateLinkedObserver<UserContextWrapper>();
    const auto channel = context.Connections->GetChannel(AccountApi::Descriptor().FullName());
    m_Api = std::make_shared<AccountApi::Client>(channel->GetInvoker());
    return CompletedTask();
}

std::shared_ptr<UserContextWrapper> AccountComponent::CurrentUser() const {
    auto user = m_UserContext ? m_UserContext->State() : nullptr;
    // Catches both a missing Register and a user state that nobody has written yet.
    if (!user || !m_Api) {
        throw KavrinSdkException(ErrorCodes::SdkInternalError, "UserContext is required, perform authorization first.");
    }
    return user;
}

Task<GetRegistrationQRCodeResponse> AccountComponent::GetRegistrationQRCode(const LinkContext* linkContext,
                                                                            std::optional<std::string> code) {
    GetRegistrationQRCodeRequest request;
    // Throws inside the coroutine, so a missing user gives a faulted task. The local pointer keeps
    // this wrapper alive across the await, even if a new user is published meanwhile.
    const auto user = CurrentUser();
    request.SetUserContext(user->Context.get());
    // An absent code becomes an empty string here, whereas GetRegistrationStatus passes the
    // optional on unchanged.
    request.SetCode(code.value_or(""));
    request.SetLinkContext(linkContext);
    auto call = m_Api->GetRegistrationQRCodeAsync(request);
    co_return co_await call;
}

Task<GetRegistrationStatusResponse> AccountComponent::GetRegistrationStatus(std::optional<std::string> code) {
    GetRegistrationStatusRequest request;
    const auto user = CurrentUser();
    request.SetUserContext(user->Context.get());
    request.SetCode(code);
    auto call = m_Api->GetRegistrationStatusAsync(request);
    co_return co_await call;
}

}  // namespace Kavrin
