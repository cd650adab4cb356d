#pragma once

#include <string>

namespace Quorvel::Companion {

namespace Constants {

inline constexpr const char* ADDRESS_PREFIX = "https://";
inline constexpr const char* PING_ENDPOINT = "/ping";
inline constexpr const char* CLIENT_VERSION = "1.0";

/// The pairing service's host: the setting `pairing.host`.
std::string SERVER_ADRESS();

}  // namespace Constants

namespace App::Constants {
inline constexpr const char* APP_REQUEST_CODE_ENDPOINT = "/companionconnect";
}

namespace Console::Constants {
inline constexpr const char* CONSOLE_REQUEST_CODE_ENDPOINT = "/consoleconnect";
}

}  // namespace Quorvel::Companion
