#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/time/DateTime.h"
#include "sdk/auth/AuthPlatformInfo.h"
#include "sdk/auth/AuthorizationApi.h"
#include "sdk/auth/GlobalEndpointDispatcherApi.h"
#include "sdk/core/client/IKavrinSdkComponent.h"
#include "sdk/core/helpers/ABackgroundUpdate.h"
#include "sdk/core/states/SdkStates.h"

namespace Kavrin {

/// Brings the client online and keeps it there: asks the endpoint dispatcher for the title's environment, signs in
/// through one identity provider, publishes the token, the contexts, the session and the Online state for every other
/// component, refreshes the token in the background and signs out when it is unregistered (last of all components).
///
/// Operations return tasks that carry every failure. The caller runs one sign-in, sign-out or code request at a time;
/// the client runs its refresh. The title secret and the credentials go only into requests, never into a log.
class AuthorizationComponent : public ABackgroundUpdate, public IKavrinSdkComponent {
public:
    using BuildPlatform = Kavrin::Global::Api::Auth::BuildPlatform;
    template <class T>
    using Text = std::optional<T>;

    Task<void> Register(const ComponentContext& context) override;
    int GetDisposePriority() const override { return DisposePriority::Authorization; }
    /// Signs out.
    Task<void> Unregister() override;

    /// Only the description reaches the sign-ins.
    void SetPlatformInfo(BuildPlatform buildPlatform, std::optional<std::string> platformDescription);
    const std::optional<AuthPlatformInfo>& PlatformInfo() const { return m_PlatformInfo; }
    /// The published user context's user identity; absent without one.
    std::optional<std::string> UserId() const;
    const std::optional<std::string>& KernelSessionId() const { return m_KernelSessionId; }

    /// Adds the authorization service's endpoint that the dispatcher names.
    Task<Kavrin::Global::Api::GlobalEndpointDispatcher::GetEnvironmentInfoResponse> GetEnvironmentInfo();

    // The platform sign-ins fail with 123 "Already online." unless the client is offline, and with 121 before
    // GetEnvironmentInfo has completed. An absent text fails with Contracts::ArgumentNullError.
    Task<Kavrin::Global::Api::Auth::SignInZelmoResponse> SignInZelmo(Text<std::string> login);
    Task<Kavrin::Global::Api::Auth::SignInEpicOnlineServicesResponse> SignInEpicOnlineServices(
        Text<std::string> authAccessToken);
    /// Refuses an absent or empty ticket, a length of 0, below 0 or beyond the ticket with 120, before anything else.
    Task<Kavrin::Global::Api::Auth::SignInSteamResponse> SignInSteam(std::optional<std::vector<std::uint8_t>> ticket,
                                                                     int ticketLength);
    Task<Kavrin::Global::Api::Auth::SignInPsnResponse> SignInPsn(Text<std::string> authCode, int issuerId);
    Task<Kavrin::Global::Api::Auth::SignInPsnTokenResponse> SignInPsnToken(Text<std::string> idToken);
    Task<Kavrin::Global::Api::Auth::SignInStadiaResponse> SignInStadia(Text<std::string> authAccessToken);
    Task<Kavrin::Global::Api::Auth::SignInXboxResponse> SignInXbox(Text<std::string> xstsClientToken);
    Task<Kavrin::Global::Api::Auth::SignInMsStoreResponse> SignInMsStore(Text<std::string> xstsClientToken,
                                                                         Text<std::string> xstoreClientToken);
    Task<Kavrin::Global::Api::Auth::SignInNintendoResponse> SignInNintendo(Text<std::string> identityToken);
    Task<Kavrin::Global::Api::Auth::SignInOculusResponse> SignInOculus(std::int64_t oculusUserId,
                                                                       Text<std::string> nonce);
    // These three also work while online, and leave the user and tool contexts as they are.
    Task<Kavrin::Global::Api::Auth::SignInZelmoAuthTicketResponse> SignInZelmoAuthTicket(
        Text<std::string> zelmoAuthTicket);
    Task<Kavrin::Global::Api::Auth::SignInStandaloneCodeResponse> SignInStandaloneCode(
        Text<std::string> standaloneCode);
    Task<Kavrin::Global::Api::Auth::SignInToolResponse> SignInTool();

    /// Tells the back end while online with a user context; goes offline in any case. Contexts stay.
    Task<void> SignOutUser();
    /// Fails with 103 before a user sign-in.
    Task<Kavrin::Global::Api::Auth::GetStandaloneSignInCodeResponse> GetStandaloneSignInCode();

    /// When the next refresh is due.
    Engine::DateTime RefreshTime() const { return m_RefreshTime; }

    /// "[20,0,255,]": each byte and a comma.
    static std::string TicketText(const std::vector<std::uint8_t>& ticket, int count);

protected:
    bool IsBackgroundUpdateReady() override;
    Task<void> BackgroundUpdate() override;

private:
    using EndpointList =
        google::protobuf::RepeatedPtrField<Kavrin::Global::Api::GlobalEndpointDispatcher::EndpointInfo>;

    Kavrin::Global::Api::Auth::SignInData GetSignInData() const;
    /// The state check (unless skipped), the authorization client and a new pending session record.
    void StartSession(bool checkState);
    template <class TResponse, class TRequest, class Fill>
    Task<TResponse> SignInPlatform(Task<TResponse> (AuthorizationApi::Client::*call)(const TRequest&), Fill fill);
    void SignInProcess(const Kavrin::Global::Api::Auth::ZelmoRequestContext& requestContext,
                       const EndpointList& endpoints,
                       std::shared_ptr<const Zelmo::Api::Infrastructure::Context::UserContext> userContext,
                       const std::string& sessionId, int refreshDelaySeconds, std::int64_t date,
                       std::int64_t expiresAt);
    void PublishState(OnlineState state);
    void LogError(const std::string& format, const std::vector<LogArgument>& arguments);

    std::shared_ptr<IConnectionManager> m_ConnectionManager;
    std::shared_ptr<IKavrinSdkLogger> m_Logger;
    std::unique_ptr<StateObserver<SdkState>> m_SdkState;
    std::shared_ptr<GlobalEndpointDispatcherApi::Client> m_ApiEds;
    std::shared_ptr<AuthorizationApi::Client> m_ApiAuth;
    std::unique_ptr<StateObserver<ClientInfo>> m_ClientInfo;
    std::unique_ptr<StateObserver<SdkSessionInfo>> m_SessionInfo;
    std::unique_ptr<StateObserver<StandaloneServerWrapper>> m_StandaloneInfo;
    std::unique_ptr<StateObserver<RequestContextWrapper>> m_RequestContext;
    std::unique_ptr<StateObserver<UserContextWrapper>> m_UserContext;
    std::unique_ptr<StateObserver<ToolContextWrapper>> m_ToolContext;
    std::shared_ptr<SdkSessionInfo> m_TempSession;
    Engine::DateTime m_RefreshTime = Engine::DateTime::MinValue();
    std::optional<std::string> m_KernelSessionId;
    std::optional<AuthPlatformInfo> m_PlatformInfo;
};

}  // namespace Kavrin
