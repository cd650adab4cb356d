#pragma once

#include "link/pairing/CompanionConnectResponse.h"
#include "link/pairing/ConsoleConnectResponse.h"
#include "link/pairing/WebRequest.h"

namespace Quorvel::Companion {

class WebPingRequest : public WebRequest {
public:
    WebPingRequest(const Connector& connector, std::string url, PingCallback callback);

protected:
    std::any HandleResponse(CompanionErrors error, const std::string& body) override;

private:
    PingCallback m_callback;
};

/// A post whose reply is an envelope with an encoded result. Even with `NoError` the callback may get no reply (the
/// body held no object), or one without a `Result` (refused, or not decodable). A callback that throws is called
/// again, with `DeserialisationError`.
template <class Response>
class WebConnectRequest : public WebRequest {
public:
    using Callback = std::function<void(CompanionErrors, const std::optional<Response>&)>;

    WebConnectRequest(const Connector& connector, std::string url, Callback callback, std::string postData,
                      Headers headers = {})
        : WebRequest(connector, std::move(url), std::move(postData), std::move(headers)),
          m_callback(std::move(callback)) {}

protected:
    std::any HandleResponse(CompanionErrors error, const std::string& body) override;
    virtual const char* NameInLog() const = 0;

private:
    Callback m_callback;
};

extern template class WebConnectRequest<App::CompanionConnectResponse>;
extern template class WebConnectRequest<Console::ConsoleConnectResponse>;

class WebSendCodeRequest : public WebConnectRequest<App::CompanionConnectResponse> {
public:
    using WebConnectRequest::WebConnectRequest;

protected:
    const char* NameInLog() const override { return "WebSendCodeRequest"; }
};

class WebCodeRequestRequest : public WebConnectRequest<Console::ConsoleConnectResponse> {
public:
    using WebConnectRequest::WebConnectRequest;

protected:
    const char* NameInLog() const override { return "WebCodeRequestRequest"; }
};

}  // namespace Quorvel::Companion
