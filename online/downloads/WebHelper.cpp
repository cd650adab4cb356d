#include "online/downloads/WebHelper.h"

#include "engine/net/http/WebRequest.h"

namespace Quorvel::PlayfabOnline {

Engine::Routine WebHelper::GetRequest(std::string url, GetHandler handler) {
    const std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Send(Engine::HttpRequest::Get(url));
    co_await request;
    if (handler) {
        handler(request->Result(), request->Error(), request->Text());
    }
}

std::string WebHelper::WithoutQuery(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}

}  // namespace Quorvel::PlayfabOnline
