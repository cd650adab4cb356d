#include "link/pairing/Constants.h"

#include "engine/core/storage/Settings.h"

namespace Quorvel::Companion {
namespace {

const Engine::Setting<std::string> c_PairingHost{"pairing.host", "127.0.0.1:47443",
                                                 "Host and port of the pairing service"};

}  // namespace

std::string Constants::SERVER_ADRESS() {
    return c_PairingHost.Get();
}

}  // namespace Quorvel::Companion
