#pragma once

#include <memory>

#include "Authorization/AuthorizationContracts.pb.h"
#include "Options.pb.h"
#include "sdk/core/channels/GenDescriptor.h"
#include "sdk/core/channels/ICaller.h"

namespace Kavrin {

/// The authorization service: sign-ins per identity provider, refresh, sign-out and the stand-alone code. Contract
/// version 5.8. Its requests carry the title secret and credentials and its replies the tokens, so the transport
/// logs neither.
class AuthorizationApi {
public:
    static const GenDescriptor& Descriptor();
    /// Made once and shared by the registry and every identity built from it.
    static const std::shared_ptr<const Zelmo::Api::Infrastructure::ServiceVersion>& Version();

    /// Each call hands its request unchanged to the caller: no deadline, no copy, no check.
    class AuthorizationApiClient : public TypedClientBase<AuthorizationApiClient> {
    public:
        using Service = AuthorizationApi;

        explicit AuthorizationApiClient(std::shared_ptr<ICaller> caller) : m_Caller(std::move(caller)) {}

        Task<Kavrin::Global::Api::Auth::SignInZelmoResponse> SignInZelmoAsync(
            const Kavrin::Global::Api::Auth::SignInZelmoRequest& request);
        Task<Kavrin::Global::Api::Auth::SignInEpicOnlineServicesResponse> SignInEpicOnlineServicesAsync(
            const Kavrin::Global::Api::Auth::SignInEpicOnlineServicesRequest& request);
        Task<Kavrin::Global::Api::Auth::SignInStadiaResponse> SignInStadiaAsync(
            const Kavrin::Global::Api::Auth::SignInStadiaRequest& request);
        Task<Kavrin::Global::Api::Auth::SignInXboxResponse> SignInXboxAsync(
            const Kavrin::Global::Api::Auth::SignInXboxRequest& request);
        Task<Kavrin::Global::Api::Auth::SignInMsStoreResponse> SignInMsStoreAsync(
            const Kavrin::Global::Api::Auth::SignInMsStoreRequest& request);
        Task<Kavrin::Global::Api::Auth::GetCustomDeveloperStringMsStoreResponse> GetCustomDeveloperStringMsStoreAsync(
            const Kavrin::Global::Api::Auth::GetCustomDeveloperStringMsStoreRequest& request);
        Task<Kavrin::Global::Api::Auth::SignInPsnResponse> SignInPsnAsync(
            const Kavrin::Global::Api::Auth::SignInPsnRequest& request);
        Task<Kavrin::Global::Api::Auth::SignInPsnTokenResponse> SignInPsnTokenAsync(
            const Kavrin::Global::Api::Auth::SignInPsnTokenRequest& request);
        Task<Kavrin::Global::Api::Auth::SignInSteamResponse> SignInSteamAsync(
            const Kavrin::Global::Api::Auth::SignInSteamRequest& request);
        Task<Kavrin::Global::Api::Auth::SignInNintendoResponse> SignInNintendoAsync(
            const Kavrin::Global::Api::Auth::SignInNintendoRequest& request);
        Task<Kavrin::Global::Api::Auth::SignInOculusResponse> SignInOculusAsync(
            const Kavrin::Global::Api::Auth::SignInOculusRequest& request);
        Task<Kavrin::Global::Api::Auth::SignInAppleGameCenterResponse> SignInAppleGameCenterAsync(
            const Kavrin::Global::Api::Auth::SignInAppleGameCenterRequest& request);
        Task<Kavrin::Global::Api::Auth::SignInZelmoAuthTicketResponse> SignInZelmoAuthTicketAsync(
            const Kavrin::Global::Api::Auth::SignInZelmoAuthTicketRequest& request);
        Task<Kavrin::Global::Api::Auth::SignInStandaloneCodeResponse> SignInStandaloneCodeAsync(
            const Kavrin::Global::Api::Auth::SignInStandaloneCodeRequest& request);
        Task<Kavrin::Global::Api::Auth::SignInToolResponse> SignInToolAsync(
            const Kavrin::Global::Api::Auth::SignInToolRequest& request);
        Task<Kavrin::Global::Api::Auth::RefreshUserResponse> RefreshUserAsync(
            const Kavrin::Global::Api::Auth::RefreshUserRequest& request);
        Task<Kavrin::Global::Api::Auth::SignOutUserResponse> SignOutUserAsync(
            const Kavrin::Global::Api::Auth::SignOutUserRequest& request);
        Task<Kavrin::Global::Api::Auth::GetStandaloneSignInCodeResponse> GetStandaloneSignInCodeAsync(
            const Kavrin::Global::Api::Auth::GetStandaloneSignInCodeRequest& request);
        Task<Kavrin::Global::Api::Auth::SignInSecondaryResponse> SignInSecondaryAsync(
            const Kavrin::Global::Api::Auth::SignInSecondaryRequest& request);

    private:
        std::shared_ptr<ICaller> m_Caller;
    };
    using Client = AuthorizationApiClient;
};

}  // namespace Kavrin
