#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/core/client/IKavrinSdkComponent.h"
#include "sdk/core/states/SdkStates.h"
#include "sdk/services/account/AccountApi.h"

namespace Kavrin {

/// Asks the account linking service for a registration QR code and for the status of a registration, with the
/// signed-in user's context, and hands back the answers as they come: it polls nothing and reads no returned value.
class AccountComponent : public IKavrinSdkComponent {
public:
    Task<void> Register(const ComponentContext& context) override;
    int GetDisposePriority() const override { return DisposePriority::Service; }
    Task<void> Unregister() override { return CompletedTask(); }

    /// A null link context leaves the field absent; an absent code is sent as the empty one.
    Task<Kavrin::Api::Account::GetRegistrationQRCodeResponse> GetRegistrationQRCode(
        const Kavrin::Api::Account::LinkContext* linkContext = nullptr, std::optional<std::string> code = std::nullopt);
    /// An absent code fails with Contracts::ArgumentNullError before anything is sent.
    Task<Kavrin::Api::Account::GetRegistrationStatusResponse> GetRegistrationStatus(std::optional<std::string> code);

private:
    std::shared_ptr<UserContextWrapper> CurrentUser() const;

    std::shared_ptr<AccountApi::Client> m_Api;
    std::unique_ptr<StateObserver<UserContextWrapper>> m_UserContext;
};

}  // namespace Kavrin
