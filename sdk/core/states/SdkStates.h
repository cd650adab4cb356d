#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Authorization/AuthorizationContracts.pb.h"
#include "Context/ServerContext.pb.h"
#include "Context/ToolContext.pb.h"
#include "Context/UserContext.pb.h"
#include "engine/core/time/DateTime.h"
#include "sdk/core/states/KavrinSdkSettings.h"

// The shared states of the client, each replaced whole by a new object on every change.
namespace Kavrin {

/// The address of the built-in endpoint dispatcher: HTTPS on port 11702.
std::string BuiltInDispatcherAddress();

/// A snapshot of the settings, the dispatcher's address filled in.
struct ClientInfo : KavrinSdkSettings {
    explicit ClientInfo(const KavrinSdkSettings& settings);
};

enum class OnlineState { Offline = 0, Online = 1 };

/// "Offline" or "Online".
std::string OnlineStateName(OnlineState state);

struct SdkState {
    SdkState(OnlineState state, bool suspended) : State(state), Suspended(suspended) {}

    OnlineState State;
    /// Network work is held back while the application is in the background.
    bool Suspended;
};

struct SdkSessionInfo {
    SdkSessionInfo();
    /// Keeps only the two times of `previous`.
    explicit SdkSessionInfo(const SdkSessionInfo& previous, std::nullptr_t);

    std::optional<std::string> SessionId;
    std::optional<std::string> UserId;
    std::optional<std::string> TitleId;
    std::optional<std::string> EnvironmentId;
    Engine::DateTime InitTime;
    Engine::DateTime StartTime;
};

struct RequestContextWrapper {
    std::shared_ptr<const Kavrin::Global::Api::Auth::ZelmoRequestContext> Context;
};

struct UserContextWrapper {
    std::shared_ptr<const Zelmo::Api::Infrastructure::Context::UserContext> Context;
};

struct ToolContextWrapper {
    std::shared_ptr<const Zelmo::Api::Infrastructure::Context::ToolContext> Context;
};

/// No operation of the client writes it; server-scoped sends read it.
struct ServerContextWrapper {
    std::shared_ptr<const Zelmo::Api::Infrastructure::Context::ServerContext> Context;
};

struct StandaloneServerWrapper {
    std::string ServerToken;
};

/// Used by no part of the client.
struct GameSessionWrapper {
    std::string GameSessionId;
};

}  // namespace Kavrin
