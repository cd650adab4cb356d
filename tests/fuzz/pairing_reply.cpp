// The pairing service's replies, read as the pairing requests read them: the first byte picks the reply, the
// rest is its body. A body, and the Base64 of the result that a granted reply carries, may be refused only with
// Engine::DataError, which the request turns into a failed pairing. A result that reads must be what the reply
// keeps after it decoded its result.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "link/pairing/Base64.h"
#include "link/pairing/CompanionConnectResponse.h"
#include "link/pairing/ConsoleConnectResponse.h"
#include "link/pairing/SecretJson.h"

namespace {

template <class Response, class Result>
void Read(std::string_view body) {
    std::optional<Response> response;
    try {
        response = Quorvel::Companion::ReadSecretJson<Response>(body);
    } catch (const Engine::DataError&) {
        return;
    }
    if (!response || !response->success) {
        return;
    }
    // What Decode does, without its guard, which would hide any exception.
    std::optional<Result> result;
    try {
        result =
            Quorvel::Companion::ReadSecretJson<Result>(Quorvel::Companion::Base64::Base64Utf8Decode(response->result));
    } catch (const Engine::DataError&) {
    }
    response->Result.reset();
    response->Decode();
    if (result && response->Result != result) {
        throw std::logic_error("A reply does not keep the result that it carries");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    using namespace Quorvel::Companion;
    const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        Read<Console::ConsoleConnectResponse, Console::ConsoleConnectResult>(body);
    } else {
        Read<App::CompanionConnectResponse, App::CompanionConnectResult>(body);
    }
    return 0;
}
