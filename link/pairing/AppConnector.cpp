#include "link/pairing/AppConnector.h"

#include <fmt/format.h>

#include "engine/core/device/Device.h"
#include "link/pairing/Constants.h"

namespace Quorvel::Companion::App {

AppConnector::AppConnector(Engine::Behaviour* holder, std::string appId) : Connector(holder), appId(std::move(appId)) {
    AppConnector::UpdateURLS();
}

void AppConnector::UpdateURLS() {
    Connector::UpdateURLS();
    sendCodeRequestURL = GetServerEndpoint() + Constants::APP_REQUEST_CODE_ENDPOINT;
}

void AppConnector::SendCode(const std::string& pairingCode, WebSendCodeRequest::Callback callback) {
    const std::string body = GetPostDataForCompanionConnect(pairingCode);
    std::make_shared<WebSendCodeRequest>(*this, sendCodeRequestURL, std::move(callback), body)->SendAsync();
}

std::string AppConnector::GetPostDataForCompanionConnect(const std::string& pairingCode) const {
    return Base64::Base64Utf8Convert(fmt::format("pairingCode={}&companionCode={}&clientVersion={}&platform={}",
                                                 pairingCode, appId, Companion::Constants::CLIENT_VERSION,
                                                 Engine::Device::PlatformName()));
}

}  // namespace Quorvel::Companion::App
