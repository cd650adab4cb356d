#include "online/backend/BackendClient.h"

#include "engine/net/http/WebRequest.h"
#include "online/backend/BackendSession.h"
#include "online/downloads/AnswerCaps.h"

namespace Quorvel::Backend {
namespace {

Engine::Node WithoutNulls(Engine::Node node) {
    if (node.IsMap()) {
        Engine::Node kept = Engine::Node::Map();
        for (auto& [key, value] : node.Members()) {
            if (!value.IsNull()) {
                kept.Set(key, WithoutNulls(std::move(value)));
            }
        }
        return kept;
    }
    if (node.IsList()) {
        for (Engine::Node& item : node.Items()) {
            item = WithoutNulls(std::move(item));
        }
    }
    return node;
}

PlayFabError ConnectionFailure(const std::string& path, const Engine::HttpResponse& response) {
    PlayFabError error;
    error.HttpCode = static_cast<int>(response.Status);
    error.Error = PlayFabErrorCode::ConnectionError;
    error.ErrorMessage = response.Error.empty() ? "No answer" : response.Error;
    error.ApiEndpoint = path;
    return error;
}

/// The error number of an answer; one that is no whole number within range is unknown.
PlayFabErrorCode CodeOf(const Engine::Node& code) {
    if (!code.IsNumber()) {
        return PlayFabErrorCode::Unknown;
    }
    try {
        return static_cast<PlayFabErrorCode>(code.AsInt());
    } catch (const Engine::DataError&) {
        return PlayFabErrorCode::Unknown;
    }
}

/// The backend's error answer: {"code", "status", "error", "errorCode", "errorMessage", "errorDetails"}. It comes
/// from outside: members of another shape are passed over, so that the caller still hears of the failure.
PlayFabError ErrorAnswer(const std::string& path, const Engine::HttpResponse& response, const Engine::Node& answer) {
    PlayFabError error;
    error.HttpCode = static_cast<int>(response.Status);
    error.ApiEndpoint = path;
    error.HttpStatus = answer["status"].IsScalar() ? answer["status"].AsText() : std::string();
    error.Error = CodeOf(answer["errorCode"]);
    error.ErrorMessage = answer["errorMessage"].IsScalar() ? answer["errorMessage"].AsText() : response.Error;
    if (const Engine::Node* details = answer.Find("errorDetails"); details != nullptr && details->IsMap()) {
        for (const auto& [name, lines] : details->Members()) {
            if (!lines.IsList()) {
                continue;
            }
            for (const Engine::Node& line : lines.Items()) {
                if (line.IsScalar()) {
                    error.ErrorDetails[name].push_back(line.AsText());
                }
            }
        }
    }
    return error;
}

PlayFabError Unreadable(const std::string& path, const Engine::HttpResponse& response, const std::string& reason) {
    PlayFabError error;
    error.HttpCode = static_cast<int>(response.Status);
    error.Error = PlayFabErrorCode::JsonParseError;
    error.ErrorMessage = "Unreadable answer: " + reason;
    error.ApiEndpoint = path;
    return error;
}

void Answer(const std::string& path, const Engine::HttpResponse& response, const BackendClient::DataHandler& onData,
            const BackendClient::ErrorHandler& onError) {
    const auto fail = [&onError](const PlayFabError& error) {
        if (onError) {
            onError(error);
        }
    };
    // An answer that could not be kept, one past its cap among them, has nothing to read.
    if (response.Result == Engine::WebResult::ConnectionError || response.Result == Engine::WebResult::InProgress ||
        response.Result == Engine::WebResult::DataProcessingError) {
        fail(ConnectionFailure(path, response));
        return;
    }
    Engine::Node answer;
    try {
        answer = Engine::Json::Parse(response.Body, PlayfabOnline::AnswerCaps::c_BackendValues);
    } catch (const Engine::DataError& failure) {
        fail(Unreadable(path, response, response.Error.empty() ? failure.what() : response.Error));
        return;
    }
    if (!answer.IsMap()) {
        fail(Unreadable(path, response, "not an object"));
        return;
    }
    if (response.Result != Engine::WebResult::Success || answer.Find("errorCode") != nullptr) {
        fail(ErrorAnswer(path, response, answer));
        return;
    }
    const Engine::Node* data = answer.Find("data");
    if (onData) {
        onData(data != nullptr && !data->IsNull() ? data : nullptr);
    }
}

}  // namespace

void BackendClient::Post(const std::string& path, Engine::Node body, Credential credential,
                         const AuthenticationContext* context, DataHandler onData, ErrorHandler onError) {
    Engine::HttpRequest request = Engine::HttpRequest::Post(BackendSession::BaseUrl(BackendSession::TitleId()) + path,
                                                            Engine::Json::Write(body), "application/json");
    request.ReplyCap = PlayfabOnline::AnswerCaps::c_Backend;
    if (credential == Credential::SessionTicket) {
        const AuthenticationContext& sender = context != nullptr ? *context : *BackendSession::Shared();
        if (!sender.ClientSessionTicket.empty()) {
            request.SetHeader("X-Authorization", sender.ClientSessionTicket);
        }
    }
    const std::shared_ptr<Engine::WebRequest> sent = Engine::WebRequest::Send(std::move(request));
    // The running requests keep the request until it finishes; a strong capture would make a request that is
    // abandoned unfinished keep itself for ever.
    const std::weak_ptr<Engine::WebRequest> weak = sent;
    sent->OnCompleted(nullptr, [weak, path, onData = std::move(onData), onError = std::move(onError)] {
        if (const std::shared_ptr<Engine::WebRequest> finished = weak.lock()) {
            Answer(path, finished->Response(), onData, onError);
        }
    });
}

Engine::Node BackendClient::RequestBody(Engine::Node written) {
    return WithoutNulls(std::move(written));
}

void BackendClient::ReportUnreadable(const std::string& path, const std::exception& failure,
                                     const ErrorHandler& onError) {
    if (!onError) {
        return;
    }
    PlayFabError error;
    error.Error = PlayFabErrorCode::JsonParseError;
    error.ErrorMessage = std::string("Unreadable answer: ") + failure.what();
    error.ApiEndpoint = path;
    onError(error);
}

std::string BackendClient::TitleIdForLogin() {
    return BackendSession::TitleId();
}

void BackendClient::PostLogin(const std::string& path, Engine::Node body, ResultHandler<LoginResult> onResult,
                              ErrorHandler onError) {
    const ResultHandler<LoginResult> keepSession = [onResult](std::shared_ptr<LoginResult> result) {
        if (result != nullptr) {
            AuthenticationContext& shared = *BackendSession::Shared();
            shared.PlayFabId = result->PlayFabId;
            shared.ClientSessionTicket = result->SessionTicket;
            shared.EntityId = result->EntityToken && result->EntityToken->Entity ? result->EntityToken->Entity->Id : "";
            shared.EntityType =
                result->EntityToken && result->EntityToken->Entity ? result->EntityToken->Entity->Type : "";
            shared.EntityToken = result->EntityToken ? result->EntityToken->EntityToken : "";
            result->AuthenticationContext = BackendSession::Shared();
        }
        if (onResult) {
            onResult(std::move(result));
        }
    };
    Post(
        path, std::move(body), Credential::None, nullptr,
        [keepSession, onError, path](const Engine::Node* data) {
            Deliver<LoginResult>(path, data, keepSession, onError);
        },
        onError);
}

}  // namespace Quorvel::Backend
