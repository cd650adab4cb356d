/*
 * Ties the account service's descriptor and version to a typed client that turns a request into a
 * task for its response. The descriptor and version are static, so they can be read without a
 * client.
 */
#pragma once

#include <memory>

#include "Account/AccountContracts.pb.h"
#include "Options.pb.h"
#include "sdk/core/channels/GenDescriptor.h"
#include "sdk/core/channels/ICaller.h"

namespace Kavrin {

/// The account linking service: a registration QR code, and how far the registration behind it has come. Version 1.6.
class AccountApi {
public:
    static const GenDescriptor& Descriptor();
    static const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion>& Version();

    // The Service alias leads from the client type back to the enclosing class, and so to its
    // descriptor and version.
    class AccountApiClient : public TypedClientBase<AccountApiClient> {
    public:
        using Service = AccountApi;

        // The caller must not be null, since both requests dereference it unchecked.
        explicit AccountApiClient(std::shared_ptr<ICaller> caller) : m_Caller(std::move(caller)) {}

        Task<Kavrin::Api::Account::GetRegistrationQRCodeResponse> GetRegistrationQRCodeAsync(
            const Kavrin::Api::Account::GetRegistrationQRCodeRequest& request);
        Task<Kavrin::Api::Account::GetRegistrationStatusResponse> GetRegistrationStatusAsync(
            const Kavrin::Api::Account::GetRegistrationStatusRequest& request);

    private:
        std::shared_ptr<ICaller> m_Caller;
    };
    using Client = AccountApiClient;
};

}  // namespace Kavrin
