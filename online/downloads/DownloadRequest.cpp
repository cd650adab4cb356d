/*
 * Runs one download as a loop of attempts. SendRequest settles the address, Get starts a routine
 * on the online runner, and OnResult either hands a success to Result or passes the failure to
 * ManageRetry, which goes back to SendRequest or gives up and reports. The closures and routines
 * hold a shared_ptr to the request, so the object must be owned by one before it is sent:
 * shared_from_this throws otherwise.
 */
#include "online/downloads/DownloadRequest.h"

#include "engine/core/log/Log.h"
#include "online/downloads/WebHelper.h"
#include "online/library/PlayFabOnlineLogger.h"
#include "online/library/PlayFabOnlineRunner.h"

namespace Quorvel::PlayfabOnline {
namespace {

// The request is taken by value so that it lives in the routine's frame, which keeps it alive
// through the wait even if the caller has dropped it.
Engine::Routine SendLater(std::shared_ptr<DownloadRequest> request, float delay) {
    co_await Engine::Seconds(delay);
    request->SendRequest();
}

}  // namespace

std::shared_ptr<DownloadRequest> DownloadRequest::Create(std::string url, bool retry,
                                                         std::optional<std::vector<float>> retryDelays,
                                                         UrlModifier urlModifier) {
    return std::make_shared<DownloadRequest>(std::move(url), retry, std::move(retryDelays), std::move(urlModifier));
}

std::shared_ptr<DownloadRequest> DownloadRequest::Send(std::string url, ResultHandler result, bool retry,
                                                       std::optional<std::vector<float>> retryDelays,
                                                       UrlModifier urlModifier) {
    std::shared_ptr<DownloadRequest> request =
        Create(std::move(url), retry, std::move(retryDelays), std::move(urlModifier));
    // Result is set before sending, so that an answer can never find the handler missing.
    request->Result = std::move(result);
    request->SendRequest();
    return request;
}

DownloadRequest::DownloadRequest(std::string url, bool retry, std::optional<std::vector<float>> retryDelays,
                                 UrlModifier urlModifier)
    : _urlModifier(std::move(urlModifier)), _url(std::move(url)), _retry(retry), _retryDelays(std::move(retryDelays)) {}

void DownloadRequest::SendRequest() {
    // Once the rewrite is done, retries go straight to Get with the rewritten address and do not
    // ask the modifier again.
    if (!_urlModifier || _modifierApplied) {
        Get();
        return;
    }
    // The modifier may keep the continuation; it holds the request until it calls it.
    const std::shared_ptr<DownloadRequest> self = shared_from_this();
    _urlModifier(_url, [self](const std::string& url) {
        // The first answer wins. A second call of the continuation would otherwise start a second
        // fetch and so lead to a second result.
        if (self->_modifierApplied) {
            return;
        }
        Engine::Log::Info("DownloadRequest: url changed from " + WebHelper::WithoutQuery(self->_url) + " to " +
                          WebHelper::WithoutQuery(url));
        self->_url = url;
        self->_modifierApplied = true;
        self->Get();
    });
}

void DownloadRequest::Get() {
    const std::shared_ptr<DownloadRequest> self = shared_from_this();
    Engine::Routines::Start(
        PlayFabOnlineRunner::Instance().Get(),
        WebHelper::GetRequest(_url, [self](Engine::WebResult outcome, const std::string& error,
                                           const std::string& body) { self->OnResult(outcome, error, body); }));
}

void DownloadRequest::OnResult(Engine::WebResult outcome, const std::string& error, const std::string& body) {
    const std::string address = WebHelper::WithoutQuery(_url);
    switch (outcome) {
        case Engine::WebResult::Success:
            PlayFabOnlineLogger::Instance()->Log("DownloadRequest " + address + ": Received successfully");
            // An empty body still counts as a success here; the typed requests built on this class
            // turn it into a failure.
            if (Result) {
                Result(outcome, body, error);
            }
            return;
        case Engine::WebResult::ConnectionError:
        case Engine::WebResult::DataProcessingError:
            PlayFabOnlineLogger::Instance()->LogError("DownloadRequest " + address, " Error: " + error);
            ManageRetry(outcome, error);
            return;
        // HTTP errors follow the same retry policy as lost connections, so a missing file is asked
        // for again too.
        case Engine::WebResult::ProtocolError:
            PlayFabOnlineLogger::Instance()->LogError("DownloadRequest " + address, " HTTP Error: " + error);
            ManageRetry(outcome, error);
            return;
        case Engine::WebResult::InProgress:
            break;
    }
}

void DownloadRequest::ManageRetry(Engine::WebResult outcome, const std::string& error) {
    if (_retry && (!_retryDelays || _retryDelays->empty())) {
        SendRequest();
        return;
    }
    // With delays of 1 and 5, the first failure waits 1 second, the second 5, and the third finds
    // currentTry at 2, equal to the size, and is reported.
    if (_retry && currentTry < static_cast<int>(_retryDelays->size())) {
        const float delay = (*_retryDelays)[static_cast<std::size_t>(currentTry)];
        ++currentTry;
        Engine::Routines::Start(PlayFabOnlineRunner::Instance().Get(), SendLater(shared_from_this(), delay));
        return;
    }
    if (Result) {
        Result(outcome, std::nullopt, error);
    }
}

}  // namespace Quorvel::PlayfabOnline
