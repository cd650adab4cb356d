#include "online/cloud/CloudRouting.h"

#include "online/backend/CallRouting.h"

namespace Quorvel::PlayfabOnline::CloudRouting {

std::string RequestTextOf(const Backend::ExecuteFunctionRequest& request) {
    return CallRouting::RequestText(request);
}

void Fail(const Backend::ExecuteFunctionRequest& request, const std::string& requestText,
          Backend::PlayFabErrorCode code, const std::string& message, const std::string& logLine,
          const ErrorHandler& onError) {
    Backend::PlayFabError error;
    error.Error = code;
    error.ErrorMessage = message;
    error.ApiEndpoint = request.FunctionName;
    error.CustomData = requestText;
    if (onError) {
        onError(error);
    }
    Engine::Log::Error(logLine);
}

void HandleCustomError(const std::string& requestText, const Backend::PlayFabError& error,
                       const ErrorHandler& onError) {
    if (onError) {
        onError(error);
    }
    Engine::Log::Error("[PlayfabWrapper].HandleCustomError " + error.GenerateErrorReport() + " from " + requestText);
}

}  // namespace Quorvel::PlayfabOnline::CloudRouting
