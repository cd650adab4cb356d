#include "link/pairing/CompanionConnectResponse.h"

#include "link/pairing/SecretJson.h"

namespace Quorvel::Companion::App {

void CompanionConnectResult::Describe(Engine::TypeBuilder<CompanionConnectResult>& type) {
    type.Field("code", &CompanionConnectResult::code);
    type.Field("gameLocalIp", &CompanionConnectResult::gameLocalIp);
    type.Field("gameLocalPort", &CompanionConnectResult::gameLocalPort);
    type.Field("seed", &CompanionConnectResult::seed);
    type.Field("encKey", &CompanionConnectResult::encKey);
    type.Field("authKey", &CompanionConnectResult::authKey);
    type.Field("platform", &CompanionConnectResult::platform);
    type.Field("titleId", &CompanionConnectResult::titleId);
    type.Field("version", &CompanionConnectResult::version);
}

void CompanionConnectResponse::Describe(Engine::TypeBuilder<CompanionConnectResponse>& type) {
    type.Field("result", &CompanionConnectResponse::result);
    type.Field("Result", &CompanionConnectResponse::Result);
}

void CompanionConnectResponse::Decode() {
    DecodeResult(result, Result);
}

}  // namespace Quorvel::Companion::App
