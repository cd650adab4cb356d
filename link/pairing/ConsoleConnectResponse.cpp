#include "link/pairing/ConsoleConnectResponse.h"

#include "link/pairing/SecretJson.h"

namespace Quorvel::Companion::Console {

void ConsoleConnectResult::Describe(Engine::TypeBuilder<ConsoleConnectResult>& type) {
    type.Field("code", &ConsoleConnectResult::code);
    type.Field("seed", &ConsoleConnectResult::seed);
    type.Field("encKey", &ConsoleConnectResult::encKey);
    type.Field("authKey", &ConsoleConnectResult::authKey);
}

void ConsoleConnectResponse::Describe(Engine::TypeBuilder<ConsoleConnectResponse>& type) {
    type.Field("result", &ConsoleConnectResponse::result);
    type.Field("Result", &ConsoleConnectResponse::Result);
}

void ConsoleConnectResponse::Decode() {
    DecodeResult(result, Result);
}

}  // namespace Quorvel::Companion::Console
