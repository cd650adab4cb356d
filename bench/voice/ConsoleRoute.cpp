#include "bench/voice/ConsoleRoute.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/crypto/Base64.h"
#include "tests/support/standins/StandIns.h"

namespace VoiceBench {
namespace {

/// The console's registration with the pairing service, as the stand-ins keep it.
nlohmann::json Registration(const Testing::StandIns& standIns) {
    std::ifstream file(standIns.Folder() / "pairing.json");
    // Parsing without exceptions gives a discarded value for a missing or malformed file, which is
    // no object and so ends in the throw below.
    const nlohmann::json consoles = nlohmann::json::parse(file, nullptr, false);
    if (!consoles.is_object() || consoles.empty()) {
        throw std::runtime_error("The console stand-in is not registered");
    }
    // The first entry by key order, which is the one used if several are registered.
    return consoles.begin().value();
}

}  // namespace

int ConsolePort(const Testing::StandIns& standIns) {
    return Registration(standIns).at("Port").get<int>();
}

void RouteNextPairingTo(const Testing::StandIns& standIns, int port) {
    const nlohmann::json console = Registration(standIns);
    // Each inner pair starts with a string, so the JSON library builds an object from the list and
    // not an array.
    const nlohmann::json result{{"code", console.at("ConnectionKey")},
                                {"gameLocalIp", "127.0.0.1"},
                                {"gameLocalPort", port},
                                {"seed", console.at("Seed")},
                                {"encKey", console.at("EncryptionKey")},
                                {"authKey", console.at("AuthenticationKey")},
                                {"platform", console.at("Platform")},
                                {"titleId", console.at("TitleId")},
                                {"version", "1.0"}};
    // The result travels as Base64 text inside the outer JSON. That also keeps any single quote in
    // the console's values out of the quoted body below.
    const nlohmann::json reply{{"success", true}, {"message", "OK"}, {"result", Engine::Base64::Encode(result.dump())}};
    standIns.Command(fmt::format("reply companionconnect 200 '{}'", reply.dump()));
}

}  // namespace VoiceBench
