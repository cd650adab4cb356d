/*
 * Registers the fields of the cloud-function models, and of the server answer with its ports, with
 * the engine's type builder. Each Describe pairs a text name with a member pointer, so the name
 * and the C++ member are separate things and renaming one leaves the other as it is. A model that
 * holds another model registers only the outer field; the inner layout comes from that model's own
 * Describe.
 */
#include "online/backend/CloudScriptModels.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::Backend {

// AuthenticationContext is not registered: it accompanies the request in memory and is no part of
// the described data.
void ExecuteFunctionRequest::Describe(Engine::TypeBuilder<ExecuteFunctionRequest>& type) {
    type.Field("FunctionName", &ExecuteFunctionRequest::FunctionName);
    type.Field("FunctionParameter", &ExecuteFunctionRequest::FunctionParameter);
    type.Field("GeneratePlayStreamEvent", &ExecuteFunctionRequest::GeneratePlayStreamEvent);
}

void FunctionExecutionError::Describe(Engine::TypeBuilder<FunctionExecutionError>& type) {
    type.Field("Error", &FunctionExecutionError::Error);
    type.Field("Message", &FunctionExecutionError::Message);
    type.Field("StackTrace", &FunctionExecutionError::StackTrace);
}

// Error is an optional FunctionExecutionError, so a failure inside the function arrives as part of
// a result, apart from the PlayFabError of a failed call.
void ExecuteFunctionResult::Describe(Engine::TypeBuilder<ExecuteFunctionResult>& type) {
    type.Field("Error", &ExecuteFunctionResult::Error);
    type.Field("ExecutionTimeMilliseconds", &ExecuteFunctionResult::ExecutionTimeMilliseconds);
    type.Field("FunctionName", &ExecuteFunctionResult::FunctionName);
    type.Field("FunctionResult", &ExecuteFunctionResult::FunctionResult);
    type.Field("FunctionResultTooLarge", &ExecuteFunctionResult::FunctionResultTooLarge);
}

void Port::Describe(Engine::TypeBuilder<Port>& type) {
    type.Field("Name", &Port::Name);
    type.Field("Num", &Port::Num);
    type.Field("Protocol", &Port::Protocol);
}

// Ports is an optional list of Port, each entry laid out as Port::Describe registers it.
void RequestMultiplayerServerResponse::Describe(Engine::TypeBuilder<RequestMultiplayerServerResponse>& type) {
    type.Field("BuildId", &RequestMultiplayerServerResponse::BuildId);
    type.Field("FQDN", &RequestMultiplayerServerResponse::FQDN);
    type.Field("IPV4Address", &RequestMultiplayerServerResponse::IPV4Address);
    type.Field("Ports", &RequestMultiplayerServerResponse::Ports);
    type.Field("Region", &RequestMultiplayerServerResponse::Region);
    type.Field("ServerId", &RequestMultiplayerServerResponse::ServerId);
    type.Field("SessionId", &RequestMultiplayerServerResponse::SessionId);
    type.Field("State", &RequestMultiplayerServerResponse::State);
}

}  // namespace Quorvel::Backend
