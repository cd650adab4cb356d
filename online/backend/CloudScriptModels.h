#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/reflection/Node.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "online/backend/AuthenticationContext.h"

namespace Quorvel::Backend {

/// Runs one of the title's cloud functions.
struct ExecuteFunctionRequest {
    static void Describe(Engine::TypeBuilder<ExecuteFunctionRequest>& type);

    std::string FunctionName;
    /// Written as it stands: an object whose keys are the function's parameter names.
    Engine::Node FunctionParameter;
    std::optional<bool> GeneratePlayStreamEvent;
    std::shared_ptr<Backend::AuthenticationContext> AuthenticationContext;
};

struct FunctionExecutionError {
    static void Describe(Engine::TypeBuilder<FunctionExecutionError>& type);

    std::optional<std::string> Error;
    std::optional<std::string> Message;
    std::optional<std::string> StackTrace;
};

struct ExecuteFunctionResult {
    static void Describe(Engine::TypeBuilder<ExecuteFunctionResult>& type);

    std::optional<FunctionExecutionError> Error;
    int ExecutionTimeMilliseconds = 0;
    std::string FunctionName;
    /// What the function answered; null when it answered nothing.
    Engine::Node FunctionResult;
    std::optional<bool> FunctionResultTooLarge;
};

struct Port {
    static void Describe(Engine::TypeBuilder<Port>& type);

    std::string Name;
    int Num = 0;
    std::string Protocol;  ///< "TCP" or "UDP"
};

/// The server that the matchmaking function hands out.
struct RequestMultiplayerServerResponse {
    static void Describe(Engine::TypeBuilder<RequestMultiplayerServerResponse>& type);

    std::optional<std::string> BuildId;
    std::optional<std::string> FQDN;
    std::optional<std::string> IPV4Address;
    std::optional<std::vector<Port>> Ports;
    std::optional<std::string> Region;
    std::optional<std::string> ServerId;
    std::optional<std::string> SessionId;
    std::optional<std::string> State;
};

}  // namespace Quorvel::Backend
