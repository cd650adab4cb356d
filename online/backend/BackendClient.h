#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/reflection/Json.h"
#include "online/backend/AuthenticationContext.h"
#include "online/backend/LoginModels.h"
#include "online/backend/PlayFabError.h"

namespace Quorvel::Backend {

/// Sends the backend's calls as JSON over HTTPS and hands their answers back on the main thread, on a later frame and
/// never inside the call. A call keeps itself alive until it has answered: exactly one of its two handlers runs, when
/// given. A login fills the shared session with what it answers. Main thread only.
///
///     BackendClient::Call<GetTimeResult>("/Client/GetTime", GetTimeRequest{}, onTime, onError);
class BackendClient {
public:
    /// Null for an answer without data.
    template <class Result>
    using ResultHandler = std::function<void(std::shared_ptr<Result>)>;
    using ErrorHandler = std::function<void(const PlayFabError&)>;
    using DataHandler = std::function<void(const Engine::Node* data)>;

    /// How a call proves who sends it.
    enum class Credential {
        None,           ///< a login: the title id is in the body
        SessionTicket,  ///< the request's context, or else the shared one
    };

    /// Posts `body` to `path` below the title's backend address. `data` is null when the answer carried none.
    static void Post(const std::string& path, Engine::Node body, Credential credential,
                     const AuthenticationContext* context, DataHandler onData, ErrorHandler onError);

    /// A call with a typed request and answer. An answer that does not read as `Result` ends in the error handler with
    /// `JsonParseError`.
    template <class Result, class Request>
    static void Call(const std::string& path, const Request& request, ResultHandler<Result> onResult,
                     ErrorHandler onError) {
        Post(
            path, RequestBody(Engine::Json::ToNode(request)), Credential::SessionTicket,
            request.AuthenticationContext.get(),
            [onResult, onError, path](const Engine::Node* data) { Deliver<Result>(path, data, onResult, onError); },
            onError);
    }

    /// A login call: on success the shared session holds the answer's ticket and identity, and the result points at it.
    template <class Request>
    static void Login(const std::string& path, Request request, ResultHandler<LoginResult> onResult,
                      ErrorHandler onError) {
        if (request.TitleId.empty()) {
            request.TitleId = TitleIdForLogin();
        }
        PostLogin(path, RequestBody(Engine::Json::ToNode(request)), std::move(onResult), std::move(onError));
    }

    /// The request as it is sent: members without a value are left out.
    static Engine::Node RequestBody(Engine::Node written);

private:
    template <class Result>
    static void Deliver(const std::string& path, const Engine::Node* data, const ResultHandler<Result>& onResult,
                        const ErrorHandler& onError) {
        std::shared_ptr<Result> result;
        if (data != nullptr) {
            try {
                result = std::make_shared<Result>(Engine::Json::FromNode<Result>(*data));
            } catch (const std::exception& failure) {
                ReportUnreadable(path, failure, onError);
                return;
            }
        }
        if (onResult) {
            onResult(std::move(result));
        }
    }

    static void ReportUnreadable(const std::string& path, const std::exception& failure, const ErrorHandler& onError);
    static std::string TitleIdForLogin();
    static void PostLogin(const std::string& path, Engine::Node body, ResultHandler<LoginResult> onResult,
                          ErrorHandler onError);
};

}  // namespace Quorvel::Backend
