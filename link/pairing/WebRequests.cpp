/*
 * Turns the pairing service's answers into callback calls. A ping reports only whether it got
 * through; a connect request parses the envelope, decodes the result of an accepted reply and then
 * calls back, with a parse failure reported as an error code.
 */
#include "link/pairing/WebRequests.h"

#include <fmt/format.h>

namespace Quorvel::Companion {

WebPingRequest::WebPingRequest(const Connector& connector, std::string url, PingCallback callback)
    : WebRequest(connector, std::move(url), std::nullopt, {}), m_callback(std::move(callback)) {}

std::any WebPingRequest::HandleResponse(CompanionErrors error, const std::string& body) {
    if (m_callback) {
        m_callback(error, error == CompanionErrors::NoError ? PingResponse::Ok : PingResponse::NotOk);
    }
    return body;
}

template <class Response>
std::any WebConnectRequest<Response>::HandleResponse(CompanionErrors error, const std::string& body) {
    // Without a callback the reply is not even parsed, and PostResponseHandler gets an empty
    // value.
    if (!m_callback) {
        return {};
    }
    if (error != CompanionErrors::NoError) {
        m_callback(error, std::nullopt);
        return {};
    }

    std::optional<Response> response;
    try {
        response = ReadSecretJson<Response>(body);
    } catch (const std::exception& exception) {
        Engine::Log::Error(fmt::format("Exception deserializing {} response {}", NameInLog(), exception.what()));
        Engine::Log::Exception(exception);
        m_callback(CompanionErrors::DeserialisationError, std::nullopt);
        return {};
    }
    if (response) {
        response->Result.reset();  // only a stored reply brings its own
        // A refused reply is passed on undecoded, so the callback must look at success before it
        // expects a Result.
        if (response->success) {
            response->Decode();
        }
    }

    try {
        m_callback(CompanionErrors::NoError, response);
    } catch (const std::exception& exception) {
        Engine::Log::Error(fmt::format("Exception on {} response callback {}", NameInLog(), exception.what()));
        Engine::Log::Exception(exception);
        m_callback(CompanionErrors::DeserialisationError, std::nullopt);
    }
    return response ? std::any(*response) : std::any();
}

// The template's body is in this file, so a new response type needs its own instantiation here to
// link.
template class WebConnectRequest<App::CompanionConnectResponse>;
template class WebConnectRequest<Console::ConsoleConnectResponse>;

}  // namespace Quorvel::Companion
