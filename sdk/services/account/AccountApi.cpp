/*
 * Implements the account service's client: each method hands the caller, the service's descriptor,
 * a method name and the request to Execute, and returns its task. The descriptor and the version
 * are made on first use and shared from then on.
 */
#include "sdk/services/account/AccountApi.h"

namespace Kavrin {

using namespace Kavrin::Api::Account;
using Client = AccountApi::AccountApiClient;

const GenDescriptor& AccountApi::Descriptor() {
    // A function-local static is built once even when several threads arrive together, so callers
    // may keep the reference.
    static const GenDescriptor s_Descriptor("AccountApi", "Kavrin.Api.Account.AccountApi");
    return s_Descriptor;
}

const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion>& AccountApi::Version() {
    static const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion> s_Version = [] {
        auto version = std::make_shared<Zelmo::Api::Infrastructure::ServiceVersion>();
        version->SetMajor(1);
        version->SetMinor(6);
        return version;
    }();
    return s_Version;
}

Task<GetRegistrationQRCodeResponse> Client::GetRegistrationQRCodeAsync(const GetRegistrationQRCodeRequest& request) {
    // The text selects the remote method; the compiler does not check that it fits the response
    // type.
    return Execute<GetRegistrationQRCodeResponse>(*m_Caller, Descriptor(), "GetRegistrationQRCode", request);
}

Task<GetRegistrationStatusResponse> Client::GetRegistrationStatusAsync(const GetRegistrationStatusRequest& request) {
    return Execute<GetRegistrationStatusResponse>(*m_Caller, Descriptor(), "GetRegistrationStatus", request);
}

}  // namespace Kavrin
