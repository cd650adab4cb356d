#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/log/Log.h"
#include "engine/core/reflection/Json.h"
#include "online/backend/BackendClient.h"
#include "online/backend/PlayFabError.h"

/// How the call layer routes a client operation's answer to its caller. For PlayfabWrapper's files only.
namespace Quorvel::PlayfabOnline::CallRouting {

/// The request as every log line and error record shows it: rendered like the wire, without any login credential,
/// ticket, token or authentication context, at any depth.
std::string RequestText(const Engine::Node& written);

template <class Request>
std::string RequestText(const Request& request) {
    return RequestText(Backend::BackendClient::RequestBody(Engine::Json::ToNode(request)));
}

inline void CallErrorHandler(const std::function<void(const Backend::PlayFabError&)>& onError,
                             const Backend::PlayFabError& error) {
    if (onError) {
        onError(error);
    }
}

/// A missing result becomes code 1 with the request text as its endpoint; a result goes on unchanged.
template <class Result>
void HandleCommonResult(const std::string& requestText, std::shared_ptr<Result> result,
                        const std::function<void(std::shared_ptr<Result>)>& onResult,
                        const std::function<void(const Backend::PlayFabError&)>& onError) {
    if (result == nullptr) {
        Backend::PlayFabError error;
        error.ErrorMessage = "Null function result";
        error.Error = Backend::PlayFabErrorCode::Unknown;
        error.ApiEndpoint = requestText;
        CallErrorHandler(onError, error);
        Engine::Log::Error("[PlayfabWrapper].HandleCommonResult Null function result from " + requestText);
        return;
    }
    if (onResult) {
        onResult(std::move(result));
    }
}

/// The error handler first, then the line.
inline void HandleCommonError(const std::string& requestText, const Backend::PlayFabError& error,
                              const std::function<void(const Backend::PlayFabError&)>& onError) {
    CallErrorHandler(onError, error);
    Engine::Log::Error("[PlayfabWrapper].HandleCommonError " + error.GenerateErrorReport() + " from " + requestText);
}

/// Starts `operation` (a ClientApi function) with `request` and routes its answer.
template <class Result, class Request, class Operation>
void Routed(Operation operation, const Request& request, std::function<void(std::shared_ptr<Result>)> onResult,
            std::function<void(const Backend::PlayFabError&)> onError) {
    const std::string requestText = RequestText(request);
    operation(
        request,
        [requestText, onResult, onError](std::shared_ptr<Result> result) {
            HandleCommonResult<Result>(requestText, std::move(result), onResult, onError);
        },
        [requestText, onError](const Backend::PlayFabError& error) { HandleCommonError(requestText, error, onError); });
}

}  // namespace Quorvel::PlayfabOnline::CallRouting
