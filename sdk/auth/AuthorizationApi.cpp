#include "sdk/auth/AuthorizationApi.h"

namespace Kavrin {

using namespace Kavrin::Global::Api::Auth;
using Client = AuthorizationApi::AuthorizationApiClient;

const GenDescriptor& AuthorizationApi::Descriptor() {
    static const GenDescriptor s_Descriptor("AuthorizationApi", "Kavrin.Global.Api.Auth.AuthorizationApi");
    return s_Descriptor;
}

const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion>& AuthorizationApi::Version() {
    static const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion> s_Version = [] {
        auto version = std::make_shared<Zelmo::Api::Infrastructure::ServiceVersion>();
        version->SetMajor(5);
        version->SetMinor(8);
        return version;
    }();
    return s_Version;
}

Task<SignInZelmoResponse> Client::SignInZelmoAsync(const SignInZelmoRequest& request) {
    return Execute<SignInZelmoResponse>(*m_Caller, Descriptor(), "SignInZelmo", request);
}

Task<SignInEpicOnlineServicesResponse> Client::SignInEpicOnlineServicesAsync(
    const SignInEpicOnlineServicesRequest& request) {
    return Execute<SignInEpicOnlineServicesResponse>(*m_Caller, Descriptor(), "SignInEpicOnlineServices", request);
}

Task<SignInStadiaResponse> Client::SignInStadiaAsync(const SignInStadiaRequest& request) {
    return Execute<SignInStadiaResponse>(*m_Caller, Descriptor(), "SignInStadia", request);
}

Task<SignInXboxResponse> Client::SignInXboxAsync(const SignInXboxRequest& request) {
    return Execute<SignInXboxResponse>(*m_Caller, Descriptor(), "SignInXbox", request);
}

Task<SignInMsStoreResponse> Client::SignInMsStoreAsync(const SignInMsStoreRequest& request) {
    return Execute<SignInMsStoreResponse>(*m_Caller, Descriptor(), "SignInMsStore", request);
}

Task<GetCustomDeveloperStringMsStoreResponse> Client::GetCustomDeveloperStringMsStoreAsync(
    const GetCustomDeveloperStringMsStoreRequest& request) {
    return Execute<GetCustomDeveloperStringMsStoreResponse>(*m_Caller, Descriptor(), "GetCustomDeveloperStringMsStore",
                                                            request);
}

Task<SignInPsnResponse> Client::SignInPsnAsync(const SignInPsnRequest& request) {
    return Execute<SignInPsnResponse>(*m_Caller, Descriptor(), "SignInPsn", request);
}

Task<SignInPsnTokenResponse> Client::SignInPsnTokenAsync(const SignInPsnTokenRequest& request) {
    return Execute<SignInPsnTokenResponse>(*m_Caller, Descriptor(), "SignInPsnToken", request);
}

Task<SignInSteamResponse> Client::SignInSteamAsync(const SignInSteamRequest& request) {
    return Execute<SignInSteamResponse>(*m_Caller, Descriptor(), "SignInSteam", request);
}

Task<SignInNintendoResponse> Client::SignInNintendoAsync(const SignInNintendoRequest& request) {
    return Execute<SignInNintendoResponse>(*m_Caller, Descriptor(), "SignInNintendo", request);
}

Task<SignInOculusResponse> Client::SignInOculusAsync(const SignInOculusRequest& request) {
    return Execute<SignInOculusResponse>(*m_Caller, Descriptor(), "SignInOculus", request);
}

Task<SignInAppleGameCenterResponse> Client::SignInAppleGameCenterAsync(const SignInAppleGameCenterRequest& request) {
    return Execute<SignInAppleGameCenterResponse>(*m_Caller, Descriptor(), "SignInAppleGameCenter", request);
}

Task<SignInZelmoAuthTicketResponse> Client::SignInZelmoAuthTicketAsync(const SignInZelmoAuthTicketRequest& request) {
    return Execute<SignInZelmoAuthTicketResponse>(*m_Caller, Descriptor(), "SignInZelmoAuthTicket", request);
}

Task<SignInStandaloneCodeResponse> Client::SignInStandaloneCodeAsync(const SignInStandaloneCodeRequest& request) {
    return Execute<SignInStandaloneCodeResponse>(*m_Caller, Descriptor(), "SignInStandaloneCode", request);
}

Task<SignInToolResponse> Client::SignInToolAsync(const SignInToolRequest& request) {
    return Execute<SignInToolResponse>(*m_Caller, Descriptor(), "SignInTool", request);
}

Task<RefreshUserResponse> Client::RefreshUserAsync(const RefreshUserRequest& request) {
    return Execute<RefreshUserResponse>(*m_Caller, Descriptor(), "RefreshUser", request);
}

Task<SignOutUserResponse> Client::SignOutUserAsync(const SignOutUserRequest& request) {
    return Execute<SignOutUserResponse>(*m_Caller, Descriptor(), "SignOutUser", request);
}

Task<GetStandaloneSignInCodeResponse> Client::GetStandaloneSignInCodeAsync(
    const GetStandaloneSignInCodeRequest& request) {
    return Execute<GetStandaloneSignInCodeResponse>(*m_Caller, Descriptor(), "GetStandaloneSignInCode", request);
}

Task<SignInSecondaryResponse> Client::SignInSecondaryAsync(const SignInSecondaryRequest& request) {
    return Execute<SignInSecondaryResponse>(*m_Caller, Descriptor(), "SignInSecondary", request);
}

}  // namespace Kavrin
