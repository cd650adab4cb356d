#include "link/pairing/ConsoleConnector.h"

#include <fmt/format.h>

#include "engine/core/device/Device.h"
#include "link/pairing/Constants.h"
#include "link/pairing/IPManager.h"

namespace Quorvel::Companion::Console {

ConsoleConnector::ConsoleConnector(Engine::Behaviour* holder, std::string titleId, std::string localPort)
    : Connector(holder), titleId(std::move(titleId)), localPort(std::move(localPort)) {
    ConsoleConnector::UpdateURLS();
}

void ConsoleConnector::UpdateURLS() {
    Connector::UpdateURLS();
    codeRequestURL = GetServerEndpoint() + Constants::CONSOLE_REQUEST_CODE_ENDPOINT;
}

void ConsoleConnector::RequestCode(WebCodeRequestRequest::Callback callback, const std::vector<std::string>& args) {
    std::string fields = fmt::format("titleId={}&clientVersion={}&platform={}&localIp={}&localPort={}", titleId,
                                     Companion::Constants::CLIENT_VERSION, Engine::Device::PlatformName(),
                                     IPManager::GetIP(IPManager::ADDRESSFAM::IPv4), localPort);
    GetPlatformSpecificPostData(fields, args);
    const std::string body = Base64::Base64Utf8Convert(fields);
    std::make_shared<WebCodeRequestRequest>(*this, codeRequestURL, std::move(callback), body)->SendAsync();
}

}  // namespace Quorvel::Companion::Console
