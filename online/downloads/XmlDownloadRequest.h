/*
 * Turns the text result of a DownloadRequest into a typed one. Send puts a closure in the base's
 * Result, so the base still does the fetching and retrying, and OnTypedResult sees just the final
 * outcome, parses the body and calls the typed handler.
 */
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log/Log.h"
#include "engine/core/reflection/Serializer.h"
#include "online/downloads/DownloadRequest.h"
#include "online/downloads/XmlRecordReader.h"

namespace Quorvel::PlayfabOnline {

/// A download whose body is an XML document read into a T, with the failure rules of JsonDownloadRequest. Main
/// thread only.
template <class T>
class XmlDownloadRequest : public DownloadRequest {
public:
    using XmlResultHandler = std::function<void(Engine::WebResult, std::shared_ptr<T>, const std::string&)>;

    static std::shared_ptr<XmlDownloadRequest> Send(std::string url, XmlResultHandler handler, bool retry,
                                                    std::optional<std::vector<float>> retryDelays = std::nullopt,
                                                    UrlModifier urlModifier = {}) {
        auto request =
            std::make_shared<XmlDownloadRequest>(std::move(url), retry, std::move(retryDelays), std::move(urlModifier));
        request->_xmlResult = std::move(handler);
        // A plain pointer, because the closure is stored in the request itself: a shared_ptr there
        // would make the request own itself and never be freed. The base's own closures keep it
        // alive until the answer.
        XmlDownloadRequest* typed = request.get();
        request->Result = [typed](Engine::WebResult outcome, const std::optional<std::string>& body,
                                  const std::string& error) { typed->OnTypedResult(outcome, body, error); };
        request->SendRequest();
        return request;
    }

    using DownloadRequest::DownloadRequest;

private:
    void OnTypedResult(Engine::WebResult outcome, const std::optional<std::string>& body, const std::string& error) {
        if (!_xmlResult) {
            return;
        }
        // A download that has used up its retries arrives without a body, so its own outcome is
        // replaced here and just its error text is passed on.
        if (!body || body->empty()) {
            _xmlResult(Engine::WebResult::DataProcessingError, nullptr, error);
            return;
        }
        try {
            auto value = std::make_shared<T>();
            // Malformed XML and fields that do not fit T both leave by exception, so a half-filled
            // value never reaches the handler.
            Engine::ReadContext().Read(*value, XmlRecordReader::Read(*body));
            _xmlResult(outcome, std::move(value), std::string());
        } catch (const std::exception& failure) {
            Engine::Log::Exception(failure);
            _xmlResult(Engine::WebResult::DataProcessingError, nullptr, error + " " + failure.what());
        }
    }

    XmlResultHandler _xmlResult;
};

}  // namespace Quorvel::PlayfabOnline
