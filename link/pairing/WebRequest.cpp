/*
 * Sends one request as a coroutine on the connector's behaviour and hands the answer to the
 * subclass. SendAsync starts the coroutine, which builds the request, waits for it and passes
 * error and body to HandleResponseInternal; that turns the error text into a code for
 * HandleResponse and then calls PostResponseHandler.
 */
#include "link/pairing/WebRequest.h"

#include "engine/net/http/WebRequest.h"

namespace Quorvel::Companion {
namespace {

/// A pairing reply is a few hundred bytes of Base64.
constexpr std::size_t c_ReplyCap = 64 * 1024;

// Texts must match exactly: a known one with anything added gives UnknownError.
CompanionErrors ErrorOfText(const std::string& errorText) {
    if (errorText.empty()) {
        return CompanionErrors::NoError;
    }
    if (errorText == QuorvelCompanionErrors::MAINTENANCE_ERROR) {
        return CompanionErrors::Maintenance;
    }
    if (errorText == QuorvelCompanionErrors::BAD_PARAMETER_ERROR) {
        return CompanionErrors::BadParameter;
    }
    return CompanionErrors::UnknownError;
}

}  // namespace

WebRequest::WebRequest(const Connector& connector, std::string url, std::optional<std::string> postData,
                       Headers headers)
    : m_host(connector.Behaviour()),
      m_url(std::move(url)),
      m_postData(std::move(postData)),
      m_headers(std::move(headers)) {}

Engine::HttpRequest WebRequest::GetWebRequestObject(const std::string& url, const std::optional<std::string>& postData,
                                                    const Headers& headers) {
    // Only an absent body makes a GET; an empty one is still posted.
    if (!postData) {
        Engine::HttpRequest request = Engine::HttpRequest::Get(url);
        request.ReplyCap = c_ReplyCap;
        return request;
    }
    Engine::HttpRequest request = Engine::HttpRequest::PostForm(url, *postData);
    request.ReplyCap = c_ReplyCap;
    for (const auto& [name, value] : headers) {
        request.SetHeader(name, value);
    }
    return request;
}

void WebRequest::SendAsync() {
    // The coroutine's parameter owns the request, so the caller may drop its own pointer at once.
    // A request that no shared_ptr owns makes shared_from_this throw.
    m_host->StartRoutine(SendAsyncCoroutine(shared_from_this()));
}

void WebRequest::HandleResponseInternal(const std::string& errorText, const std::string& bodyText) {
    if (!errorText.empty()) {
        Engine::Log::Error(errorText);
    }
    const std::any result = HandleResponse(ErrorOfText(errorText), bodyText);
    if (PostResponseHandler) {
        PostResponseHandler(result);
    }
}

Engine::Routine WebRequest::SendAsyncCoroutine(std::shared_ptr<WebRequest> self) {
    const auto request = Engine::WebRequest::Send(GetWebRequestObject(self->m_url, self->m_postData, self->m_headers));
    co_await request;
    self->HandleResponseInternal(request->Error(), request->Text());
}

}  // namespace Quorvel::Companion
