#include "sdk/auth/AuthorizationComponent.h"

#include <fmt/format.h>

#include "engine/core/crypto/Guid.h"
#include "engine/core/device/Device.h"
#include "sdk/auth/EnginePlatform.h"
#include "sdk/core/client/ServiceHelper.h"
#include "sdk/core/helpers/DateTimeExtensions.h"
#include "sdk/core/helpers/EndpointExtensions.h"
#include "sdk/core/helpers/ErrorCodes.h"
#include "sdk/core/helpers/ExceptionText.h"
#include "sdk/core/helpers/RequestsHelper.h"
#include "sdk/core/helpers/TimeHelper.h"
#include "sdk/core/logs/KavrinConstants.h"

namespace Kavrin {
namespace {

using namespace Kavrin::Global::Api::Auth;
using Kavrin::Global::Api::GlobalEndpointDispatcher::EndpointInfo;
using Kavrin::Global::Api::GlobalEndpointDispatcher::GetEnvironmentInfoRequest;
using Kavrin::Global::Api::GlobalEndpointDispatcher::GetEnvironmentInfoResponse;
using Kavrin::Global::Api::GlobalEndpointDispatcher::TitleIdentity;
using Zelmo::Api::Infrastructure::Context::UserContext;

constexpr const char* c_ClassName = "AuthorizationComponent";
constexpr int c_NoDelay = -1;
constexpr std::int64_t c_NoExpiry = -1;

std::string NewSessionId() {
    return Engine::Guid::New().ToString();
}

TitleIdentity Title(const ClientInfo& settings) {
    TitleIdentity title;
    title.SetTitleId(settings.TitleId);
    title.SetTitleSecret(settings.SecretKey);
    return title;
}

// An answer is checked whole before any of it is published, so that a broken one leaves the client as it was.
void RequireEndpoints(const google::protobuf::RepeatedPtrField<EndpointInfo>& endpoints) {
    for (const auto& endpoint : endpoints) {
        if (endpoint.ServiceInfo() == nullptr) {
            throw KavrinSdkException(ErrorCodes::SdkParseError,
                                     "Sign-in answer names an endpoint without its service.");
        }
    }
}

void RequirePresent(const void* part, const char* name) {
    if (part == nullptr) {
        throw KavrinSdkException(ErrorCodes::SdkParseError, fmt::format("Sign-in answer lacks its {}.", name));
    }
}

}  // namespace

Task<void> AuthorizationComponent::Register(const ComponentContext& context) {
    m_ConnectionManager = context.Connections;
    m_Logger = context.Logger;
    m_SdkState = context.States->CreateLinkedObserver<SdkState>();
    m_RequestContext = context.States->CreateLinkedObserver<RequestContextWrapper>();
    m_UserContext = context.States->CreateLinkedObserver<UserContextWrapper>();
    m_ToolContext = context.States->CreateLinkedObserver<ToolContextWrapper>();
    m_ClientInfo = context.States->CreateLinkedObserver<ClientInfo>();
    m_SessionInfo = context.States->CreateLinkedObserver<SdkSessionInfo>();
    m_StandaloneInfo = context.States->CreateLinkedObserver<StandaloneServerWrapper>();

    const Uri dispatcher = Uri::Parse(m_ClientInfo->State()->EnvironmentAddress.value_or(""));
    const auto record = ServiceHelper::Get(GlobalEndpointDispatcherApi::Descriptor().FullName());
    const EndpointInfo endpoint = EndpointExtensions::ToEndpointInfo(dispatcher, record->Name, record->Version.get());
    std::static_pointer_cast<ConnectionManager>(m_ConnectionManager)->AddConnection(endpoint);
    m_ApiEds = m_ConnectionManager->GetConnection<GlobalEndpointDispatcherApi::Client>();

    // Their requests carry the title secret, the credentials and the tokens.
    RequestsHelper::IgnoreBodyRequestsFrom(GlobalEndpointDispatcherApi::Descriptor().FullName());
    RequestsHelper::IgnoreBodyRequestsFrom(AuthorizationApi::Descriptor().FullName());
    co_return;
}

Task<void> AuthorizationComponent::Unregister() {
    return SignOutUser();
}

void AuthorizationComponent::SetPlatformInfo(BuildPlatform buildPlatform,
                                             std::optional<std::string> platformDescription) {
    m_PlatformInfo = AuthPlatformInfo{buildPlatform, std::move(platformDescription)};
}

std::optional<std::string> AuthorizationComponent::UserId() const {
    const auto wrapper = m_UserContext ? m_UserContext->State() : nullptr;
    if (!wrapper || !wrapper->Context || wrapper->Context->Data() == nullptr) {
        return std::nullopt;
    }
    return wrapper->Context->Data()->UserIdentity();
}

std::string AuthorizationComponent::TicketText(const std::vector<std::uint8_t>& ticket, int count) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
        text += fmt::format("{},", ticket[static_cast<std::size_t>(i)]);
    }
    return text + "]";
}

SignInData AuthorizationComponent::GetSignInData() const {
    const auto settings = m_ClientInfo->State();
    SignInData data;
    *data.mutable_title() = Title(*settings);
    auto* runtime = data.mutable_runtime_platform();
    runtime->SetPlatformDescription(m_PlatformInfo ? m_PlatformInfo->PlatformDescription.value_or("") : "");
    data.SetBuildVersion(settings->Version);
    for (const auto& service : ServiceHelper::KnownServices()) {
        *data.mutable_versions()->Add() = service->AsServiceIdentity();
    }
    const Engine::RuntimePlatform platform = Engine::Device::Profile().Platform;
    data.SetBuildPlatform(EnginePlatform::Resolve(static_cast<int>(platform)));
    runtime->SetPlatformInternalId(static_cast<int>(platform));
    if (runtime->PlatformDescription().empty()) {
        runtime->SetPlatformDescription(Engine::Device::PlatformName(platform));
    }
    return data;
}

void AuthorizationComponent::StartSession(bool checkState) {
    if (checkState) {
        const auto state = m_SdkState->State();
        if (!state || state->State != OnlineState::Offline) {
            throw KavrinSdkException(ErrorCodes::SdkInvalidState, "Already online.");
        }
    }
    if (!m_ApiAuth) {
        m_ApiAuth = m_ConnectionManager->GetConnection<AuthorizationApi::Client>();
    }
    const auto published = m_SessionInfo->State();
    m_TempSession =
        published ? std::make_shared<SdkSessionInfo>(*published, nullptr) : std::make_shared<SdkSessionInfo>();
    m_TempSession->StartTime = Engine::DateTime::UtcNow();
}

void AuthorizationComponent::SignInProcess(const ZelmoRequestContext& requestContext, const EndpointList& endpoints,
                                           std::shared_ptr<const UserContext> userContext, const std::string& sessionId,
                                           int refreshDelaySeconds, std::int64_t date, std::int64_t expiresAt) {
    if (date >= 1) {
        TimeHelper::Initialize(date);
    }
    m_ConnectionManager->UpdateToken(requestContext.Token());
    m_ConnectionManager->AddConnections(endpoints);
    if (refreshDelaySeconds != c_NoDelay) {
        m_RefreshTime = Engine::DateTime::UtcNow().AddSeconds(refreshDelaySeconds);
    } else if (expiresAt != c_NoExpiry) {
        m_RefreshTime = DateTimeExtensions::FromUnixMilliseconds(expiresAt).AddSeconds(-10);
    }
    m_KernelSessionId = sessionId;
    m_TempSession->SessionId = sessionId;
    m_TempSession->StartTime = DateTimeExtensions::FromUnixMilliseconds(date);
    // Set before the record is published, so that no reader ever sees it change.
    if (userContext && userContext->Data() != nullptr) {
        m_TempSession->UserId = userContext->Data()->UserIdentity();
    }
    m_SessionInfo->Update(m_TempSession);
    m_RequestContext->Update(std::make_shared<RequestContextWrapper>(
        RequestContextWrapper{std::make_shared<const ZelmoRequestContext>(requestContext)}));
    if (userContext) {
        m_UserContext->Update(std::make_shared<UserContextWrapper>(UserContextWrapper{userContext}));
    }
    PublishState(OnlineState::Online);
}

void AuthorizationComponent::PublishState(OnlineState state) {
    const auto current = m_SdkState->State();
    m_SdkState->Update(std::make_shared<SdkState>(state, current && current->Suspended));
}

void AuthorizationComponent::LogError(const std::string& format, const std::vector<LogArgument>& arguments) {
    m_Logger->Log(KavrinLogType::Error, KavrinConstants::ErrorCategory(c_ClassName), format, arguments);
}

Task<GetEnvironmentInfoResponse> AuthorizationComponent::GetEnvironmentInfo() {
    const auto record = ServiceHelper::Get(AuthorizationApi::Descriptor().FullName());
    GetEnvironmentInfoRequest request;
    *request.mutable_authorization() = record->AsServiceIdentity();
    *request.mutable_title() = Title(*m_ClientInfo->State());
    request.SetBuildVersion(record->BuildInfo.Version());
    auto pending = m_ApiEds->GetEnvironmentInfoAsync(request);
    GetEnvironmentInfoResponse response = co_await pending;
    if (response.Environment() == nullptr || response.Environment()->Endpoint() == nullptr) {
        throw KavrinSdkException(ErrorCodes::SdkParseError, "Environment answer names no endpoint.");
    }
    std::static_pointer_cast<ConnectionManager>(m_ConnectionManager)
        ->AddConnection(*response.Environment()->Endpoint());
    co_return response;
}

template <class TResponse, class TRequest, class Fill>
Task<TResponse> AuthorizationComponent::SignInPlatform(
    Task<TResponse> (AuthorizationApi::Client::*call)(const TRequest&), Fill fill) {
    StartSession(true);
    TRequest request;
    *request.mutable_data() = GetSignInData();
    fill(request);
    auto pending = ((*m_ApiAuth).*call)(request);
    TResponse response = co_await pending;
    const SignInResponse* data = response.Data();
    RequirePresent(data, "data");
    RequirePresent(data->RequestContext(), "request context");
    RequirePresent(data->UserContext(), "user context");
    RequirePresent(data->UserContext()->Data(), "user context data");
    RequireEndpoints(data->Endpoints());
    auto userContext = std::make_shared<const UserContext>(*data->UserContext());
    SignInProcess(*data->RequestContext(), data->Endpoints(), userContext, userContext->Data()->KernelSessionId(),
                  data->RefreshAfterSeconds(), data->Date(), c_NoExpiry);
    co_return response;
}

Task<SignInZelmoResponse> AuthorizationComponent::SignInZelmo(Text<std::string> login) {
    return SignInPlatform(&AuthorizationApi::Client::SignInZelmoAsync,
                          [login](SignInZelmoRequest& request) { request.SetLogin(login); });
}

Task<SignInEpicOnlineServicesResponse> AuthorizationComponent::SignInEpicOnlineServices(Text<std::string> token) {
    return SignInPlatform(&AuthorizationApi::Client::SignInEpicOnlineServicesAsync,
                          [token](SignInEpicOnlineServicesRequest& request) { request.SetAuthAccessToken(token); });
}

Task<SignInSteamResponse> AuthorizationComponent::SignInSteam(std::optional<std::vector<std::uint8_t>> ticket,
                                                              int ticketLength) {
    // A negative length is refused with the others: it would send an empty ticket.
    if (!ticket || ticket->empty() || ticketLength <= 0 || static_cast<std::size_t>(ticketLength) > ticket->size()) {
        return Task<SignInSteamResponse>::FromError(std::make_exception_ptr(
            KavrinSdkException(ErrorCodes::SdkInvalidParameter, "Invalid ticket array length")));
    }
    const std::string text = TicketText(*ticket, ticketLength);
    return SignInPlatform(&AuthorizationApi::Client::SignInSteamAsync,
                          [text](SignInSteamRequest& request) { request.SetAuthSessionTicket(text); });
}

Task<SignInPsnResponse> AuthorizationComponent::SignInPsn(Text<std::string> authCode, int issuerId) {
    return SignInPlatform(&AuthorizationApi::Client::SignInPsnAsync, [authCode, issuerId](SignInPsnRequest& request) {
        request.SetAuthCode(authCode);
        request.SetIssuerId(issuerId);
    });
}

Task<SignInPsnTokenResponse> AuthorizationComponent::SignInPsnToken(Text<std::string> idToken) {
    return SignInPlatform(&AuthorizationApi::Client::SignInPsnTokenAsync,
                          [idToken](SignInPsnTokenRequest& request) { request.SetIdToken(idToken); });
}

Task<SignInStadiaResponse> AuthorizationComponent::SignInStadia(Text<std::string> authAccessToken) {
    return SignInPlatform(
        &AuthorizationApi::Client::SignInStadiaAsync,
        [authAccessToken](SignInStadiaRequest& request) { request.SetAuthAccessToken(authAccessToken); });
}

Task<SignInXboxResponse> AuthorizationComponent::SignInXbox(Text<std::string> xstsClientToken) {
    return SignInPlatform(&AuthorizationApi::Client::SignInXboxAsync, [xstsClientToken](SignInXboxRequest& request) {
        request.SetXstsClientToken(xstsClientToken);
    });
}

Task<SignInMsStoreResponse> AuthorizationComponent::SignInMsStore(Text<std::string> xstsClientToken,
                                                                  Text<std::string> xstoreClientToken) {
    return SignInPlatform(&AuthorizationApi::Client::SignInMsStoreAsync,
                          [xstsClientToken, xstoreClientToken](SignInMsStoreRequest& request) {
                              request.SetXstsClientToken(xstsClientToken);
                              request.SetXstoreClientToken(xstoreClientToken);
                          });
}

Task<SignInNintendoResponse> AuthorizationComponent::SignInNintendo(Text<std::string> identityToken) {
    return SignInPlatform(&AuthorizationApi::Client::SignInNintendoAsync,
                          [identityToken](SignInNintendoRequest& request) { request.SetIdentityToken(identityToken); });
}

Task<SignInOculusResponse> AuthorizationComponent::SignInOculus(std::int64_t oculusUserId, Text<std::string> nonce) {
    return SignInPlatform(&AuthorizationApi::Client::SignInOculusAsync,
                          [oculusUserId, nonce](SignInOculusRequest& request) {
                              request.SetNonce(nonce);
                              request.SetUserId(oculusUserId);
                          });
}

Task<SignInZelmoAuthTicketResponse> AuthorizationComponent::SignInZelmoAuthTicket(Text<std::string> zelmoAuthTicket) {
    StartSession(false);
    SignInZelmoAuthTicketRequest request;
    *request.mutable_data() = GetSignInData();
    request.SetZelmoAuthTicket(zelmoAuthTicket);
    auto pending = m_ApiAuth->SignInZelmoAuthTicketAsync(request);
    SignInZelmoAuthTicketResponse response = co_await pending;
    RequirePresent(response.RequestContext(), "request context");
    RequireEndpoints(response.Endpoints());
    SignInProcess(*response.RequestContext(), response.Endpoints(), nullptr, NewSessionId(), c_NoDelay, response.Date(),
                  c_NoExpiry);
    co_return response;
}

Task<SignInStandaloneCodeResponse> AuthorizationComponent::SignInStandaloneCode(Text<std::string> standaloneCode) {
    StartSession(false);
    SignInStandaloneCodeRequest request;
    *request.mutable_data() = GetSignInData();
    request.SetStandaloneCode(standaloneCode);
    auto pending = m_ApiAuth->SignInStandaloneCodeAsync(request);
    SignInStandaloneCodeResponse response = co_await pending;
    RequirePresent(response.RequestContext(), "request context");
    RequireEndpoints(response.Endpoints());
    SignInProcess(*response.RequestContext(), response.Endpoints(), nullptr, NewSessionId(), c_NoDelay, response.Date(),
                  c_NoExpiry);
    m_StandaloneInfo->Update(
        std::make_shared<StandaloneServerWrapper>(StandaloneServerWrapper{response.ServerToken()}));
    co_return response;
}

Task<SignInToolResponse> AuthorizationComponent::SignInTool() {
    StartSession(false);
    SignInToolRequest request;
    for (const auto& service : ServiceHelper::KnownServices()) {
        *request.mutable_versions()->Add() = service->AsServiceIdentity();
    }
    *request.mutable_title() = Title(*m_ClientInfo->State());
    auto pending = m_ApiAuth->SignInToolAsync(request);
    SignInToolResponse response = co_await pending;
    RequirePresent(response.RequestContext(), "request context");
    RequireEndpoints(response.Endpoints());
    SignInProcess(*response.RequestContext(), response.Endpoints(), nullptr, NewSessionId(), c_NoDelay, response.Date(),
                  response.ExpiresAt());
    m_RefreshTime = DateTimeExtensions::FromUnixMilliseconds(response.ExpiresAt()).AddSeconds(-5);
    std::shared_ptr<const Zelmo::Api::Infrastructure::Context::ToolContext> tool;
    if (response.ToolContext() != nullptr) {
        tool = std::make_shared<const Zelmo::Api::Infrastructure::Context::ToolContext>(*response.ToolContext());
    }
    m_ToolContext->Update(std::make_shared<ToolContextWrapper>(ToolContextWrapper{tool}));
    co_return response;
}

Task<void> AuthorizationComponent::SignOutUser() {
    const auto state = m_SdkState->State();
    const auto user = m_UserContext->State();
    if (state && state->State == OnlineState::Online && user) {
        SignOutUserRequest request;
        const auto requestContext = m_RequestContext->State();
        request.SetRequestContext(requestContext ? requestContext->Context.get() : nullptr);
        request.SetUserContext(user->Context.get());
        auto pending = m_ApiAuth->SignOutUserAsync(request);
        co_await pending;
    }
    PublishState(OnlineState::Offline);
}

Task<GetStandaloneSignInCodeResponse> AuthorizationComponent::GetStandaloneSignInCode() {
    const auto user = m_UserContext->State();
    if (!user || !user->Context) {
        throw KavrinSdkException(ErrorCodes::SdkInternalError, "UserContext is required, perform authorization first.");
    }
    GetStandaloneSignInCodeRequest request;
    request.SetUserContext(user->Context.get());
    auto pending = m_ApiAuth->GetStandaloneSignInCodeAsync(request);
    co_return co_await pending;
}

bool AuthorizationComponent::IsBackgroundUpdateReady() {
    const auto state = m_SdkState ? m_SdkState->State() : nullptr;
    return state && state->State == OnlineState::Online && !state->Suspended &&
           Engine::DateTime::UtcNow() > m_RefreshTime;
}

Task<void> AuthorizationComponent::BackgroundUpdate() {
    const auto user = m_UserContext->State();
    const auto tool = m_ToolContext->State();
    std::exception_ptr failure;
    try {
        if (user && user->Context) {
            RefreshUserRequest request;
            const auto requestContext = m_RequestContext->State();
            request.SetRequestContext(requestContext ? requestContext->Context.get() : nullptr);
            request.SetUserContext(user->Context.get());
            auto pending = m_ApiAuth->RefreshUserAsync(request);
            const RefreshUserResponse response = co_await pending;
            RequirePresent(response.RequestContext(), "request context");
            m_ConnectionManager->UpdateToken(response.RequestContext()->Token());
            m_RequestContext->Update(std::make_shared<RequestContextWrapper>(
                RequestContextWrapper{std::make_shared<const ZelmoRequestContext>(*response.RequestContext())}));
            m_RefreshTime = Engine::DateTime::UtcNow().AddSeconds(response.RefreshAfterSeconds());
        } else if (tool && tool->Context) {
            auto pending = SignInTool();
            co_await pending;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        LogError("Failed to refresh session, reconnect is required. Error: {0}",
                 {ExceptionText::ErrorMessage(failure)});
        PublishState(OnlineState::Offline);
    }
}

}  // namespace Kavrin
