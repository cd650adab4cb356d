// The pairing service's replies, read as the pairing requests read them: the first byte picks the reply, the
// rest is its body. A body may be refused with an exception, which the request turns into a failed pairing.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "link/pairing/CompanionConnectResponse.h"
#include "link/pairing/ConsoleConnectResponse.h"
#include "link/pairing/SecretJson.h"

namespace {

template <class Response>
void Read(std::string_view body) {
    std::optional<Response> response;
    try {
        response = Quorvel::Companion::ReadSecretJson<Response>(body);
    } catch (const std::exception&) {
        return;
    }
    if (response && response->success) {
        response->Decode();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        Read<Quorvel::Companion::Console::ConsoleConnectResponse>(body);
    } else {
        Read<Quorvel::Companion::App::CompanionConnectResponse>(body);
    }
    return 0;
}
