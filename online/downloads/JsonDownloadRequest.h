#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log/Log.h"
#include "engine/core/reflection/Json.h"
#include "online/downloads/AnswerCaps.h"
#include "online/downloads/DownloadRequest.h"

namespace Quorvel::PlayfabOnline {

/// A download whose body is read, field by field, into a T. The handler gets exactly one call for a request that
/// ends, but one more, as a failure, when it throws on a good value: a failure is always `DataProcessingError`, with
/// no value. Main thread only.
template <class T>
class JsonDownloadRequest : public DownloadRequest {
public:
    /// Outcome, value (null unless it read), error text.
    using JsonResultHandler = std::function<void(Engine::WebResult, std::shared_ptr<T>, const std::string&)>;

    /// Sends at once.
    static std::shared_ptr<JsonDownloadRequest> Send(std::string url, JsonResultHandler handler, bool retry,
                                                     std::optional<std::vector<float>> retryDelays = std::nullopt,
                                                     UrlModifier urlModifier = {}) {
        auto request = std::make_shared<JsonDownloadRequest>(std::move(url), retry, std::move(retryDelays),
                                                             std::move(urlModifier));
        request->JsonResult = std::move(handler);
        JsonDownloadRequest* typed = request.get();
        request->Result = [typed](Engine::WebResult outcome, const std::optional<std::string>& body,
                                  const std::string& error) { typed->OnTypedResult(outcome, body, error); };
        request->SendRequest();
        return request;
    }

    using DownloadRequest::DownloadRequest;

    JsonResultHandler JsonResult;

private:
    void OnTypedResult(Engine::WebResult outcome, const std::optional<std::string>& body, const std::string& error) {
        if (!JsonResult) {
            return;
        }
        if (!body || body->empty()) {
            JsonResult(Engine::WebResult::DataProcessingError, nullptr, error);
            return;
        }
        try {
            const Engine::Node node = Engine::Json::Parse(*body, AnswerCaps::c_DocumentValues);
            if (node.IsNull()) {
                JsonResult(Engine::WebResult::DataProcessingError, nullptr, error);
                return;
            }
            JsonResult(outcome, std::make_shared<T>(Engine::Json::FromNode<T>(node)), std::string());
        } catch (const std::exception& failure) {
            Engine::Log::Exception(failure);
            JsonResult(Engine::WebResult::DataProcessingError, nullptr, error + " " + failure.what());
        }
    }
};

}  // namespace Quorvel::PlayfabOnline
