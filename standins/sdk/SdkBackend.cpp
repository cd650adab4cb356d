#include "standins/sdk/SdkBackend.h"

#include <fmt/format.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/crypto/Crypto.h"
#include "engine/core/crypto/Guid.h"
#include "engine/core/text/Strings.h"

namespace StandIns {
namespace {

const Registered<SdkBackend> c_SdkBackend;

constexpr const char* c_Dispatcher = "Kavrin.Global.Api.GlobalEndpointDispatcher.GlobalEndpointDispatcherApi";
constexpr const char* c_Authorization = "Kavrin.Global.Api.Auth.AuthorizationApi";
constexpr const char* c_CrossSave = "Kavrin.Api.CrossSave.CrossSaveApi";
constexpr const char* c_ContainerTransfer = "Kavrin.Api.ContainerTransfer.ContainerTransferApi";
constexpr const char* c_Account = "Kavrin.Api.Account.AccountApi";
constexpr const char* c_Banner = "Kavrin.Api.Banner.BannerApi";
constexpr const char* c_Telemetry = "Kavrin.Api.Telemetry.TelemetryApi";
constexpr const char* c_Facts = "Kavrin.Api.Facts.FactsApi";
constexpr const char* c_Mods = "Kavrin.Api.Mod.ModApi";

// Statuses of the shared error codes.
constexpr int c_InvalidArgument = 3;
constexpr int c_Unimplemented = 12;
constexpr int c_Unauthenticated = 16;
constexpr int c_InvalidCredentials = 401;
constexpr int c_InvalidToken = 411;
constexpr int c_InvalidTitleId = 453;
constexpr int c_SecretNotFound = 461;
constexpr int c_InvalidStandaloneCode = 465;
constexpr int c_IncompatibleMajorVersion = 1205;

// How long the sessions of the sign-ins that answer with an expiry (ticket, stand-alone code, tool) last.
constexpr std::int64_t c_SessionMilliseconds = 3'600'000;

// The platform sign-ins: the provider that each names, and the field of its credential.
struct PlatformSignIn {
    const char* Provider;
    int ProviderNumber;
    int Credential;
};

const std::map<std::string, PlatformSignIn> c_PlatformSignIns = {
    {"SignInZelmo", {"zelmo", 100, 2}},     {"SignInEpicOnlineServices", {"eos", 1, 2}},
    {"SignInStadia", {"stadia", 2, 2}},     {"SignInXbox", {"xbox", 3, 2}},
    {"SignInMsStore", {"msstore", 6, 2}},   {"SignInPsn", {"psn", 4, 2}},
    {"SignInPsnToken", {"psn", 4, 2}},      {"SignInSteam", {"steam", 0, 2}},
    {"SignInNintendo", {"nintendo", 5, 2}}, {"SignInOculus", {"oculus", 7, 2}},
};

std::int64_t NowMilliseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

std::string RandomHex(std::size_t bytes) {
    return Engine::Strings::ToHex(Engine::Crypto::RandomBytes(bytes));
}

// "[20,0,255,]": each byte and a comma.
bool IsTicketText(const std::string& text) {
    if (text.size() < 3 || text.front() != '[' || text.back() != ']' || text[text.size() - 2] != ',') {
        return false;
    }
    for (const std::string& value : Engine::Strings::Split(text.substr(1, text.size() - 3), ',')) {
        if (value.empty() || value.size() > 3 || value.find_first_not_of("0123456789") != std::string::npos ||
            std::stoi(value) > 255) {
            return false;
        }
    }
    return true;
}

}  // namespace

SdkBackend::SdkBackend(World& world) : m_World(world) {
    nlohmann::json state = world.LoadState("sdk");
    m_TitleId = state.value("titleId", "zr-companion");
    m_TitleSecret = state.value("titleSecret", RandomHex(16));
    m_SigningKey = state.value("signingKey", RandomHex(32));
    world.SaveState("sdk", {{"titleId", m_TitleId}, {"titleSecret", m_TitleSecret}, {"signingKey", m_SigningKey}});

    world.Route("POST", fmt::format("/{}/GetEnvironmentInfo", Engine::Strings::Replace(c_Dispatcher, ".", "\\.")),
                [this](const WebCall& call) { return Dispatch(call); });
    world.Route("POST", fmt::format("/{}/(\\w+)", Engine::Strings::Replace(c_Authorization, ".", "\\.")),
                [this](const WebCall& call) { return Authorize(call, call.Captures.at(0)); });

    world.Publish("sdk.environment_address", "https://" + world.WebHost(), "sdk-example");
    world.Publish("sdk.title_id", m_TitleId, "sdk-example");
    world.Publish("sdk.title_secret", m_TitleSecret, "sdk-example");

    auto& commands = world.GetCommands();
    commands.Add("sdk fail", "CALL STATUS [MESSAGE]", "Fail the next call of that name with a status",
                 [this](const Arguments& arguments) {
                     m_Failures[arguments.Text(0)] = {arguments.Int(1), arguments.Text(2, "Failed by command")};
                     return "";
                 });
    commands.Add("sdk refresh", "SECONDS", "Ask for a token refresh this long after each sign-in",
                 [this](const Arguments& arguments) {
                     m_RefreshAfterSeconds = arguments.Int(0);
                     return "";
                 });
    commands.Add("sdk revoke", "", "End every session, so that its token is refused", [this](const Arguments&) {
        m_Tokens.clear();
        return "";
    });
    commands.Add("sdk sessions", "", "Count the live sessions",
                 [this](const Arguments&) { return std::to_string(m_Tokens.size()); });
}

WebReply SdkBackend::Reply(const ProtoWriter& message) {
    WebReply reply{200, FrameCall(message.Data()), "application/grpc"};
    reply.Headers["grpc-status"] = "0";
    return reply;
}

WebReply SdkBackend::Status(int status, const std::string& message) {
    WebReply reply{200, "", "application/grpc"};
    reply.Headers["grpc-status"] = std::to_string(status);
    reply.Headers["grpc-message"] = message;
    reply.Headers["x-error-correlation-id"] = Engine::Guid::New().ToString();
    return reply;
}

std::string SdkBackend::NewId() const {
    return Engine::Guid::New().ToString();
}

void SdkBackend::RouteCalls(World& world, const std::string& service,
                            std::function<WebReply(const WebCall&, const std::string&)> serve) {
    world.Route("POST", fmt::format("/{}/(\\w+)", Engine::Strings::Replace(service, ".", "\\.")),
                [&world, serve = std::move(serve)](const WebCall& call) {
                    const std::string& method = call.Captures.at(0);
                    if (auto failure = world.Get<SdkBackend>().TakeFailure(method)) {
                        return *failure;
                    }
                    return serve(call, method);
                });
}

std::optional<WebReply> SdkBackend::TakeFailure(const std::string& method) {
    const auto found = m_Failures.find(method);
    if (found == m_Failures.end()) {
        return std::nullopt;
    }
    WebReply reply = Status(found->second.Status, found->second.Message);
    m_Failures.erase(found);
    return reply;
}

std::optional<WebReply> SdkBackend::CheckTitle(const ProtoMessage& title) const {
    if (title.Text(1) != m_TitleId) {
        return Status(c_InvalidTitleId, "Unknown title");
    }
    if (!Engine::Crypto::SecretsEqual(Engine::AsBytes(title.Text(2)), Engine::AsBytes(m_TitleSecret))) {
        return Status(c_SecretNotFound, "The title secret is wrong");
    }
    return std::nullopt;
}

WebReply SdkBackend::Dispatch(const WebCall& call) {
    if (auto failure = TakeFailure("GetEnvironmentInfo")) {
        return *failure;
    }
    const ProtoMessage request = ProtoMessage::Read(UnframeCall(call.Body));
    if (auto refused = CheckTitle(request.Message(2))) {
        return *refused;
    }
    const ProtoMessage authorization = request.Message(1);
    if (authorization.Text(1) != c_Authorization || authorization.Message(2).Number(1) != 5) {
        return Status(c_IncompatibleMajorVersion, "The client's authorization contract is not served here");
    }
    m_World.GetJournal().Record("sdk.discovery", {{"version", std::to_string(authorization.Message(2).Number(1)) + "." +
                                                                  std::to_string(authorization.Message(2).Number(2))}});
    ProtoWriter environment;
    environment.Text(1, "local").Number(2, 1).Message(3, Endpoint(c_Authorization, 5, 8));
    return Reply(ProtoWriter().Number(1, NowMilliseconds()).Message(2, environment));
}

ProtoWriter SdkBackend::Endpoint(const std::string& service, int major, int minor) const {
    const std::string host = m_World.WebHost();
    const std::size_t colon = host.rfind(':');
    ProtoWriter version;
    version.Number(1, major).Number(2, minor);
    ProtoWriter identity;
    identity.Text(1, service).Message(2, version);
    ProtoWriter endpoint;
    endpoint.Message(1, identity).Text(2, host.substr(0, colon)).Number(3, std::stoi(host.substr(colon + 1)));
    return endpoint;
}

std::variant<std::string, WebReply> SdkBackend::CheckUser(const WebCall& call, const ProtoMessage& userContext) const {
    const Session* session = Bearer(call);
    if (session == nullptr) {
        return Status(c_Unauthenticated, "The bearer token is missing, unknown or ended");
    }
    if (!SignatureHolds(userContext)) {
        return Status(c_InvalidToken, "The user context's signature does not hold");
    }
    if (userContext.Message(1).Text(1) != session->UserId) {
        return Status(c_InvalidToken, "The user context belongs to another session");
    }
    return session->UserId;
}

ProtoWriter SdkBackend::UserContext(const std::string& userId, const std::string& provider,
                                    const std::string& sessionId) const {
    ProtoWriter data;
    data.Text(1, userId).Text(2, m_TitleId).Text(3, "android").Text(4, sessionId).Text(5, provider).Number(6, 1);
    const auto signature = Engine::Crypto::HmacSha256(Engine::AsBytes(m_SigningKey), Engine::AsBytes(data.Data()));
    return ProtoWriter().Message(1, data).Bytes(2, std::string(signature.begin(), signature.end()));
}

bool SdkBackend::SignatureHolds(const ProtoMessage& userContext) const {
    const ProtoField* data = userContext.Find(1);
    const ProtoField* signature = userContext.Find(2);
    if (data == nullptr || signature == nullptr) {
        return false;
    }
    const auto expected = Engine::Crypto::HmacSha256(Engine::AsBytes(m_SigningKey), Engine::AsBytes(data->Bytes));
    return Engine::Crypto::SecretsEqual(expected, Engine::AsBytes(signature->Bytes));
}

ProtoWriter SdkBackend::RequestContext(const Session& session) {
    const std::string token = RandomHex(24);
    m_Tokens[token] = session;
    return ProtoWriter().Text(1, token);
}

const SdkBackend::Session* SdkBackend::Bearer(const WebCall& call) const {
    const std::string header = call.Header("authorization");
    if (!header.starts_with("Bearer ")) {
        return nullptr;
    }
    const auto found = m_Tokens.find(header.substr(7));
    return found == m_Tokens.end() ? nullptr : &found->second;
}

WebReply SdkBackend::Authorize(const WebCall& call, const std::string& method) {
    if (call.Header("content-type") != "application/grpc") {
        return WebReply{415, "Calls are application/grpc"};
    }
    if (auto failure = TakeFailure(method)) {
        return *failure;
    }
    ProtoMessage request;
    try {
        request = ProtoMessage::Read(UnframeCall(call.Body));
    } catch (const ProtoError& error) {
        return Status(c_InvalidArgument, error.what());
    }
    m_World.GetJournal().Record("sdk.call", {{"call", method}});
    if (c_PlatformSignIns.contains(method)) {
        return SignIn(method, request);
    }
    if (method == "SignInZelmoAuthTicket" || method == "SignInStandaloneCode" || method == "SignInTool") {
        return SignInOther(method, request);
    }
    if (method == "RefreshUser" || method == "SignOutUser" || method == "GetStandaloneSignInCode") {
        return SessionCall(call, method, request);
    }
    return Status(c_Unimplemented, "The call " + method + " is not served here");
}

WebReply SdkBackend::SignIn(const std::string& method, const ProtoMessage& request) {
    const PlatformSignIn& platform = c_PlatformSignIns.at(method);
    const ProtoMessage data = request.Message(1);
    if (auto refused = CheckTitle(data.Message(1))) {
        return *refused;
    }
    const std::string credential = request.Text(platform.Credential);
    if (credential.empty() || (method == "SignInSteam" && !IsTicketText(credential))) {
        return Status(c_InvalidCredentials, "The credential is missing or malformed");
    }
    // A player is known by provider and credential; only the back end's own login shows its name.
    const std::string userId =
        method == "SignInZelmo"
            ? "zelmo-" + credential
            : std::string(platform.Provider) + "-" +
                  Engine::Strings::ToHex(Engine::Crypto::Sha256(Engine::AsBytes(credential))).substr(0, 12);
    const std::string sessionId = NewId();
    m_World.GetJournal().Record("sdk.signin", {{"call", method}, {"provider", platform.Provider}});
    ProtoWriter answer;
    answer.Message(1, RequestContext({userId, platform.Provider}))
        .Message(2, UserContext(userId, platform.Provider, sessionId))
        .Message(3, Endpoint(c_Authorization, 5, 8))
        .Message(3, Endpoint(c_CrossSave, 2, 1))
        .Message(3, Endpoint(c_ContainerTransfer, 1, 0))
        .Message(3, Endpoint(c_Account, 1, 6))
        .Message(3, Endpoint(c_Banner, 1, 3))
        .Message(3, Endpoint(c_Telemetry, 1, 3))
        .Message(3, Endpoint(c_Facts, 5, 1))
        .Message(3, Endpoint(c_Mods, 2, 1))
        .Number(4, NowMilliseconds())
        .Number(5, m_RefreshAfterSeconds)
        .Number(9, platform.ProviderNumber)
        .Number(10, static_cast<std::int64_t>(data.Number(4)));
    return Reply(ProtoWriter().Message(1, answer));
}

WebReply SdkBackend::SignInOther(const std::string& method, const ProtoMessage& request) {
    const bool tool = method == "SignInTool";
    if (auto refused = CheckTitle(tool ? request.Message(2) : request.Message(1).Message(1))) {
        return *refused;
    }
    const std::int64_t now = NowMilliseconds();
    const std::int64_t expiresAt = now + c_SessionMilliseconds;
    if (tool) {
        ProtoWriter data;
        data.Text(1, m_TitleId).Text(2, NewId());
        const auto signature = Engine::Crypto::HmacSha256(Engine::AsBytes(m_SigningKey), Engine::AsBytes(data.Data()));
        ProtoWriter context;
        context.Message(1, data).Bytes(2, std::string(signature.begin(), signature.end()));
        return Reply(ProtoWriter()
                         .Message(1, RequestContext({"tool", "tool"}))
                         .Message(2, context)
                         .Message(3, Endpoint(c_Authorization, 5, 8))
                         .Number(4, now)
                         .Number(5, expiresAt));
    }
    const std::string secret = request.Text(2);
    if (method == "SignInStandaloneCode") {
        if (m_StandaloneCodes.erase(secret) == 0) {
            return Status(c_InvalidStandaloneCode, "The stand-alone code is unknown or used");
        }
        return Reply(ProtoWriter()
                         .Message(1, RequestContext({"standalone", "standalone"}))
                         .Message(2, Endpoint(c_Authorization, 5, 8))
                         .Number(3, now)
                         .Text(4, RandomHex(16))
                         .Number(5, expiresAt));
    }
    if (secret.empty()) {
        return Status(c_InvalidCredentials, "The ticket is missing");
    }
    return Reply(ProtoWriter()
                     .Message(1, RequestContext({"ticket-user", "zelmo"}))
                     .Message(2, Endpoint(c_Authorization, 5, 8))
                     .Number(3, now)
                     .Number(4, expiresAt));
}

WebReply SdkBackend::SessionCall(const WebCall& call, const std::string& method, const ProtoMessage& request) {
    const ProtoMessage userContext = method == "GetStandaloneSignInCode" ? request.Message(1) : request.Message(2);
    if (auto refused = CheckUser(call, userContext); std::holds_alternative<WebReply>(refused)) {
        return std::get<WebReply>(refused);
    }
    const Session* session = Bearer(call);
    if (method == "GetStandaloneSignInCode") {
        const std::string code = RandomHex(4);
        m_StandaloneCodes.insert(code);
        return Reply(ProtoWriter().Text(1, code));
    }
    const Session kept = *session;
    m_Tokens.erase(call.Header("authorization").substr(7));
    if (method == "SignOutUser") {
        return Reply(ProtoWriter());
    }
    return Reply(ProtoWriter().Message(1, RequestContext(kept)).Number(2, m_RefreshAfterSeconds));
}

}  // namespace StandIns
