#pragma once

#include <any>
#include <map>

#include "engine/net/http/HttpMessages.h"
#include "link/pairing/Connector.h"

namespace Quorvel::Companion {

/// One exchange with the pairing service. Made with `make_shared`; it keeps itself alive until it has been answered or
/// its connector's holder is gone.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    using Headers = std::map<std::string, std::string>;

    virtual ~WebRequest() = default;

    /// A form post when there is a body, else a GET, which carries no headers.
    static Engine::HttpRequest GetWebRequestObject(const std::string& url, const std::optional<std::string>& postData,
                                                   const Headers& headers);

    void SendAsync();
    void HandleResponseInternal(const std::string& errorText, const std::string& bodyText);

    /// Called last, with what `HandleResponse` returned.
    std::function<void(const std::any&)> PostResponseHandler;

protected:
    WebRequest(const Connector& connector, std::string url, std::optional<std::string> postData, Headers headers);

    virtual std::any HandleResponse(CompanionErrors error, const std::string& body) = 0;

private:
    static Engine::Routine SendAsyncCoroutine(std::shared_ptr<WebRequest> self);

    Engine::Ref<Engine::Behaviour> m_host;
    std::string m_url;
    std::optional<std::string> m_postData;
    Headers m_headers;
};

}  // namespace Quorvel::Companion
