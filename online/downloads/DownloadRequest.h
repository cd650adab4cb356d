#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/http/HttpMessages.h"

namespace Quorvel::PlayfabOnline {

/// A GET of a content file with a retry policy and an optional one-time rewrite of its address, which is how a private
/// file gets its signed address. It keeps itself alive while its routines and handlers need it; nobody can cancel it.
/// With n delays it tries at most n + 1 times; with retries on and no delays it tries again at once, without end.
/// Delays are seconds of scaled game time. Main thread only.
class DownloadRequest : public std::enable_shared_from_this<DownloadRequest> {
public:
    using Continuation = std::function<void(const std::string& url)>;
    /// Gets the address and calls the continuation with the one to use instead, if it ever does.
    using UrlModifier = std::function<void(const std::string& url, Continuation continuation)>;
    /// Outcome, body (only on success), error text.
    using ResultHandler =
        std::function<void(Engine::WebResult, const std::optional<std::string>& body, const std::string& error)>;

    /// Sends nothing yet.
    static std::shared_ptr<DownloadRequest> Create(std::string url, bool retry,
                                                   std::optional<std::vector<float>> retryDelays = std::nullopt,
                                                   UrlModifier urlModifier = {});
    /// Sends at once.
    static std::shared_ptr<DownloadRequest> Send(std::string url, ResultHandler result, bool retry,
                                                 std::optional<std::vector<float>> retryDelays = std::nullopt,
                                                 UrlModifier urlModifier = {});

    DownloadRequest(std::string url, bool retry, std::optional<std::vector<float>> retryDelays,
                    UrlModifier urlModifier);
    virtual ~DownloadRequest() = default;

    /// Fetches again when called on a finished request: the rewritten address is kept, and so is the count of delays
    /// already used.
    void SendRequest();

    const std::string& Url() const { return _url; }
    int CurrentTry() const { return currentTry; }

    ResultHandler Result;

private:
    void Get();
    void OnResult(Engine::WebResult outcome, const std::string& error, const std::string& body);
    void ManageRetry(Engine::WebResult outcome, const std::string& error);

    UrlModifier _urlModifier;
    std::string _url;
    bool _modifierApplied = false;
    bool _retry = false;
    std::optional<std::vector<float>> _retryDelays;
    int currentTry = 0;
};

}  // namespace Quorvel::PlayfabOnline
