/*
 * Wraps the engine's web request in a routine that reports through a callback, and trims addresses
 * for the log.
 */
#include "online/downloads/WebHelper.h"

#include "engine/net/http/WebRequest.h"
#include "online/downloads/AnswerCaps.h"

namespace Quorvel::PlayfabOnline {

Engine::Routine WebHelper::GetRequest(std::string url, GetHandler handler) {
    Engine::HttpRequest get = Engine::HttpRequest::Get(url);
    get.ReplyCap = AnswerCaps::c_Document;
    const std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Send(std::move(get));
    co_await request;
    if (handler) {
        handler(request->Result(), request->Error(), request->Text());
    }
}

std::string WebHelper::WithoutQuery(const std::string& url) {
    // Without a query or fragment the search gives npos, and substr then returns the whole
    // address.
    return url.substr(0, url.find_first_of("?#"));
}

}  // namespace Quorvel::PlayfabOnline
